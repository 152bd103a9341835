#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Input/Gyroscope.h"
#include "Vantor/Input/KeyCode.h"
#include "Vantor/Input/Touch.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// The raw input of the current frame: touches, mouse, keys and the gyroscope.
//
// A scripted source (tests, the terminal front-end) writes it between frames; what it writes
// while frame N is the current frame count is what frame N reads. When the frame count moves
// on, a touch that began or moved becomes stationary with a zero delta, an ended or cancelled
// touch is gone, the mouse button edges clear and the wheel delta is zero again. Main thread.
class Input {
public:
    static bool touchSupported();
    static bool mousePresent();
    static int32_t touchCount();
    // In the order the fingers went down; a zero touch (and a log line) out of range.
    static Touch GetTouch(int32_t index);
    static const std::vector<Touch>& touches();

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Held; went down this frame; went up this frame (0 left, 1 right, 2 middle).
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool gyroSupported();
    static Gyroscope& gyro();

    // The scripted source.
    static void SetTouchSupported(bool value);
    static void SetMousePresent(bool value);
    static void SetGyroSupported(bool value);
    // A finger goes down; an id that is still down (or ended this frame) is refused with a
    // log line.
    static void BeginTouch(int32_t fingerId, Vector2 position);
    // Moves a finger that is down; an unknown id is refused with a log line.
    static void MoveTouch(int32_t fingerId, Vector2 position);
    static void EndTouch(int32_t fingerId);
    static void CancelTouch(int32_t fingerId);
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int32_t button, bool held);
    // The wheel delta of the current frame only.
    static void SetMouseScroll(Vector2 delta);
    static void SetKey(KeyCode key, bool held);

    // Back to no input, touch unsupported, a mouse present, no gyroscope.
    static void Reset();

private:
    struct State;
    static State& Shared();
    static void Advance(State& state);
};

}  // namespace Vantor
