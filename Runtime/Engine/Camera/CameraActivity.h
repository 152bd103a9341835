#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// How the controller's position limit treats the ground (CameraVantor::PositionLimit).
enum class CameraPositionLimit : int32_t { Infinity = 0, InsideGround = 10, AroundGround = 11 };

// Which touch reactions of the controller are on (CameraVantor::TouchActivity).
enum class CameraTouchActivity : int32_t { None = 0, ActiveMove = 1, ActiveZoom = 2, ActiveProcess = 4, All = 7 };

constexpr CameraTouchActivity operator|(CameraTouchActivity a, CameraTouchActivity b) {
    return static_cast<CameraTouchActivity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CameraTouchActivity operator&(CameraTouchActivity a, CameraTouchActivity b) {
    return static_cast<CameraTouchActivity>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr CameraTouchActivity operator~(CameraTouchActivity a) {
    return static_cast<CameraTouchActivity>(~static_cast<int32_t>(a) & static_cast<int32_t>(CameraTouchActivity::All));
}

}  // namespace Quorvik::Engine
