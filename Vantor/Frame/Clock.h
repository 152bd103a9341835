#pragma once

namespace Vantor {

// Where the player reads real time (seconds since start-up).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Called at the start of each frame; returns the frame's time.
    virtual double NextFrame() = 0;
};

}  // namespace Vantor
