#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Async/CancellationTokenSource.h"

namespace QX::Ads::Tools {

// One re-armable time-out on game time (scaled, checked once per frame), shared by the
// rewarded commands of a controller. Main thread only.
class TimeoutController {
public:
    TimeoutController() = default;
    TimeoutController(const TimeoutController&) = delete;
    TimeoutController& operator=(const TimeoutController&) = delete;
    ~TimeoutController() { watch_.Cancel(); }

    // Arms for `timeout` (replacing an earlier arming); the token fires once it has passed.
    Vantor::CancellationToken Timeout(Quorvik::Engine::TimeSpan timeout);
    // True when the last arming fired.
    bool IsTimeout() const { return fired_; }
    // Disarms without firing.
    void Reset();

private:
    Vantor::CancellationTokenSource source_;
    Vantor::CancellationTokenSource watch_;
    uint64_t generation_ = 0;
    bool fired_ = false;
};

}  // namespace QX::Ads::Tools
