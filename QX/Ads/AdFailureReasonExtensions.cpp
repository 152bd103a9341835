/*
 * Maps a failure reason to its snake-case log name, with the number as the fallback.
 */
#include "QX/Ads/AdFailureReasonExtensions.h"

namespace QX::Ads {

std::string AdFailureReasonExtensions::ToLogString(AdFailureReason reason) {
    switch (reason) {
        case AdFailureReason::NotInitialized: return "not_initialized";
        case AdFailureReason::NoConnection: return "no_connection";
        case AdFailureReason::NotReady: return "not_ready";
        case AdFailureReason::NotReadyFailed: return "not_ready_failed";
        case AdFailureReason::FailedToLoad: return "failed_to_load";
        case AdFailureReason::FailedToDisplay: return "failed_to_display";
        case AdFailureReason::Timeout: return "timeout";
        case AdFailureReason::Dismissed: return "dismissed";
        case AdFailureReason::Skipped: return "skipped";
        case AdFailureReason::Busy: return "busy";
        case AdFailureReason::NoFill: return "no_fill";
        case AdFailureReason::AgeRestricted: return "age_restricted";
    }
    // A value without a case keeps its number, so 12 cast to the enum gives "12". Unlike the
    // "unknown" used for ad kinds and channels, this keeps different unlisted values apart in a
    // log.
    return std::to_string(static_cast<int32_t>(reason));
}

}  // namespace QX::Ads
