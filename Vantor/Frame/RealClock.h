#pragma once

#include <chrono>

#include "Vantor/Frame/Clock.h"

namespace Vantor {

// Wall time from a steady clock; with a target frame rate, NextFrame sleeps out the rest
// of the frame.
class RealClock : public Clock {
public:
    explicit RealClock(int targetFrameRate = 60);
    double Now() const override;
    double NextFrame() override;
    void SetTargetFrameRate(int framesPerSecond) { target_ = framesPerSecond; }

private:
    std::chrono::steady_clock::time_point start_;
    double last_ = 0.0;
    int target_;
};

}  // namespace Vantor
