#pragma once

#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The four corners of a rectangle in the world, in the order left-bottom, right-bottom,
// right-top, left-top.
struct CornersValue {
    Vantor::Vector3 leftBottom;
    Vantor::Vector3 rightBottom;
    Vantor::Vector3 rightTop;
    Vantor::Vector3 leftTop;

    static CornersValue New(Vantor::Vector3 leftBottom, Vantor::Vector3 rightBottom, Vantor::Vector3 rightTop,
                            Vantor::Vector3 leftTop) {
        return {leftBottom, rightBottom, rightTop, leftTop};
    }
};

}  // namespace Quorvik::Engine
