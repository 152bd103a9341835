/*
 * Hands the animated colour field to the text or image on the target rectangle after animation
 * properties were applied, and logs a warning when there is nothing to colour.
 */
#include "Runtime/Engine/GUI/GUIAnimatorColor.h"

#include <string>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"

namespace Quorvik::Engine {

void GUIAnimatorColor::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    // Fills only a missing target, so an assigned one is kept.
    if (target.get() == nullptr) target = RectTransform();
}

void GUIAnimatorColor::OnVantorDidApplyAnimationProperties(bool active) {
    GUIBehaviour::OnVantorDidApplyAnimationProperties(active);
    SetColor(color);
}

void GUIAnimatorColor::SetColor(Vantor::Color value) {
    Vantor::RectTransform* at = target.get();
    if (at == nullptr) {
        if (auto* log = Dev::Log()) log->Warning(this, "Not found color component int target<>");
        return;
    }
    // The text is tried first: when both sit on the rectangle, the image keeps its colour.
    if (auto* text = at->GetComponent<GUIText>()) {
        text->VertexColor(value, GUIText::ElementType::Any);
    } else if (auto* image = at->GetComponent<GUIImage>()) {
        image->Color(value);
    } else if (auto* log = Dev::Log()) {
        log->Warning(this, "Not found color component int target<" + at->name() + ">");
    }
}

}  // namespace Quorvik::Engine
