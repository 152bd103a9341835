#include "Runtime/Engine/GUI/GUIImage.h"

#include <cmath>

#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

Vantor::Graphic* GUIImage::Graphic() {
    if (graphic.get() == nullptr) graphic = GetComponent<Vantor::Graphic>();
    return graphic.get();
}

void GUIImage::Color(Vantor::Color color) {
    Vantor::Graphic* target = Graphic();
    if (target == nullptr) return;
    const auto byte = [](float channel) { return std::round(Vantor::Mathf::Clamp01(channel) * 255.0f) / 255.0f; };
    target->SetColor(Vantor::Color(byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
}

}  // namespace Quorvik::Engine
