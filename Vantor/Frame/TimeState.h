#pragma once

#include <cstdint>

#include "Vantor/Frame/Time.h"

namespace Vantor {

// What Time reports; written by the player only.
struct Time::State {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float maximumDeltaTime = 1.0f / 3.0f;
    int32_t frameCount = 0;
    double realtime = 0.0;
    bool inFixed = false;
};

}  // namespace Vantor
