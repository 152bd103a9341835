#pragma once

#include <cstdint>

namespace Vantor {

class Player;

// The frame clock as game code reads it. The player writes it once per frame (and per
// fixed step); tests may drive it through the player or Reset it.
class Time {
public:
    static float time();               // scaled seconds since start (fixedTime inside a fixed step)
    static float deltaTime();          // scaled; fixedDeltaTime inside a fixed step
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are refused
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // values <= 0 are refused
    static float fixedTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int32_t frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static double timeAsDouble();
    static bool inFixedTimeStep();
    static void Reset();

private:
    friend class Player;
    struct State;
    static State& Shared();
};

}  // namespace Vantor
