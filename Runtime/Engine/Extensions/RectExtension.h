#pragma once

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/RectInt.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

class RectExtension {
public:
    // x and y move to the lower edge; the size stays as it is (a width of -4 stays -4).
    static Vantor::Rect ExtToRect(Vantor::RectInt rect);
    // Each value truncated toward zero, saturated to the 32-bit range (NaN gives 0).
    static Vantor::RectInt ExtToRectInt(Vantor::Rect rect);
    static Vantor::Vector2 ToVector(Vantor::Vector2Int vector);
    static Vantor::Vector2Int ToVector(Vantor::Vector2 vector);
};

}  // namespace Quorvik::Engine
