#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace QX::Ads::Tools {

// A retry wait that doubles with every failed attempt, between two bounds (32-bit floats).
struct ExponentialBackoff {
    float minDelay = 2.0f;
    float maxDelay = 64.0f;
    int32_t failedAttempts = 0;

    // 2 to 64 seconds.
    static ExponentialBackoff DefaultFrequency() { return {2.0f, 64.0f, 0}; }

    // 2^(failures - 1) × max(min, 1), clamped to [min, max].
    Quorvik::Engine::TimeSpan CalculateDelay() const;
    float CalculateDelaySeconds() const;
    void Configure(float newMin, float newMax) {
        minDelay = newMin;
        maxDelay = newMax;
    }
    void RecordFailedAttempt() { ++failedAttempts; }
    void RecordSuccessfulAttempt() { failedAttempts = 0; }
};

}  // namespace QX::Ads::Tools
