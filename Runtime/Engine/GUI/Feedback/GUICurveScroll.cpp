/*
 * Plays the press curves on the content of whichever entry the scroll view reports, so the target
 * can change with each interaction.
 */
#include "Runtime/Engine/GUI/Feedback/GUICurveScroll.h"

namespace Quorvik::Engine {

void GUICurveScroll::OnEditorBeforeSerialize() {
    GUICurve::OnEditorBeforeSerialize();
    if (scroll.get() == nullptr) scroll = GetComponent<GUIScroll>();
}

void GUICurveScroll::OnLifecycleEnable(bool refresh) {
    GUICurve::OnLifecycleEnable(refresh);
    link.Listen(scroll.get(), [this](GUIFeedbackKind kind, Vantor::Component* served) { React(kind, served); });
}

void GUICurveScroll::React(GUIFeedbackKind kind, Vantor::Component* served) {
    // The cast yields null for a null pointer too, so one check covers both cases.
    auto* item = dynamic_cast<GUIScrollItem*>(served);
    if (item == nullptr) return;
    Vantor::RectTransform* content = item->Content();
    switch (kind) {
        case GUIFeedbackKind::OnDown:
            // `Play` swaps players without calling `End`, so without this reset the former entry
            // would be left partway through its curve.
            ResetCurve();
            ObjectOnDown(content);
            break;
        case GUIFeedbackKind::OnUp: ObjectOnUp(content); break;
        case GUIFeedbackKind::NonDown:
            ResetCurve();
            ObjectNonDown(content);
            break;
        case GUIFeedbackKind::NonUp: ObjectNonUp(content); break;
        case GUIFeedbackKind::OnClick:
        case GUIFeedbackKind::NonClick: break;
    }
}

}  // namespace Quorvik::Engine
