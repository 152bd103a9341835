#pragma once

#include <cstdint>

#include "Vantor/Input/Touch.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

// One touch of the input events, copied by value.
struct TouchInfo {
    // A squared wheel length a frame's scroll must exceed.
    static constexpr float SCROLL_THRESHOLD = 0.01f;
    static const TouchInfo Zero;

    int32_t ID = -1;  // the finger id; 0 for the mouse; -1 for none
    Vantor::TouchPhase Phase = Vantor::TouchPhase::Began;
    Vantor::Vector2 Delta;  // previous minus current position after an update
    Vantor::Vector2 CurrentPosition;
    Vantor::Vector2 PreviousPosition;
    Vantor::Vector2 StartPosition;

    TouchInfo() = default;
    explicit TouchInfo(const Vantor::Touch& touch);
    TouchInfo(Vantor::Vector2 position, int32_t id);

    bool IsValid() const { return ID >= 0; }

    void UpdatePosition(Vantor::Vector2 position);
    void UpdatePhase(Vantor::TouchPhase phase) { Phase = phase; }
    void UpdateInfo(const TouchInfo& other);
};

}  // namespace Quorvik::Engine
