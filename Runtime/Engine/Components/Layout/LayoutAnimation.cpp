/*
 * Multiplies six layout sizes of an element by the local scale of its rectangle. The start records
 * the base sizes and clears the change flag; each update tests that flag and writes base times
 * scale. Since the base sizes are not rewritten by updates, repeated scaling does not compound.
 */
#include "Runtime/Engine/Components/Layout/LayoutAnimation.h"

#include <cmath>

#include "Vantor/UI/LayoutRebuilder.h"

namespace Quorvik::Engine {

Vantor::LayoutElement* LayoutAnimation::Element() {
    if (layout.get() == nullptr) layout = GetComponent<Vantor::LayoutElement>();
    return layout.get();
}

void LayoutAnimation::OnLifecycleStart() {
    if (Vantor::LayoutElement* element = Element()) {
        // Taken as the sizes at scale 1: a preferredHeight of 40 recorded here becomes 60 at a y
        // scale of 1.5.
        flexibleHeight = element->flexibleHeight();
        minHeight = element->minHeight();
        preferredHeight = element->preferredHeight();
        flexibleWidth = element->flexibleWidth();
        minWidth = element->minWidth();
        preferredWidth = element->preferredWidth();
    }
    // Drops changes made before the start, so the first update acts only on a newer one.
    if (Vantor::RectTransform* rect = RectTransform()) rect->SetHasChanged(false);
}

void LayoutAnimation::OnEventUpdate(float, float) {
    Vantor::RectTransform* rect = RectTransform();
    Vantor::LayoutElement* element = Element();
    if (rect == nullptr || !rect->hasChanged()) return;
    // Cleared before the element check, so a change seen without a layout element is used up, not
    // kept for later.
    rect->SetHasChanged(false);
    if (element == nullptr) return;
    const Vantor::Vector3 scale = rect->localScale();
    bool grew = false;
    // Growth by a whole unit or more (finite) needs the group to make room.
    auto set = [&grew](float previous, float next, auto setter) {
        // Compares with the element's current size: going from 40 to 60 sets grew, while 40 to
        // 40.5 or any shrinking is written without setting it. An infinite or NaN difference does
        // not count as growth.
        const float difference = next - previous;
        if (std::isfinite(difference) && difference >= 1.0f) grew = true;
        setter(next);
    };
    set(element->flexibleHeight(), scale.y * flexibleHeight, [element](float v) { element->SetFlexibleHeight(v); });
    set(element->minHeight(), scale.y * minHeight, [element](float v) { element->SetMinHeight(v); });
    set(element->preferredHeight(), scale.y * preferredHeight, [element](float v) { element->SetPreferredHeight(v); });
    set(element->flexibleWidth(), scale.x * flexibleWidth, [element](float v) { element->SetFlexibleWidth(v); });
    set(element->minWidth(), scale.x * minWidth, [element](float v) { element->SetMinWidth(v); });
    set(element->preferredWidth(), scale.x * preferredWidth, [element](float v) { element->SetPreferredWidth(v); });
    if (grew) Vantor::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace Quorvik::Engine
