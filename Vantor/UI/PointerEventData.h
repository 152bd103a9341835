#pragma once

#include <cstdint>

#include "Vantor/Math/Vector2.h"

namespace Vantor {

class SceneObject;

// One pointer as the interface's event system reports it.
class PointerEventData {
public:
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };

    int32_t pointerId = 0;
    Vector2 position;  // pixels, bottom-left origin
    InputButton button = InputButton::Left;
    // The object the pointer presses; the event system clears it once the pointer is released.
    SceneObject* pointerPress = nullptr;
};

}  // namespace Vantor
