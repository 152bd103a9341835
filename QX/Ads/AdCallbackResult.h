/*
 * Carries the outcome of a show as a success flag plus a failure, with a named factory for each
 * common result.
 */
#pragma once

#include "QX/Ads/AdFailure.h"

namespace QX::Ads {

// The outcome handed to every show callback and event.
struct AdCallbackResult {
    bool Success = false;
    AdFailure Failure;  // meaningless when Success is true

    // Success is tested first because a completed result still holds a default failure, whose
    // reason is NotInitialized.
    bool IsDismissed() const { return !Success && Failure.Reason == AdFailureReason::Dismissed; }
    bool IsSkipped() const { return !Success && Failure.Reason == AdFailureReason::Skipped; }

    static AdCallbackResult Completed() { return {true, AdFailure()}; }
    static AdCallbackResult NotInitialized() { return FromFailure(AdFailure::NotInitialized()); }
    static AdCallbackResult Dismissed() { return FromFailure(AdFailure::Dismissed()); }
    static AdCallbackResult Busy() { return FromFailure(AdFailure::Busy()); }
    static AdCallbackResult Skipped() { return FromFailure(AdFailure::Skipped()); }
    static AdCallbackResult NotReady() { return FromFailure(AdFailure::NotReady()); }
    static AdCallbackResult FromFailure(const AdFailure& failure) { return {false, failure}; }

    // Compares Failure even between two successes; results from Completed match because each holds
    // a default one.
    bool operator==(const AdCallbackResult&) const = default;
};

}  // namespace QX::Ads
