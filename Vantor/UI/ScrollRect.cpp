/*
 * Turns pointer drags into a normalized scroll position per axis. A drag begins with the left
 * button, shifts the position by the travel since the last event, and stops at its end or when the
 * component is disabled.
 */
#include "Vantor/UI/ScrollRect.h"

#include <algorithm>

namespace Vantor {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.get()) return view;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { position.x = Clamp01(value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { position.y = Clamp01(value); }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

float ScrollRect::Range(int axis) const {
    RectTransform* view = viewRect();
    RectTransform* list = content.get();
    if (view == nullptr || list == nullptr) return 0.0f;
    // Content 500 long in a view of 300 gives 200; content shorter than the view gives 0, which
    // OnDrag takes as nothing to scroll.
    const float size = axis == 0 ? list->rect().width - view->rect().width : list->rect().height - view->rect().height;
    return std::max(size, 0.0f);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || eventData.button != PointerEventData::InputButton::Left) return;
    isDragging = true;
    last = eventData.position;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!isDragging || !isActiveAndEnabled()) return;
    const Vector2 delta{eventData.position.x - last.x, eventData.position.y - last.y};
    // Updated even when no axis can scroll, so the next delta covers one move and not the whole
    // drag.
    last = eventData.position;
    ++moves;
    // The content follows the finger, so the view travels the other way.
    if (horizontal)
        if (const float range = Range(0); range > 0.0f) SetHorizontalNormalizedPosition(position.x - delta.x / range);
    // With a range of 200, a finger moving up by 20 lowers the position by 0.1, and the setter
    // clamps it at the ends. The range test also prevents a division by zero.
    if (vertical)
        if (const float range = Range(1); range > 0.0f) SetVerticalNormalizedPosition(position.y - delta.y / range);
}

void ScrollRect::OnEndDrag(PointerEventData&) { isDragging = false; }

}  // namespace Vantor
