/*
 * Measures seconds since construction on the steady clock and paces frames by sleeping until one
 * target interval after the previous frame's time.
 */
#include "Vantor/Frame/RealClock.h"

#include <thread>

namespace Vantor {

RealClock::RealClock(int targetFrameRate) : start_(std::chrono::steady_clock::now()), target_(targetFrameRate) {}

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double RealClock::NextFrame() {
    if (target_ > 0) {
        double due = last_ + 1.0 / target_;
        double now = Now();
        if (now < due) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    // Read after the sleep, so a late frame moves later deadlines instead of being caught up.
    last_ = Now();
    return last_;
}

}  // namespace Vantor
