/*
 * Lists the reasons a load or show can fail, numbered 0 to 11 without gaps, and pairs each with
 * its name.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

// Why a load or show did not succeed.
enum class AdFailureReason : int32_t { NotInitialized = 0, NoConnection = 1, NotReady = 2, NotReadyFailed = 3, FailedToLoad = 4, FailedToDisplay = 5, Timeout = 6, Dismissed = 7, Skipped = 8, Busy = 9, NoFill = 10, AgeRestricted = 11 };

}  // namespace QX::Ads

// These names follow the enumerator spelling, as in "NoFill"; the log form "no_fill" is kept
// separately in AdFailureReasonExtensions, so a new reason needs an entry in both.
template <>
struct Quorvik::Engine::EnumNames<QX::Ads::AdFailureReason> {
    using E = QX::Ads::AdFailureReason;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::NotInitialized, "NotInitialized"}, {E::NoConnection, "NoConnection"}, {E::NotReady, "NotReady"}, {E::NotReadyFailed, "NotReadyFailed"}, {E::FailedToLoad, "FailedToLoad"}, {E::FailedToDisplay, "FailedToDisplay"}, {E::Timeout, "Timeout"}, {E::Dismissed, "Dismissed"}, {E::Skipped, "Skipped"}, {E::Busy, "Busy"}, {E::NoFill, "NoFill"}, {E::AgeRestricted, "AgeRestricted"}};
};
