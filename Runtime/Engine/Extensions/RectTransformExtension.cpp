#include "Runtime/Engine/Extensions/RectTransformExtension.h"

namespace Quorvik::Engine {

std::array<Vantor::Vector3, 4>& RectTransformExtension::Temp() {
    static std::array<Vantor::Vector3, 4> corners{};
    return corners;
}

CornersValue RectTransformExtension::ExtGetWorldCorners(const Vantor::RectTransform* rectTransform) {
    if (!Vantor::Object::IsAlive(rectTransform)) return CornersValue{};
    auto& corners = Temp();
    rectTransform->GetWorldCorners(corners);
    return CornersValue::New(corners[0], corners[3], corners[2], corners[1]);
}

void RectTransformExtension::ExtStretch(Vantor::RectTransform* rectTransform) {
    if (!Vantor::Object::IsAlive(rectTransform)) return;
    rectTransform->SetAnchorMin(Vantor::Vector2(0, 0));
    rectTransform->SetAnchorMax(Vantor::Vector2(1, 1));
    rectTransform->SetAnchoredPosition(Vantor::Vector2(0, 0));
    rectTransform->SetSizeDelta(Vantor::Vector2(0, 0));
    rectTransform->SetPivot(Vantor::Vector2(0.5f, 0.5f));
}

}  // namespace Quorvik::Engine
