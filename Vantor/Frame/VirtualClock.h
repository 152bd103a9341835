#pragma once

#include "Vantor/Frame/Clock.h"

namespace Vantor {

// Test time: each frame moves on by the frame duration; Advance adds time between frames.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds > 0.0 ? frameSeconds : 0.0) {}
    double Now() const override { return now_; }
    double NextFrame() override {
        now_ += frame_;
        return now_;
    }
    void Advance(double seconds) {
        if (seconds > 0.0) now_ += seconds;
    }
    double frameSeconds() const { return frame_; }
    void SetFrameSeconds(double seconds) { frame_ = seconds > 0.0 ? seconds : 0.0; }

private:
    double now_ = 0.0;
    double frame_;
};

}  // namespace Vantor
