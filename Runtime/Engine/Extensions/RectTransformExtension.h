#pragma once

#include <array>

#include "Runtime/Engine/Values/CornersValue.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

class RectTransformExtension {
public:
    // The reusable target of the world-corner query.
    static std::array<Vantor::Vector3, 4>& Temp();
    // leftBottom, rightBottom, rightTop, leftTop = the engine's corners 0, 3, 2, 1; all zero
    // for a missing rectangle.
    static CornersValue ExtGetWorldCorners(const Vantor::RectTransform* rectTransform);
    // Fills the parent: anchors (0, 0)-(1, 1), anchored position and size delta zero, pivot
    // in the middle. Nothing for a missing rectangle.
    static void ExtStretch(Vantor::RectTransform* rectTransform);
};

}  // namespace Quorvik::Engine
