/*
 * Walks one group's unit list as a waterfall, keeping one current index and asking the loader
 * which empty unit may load next. Startup, TryReload and the ad callbacks lead to LoadNextAdUnit,
 * which lets FindAvailableUnit choose, moves the index there and then loads or schedules that
 * unit. A load failure feeds back into TryReload, so the loop drives itself until a unit loads or
 * no unit is allowed. The list is fetched anew for each use, so the index is taken modulo its
 * present length.
 */
#include "QX/Ads/Loader/SequentialLoadingGroup.h"

#include <algorithm>

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Loader {

using Quorvik::Engine::EnumUtils;
using Quorvik::Engine::StringExtension;
using Tools::AdsDebug;

namespace {

// A null report means the caller wants no text, so the append is dropped.
void Append(std::string* report, const std::string& text) {
    if (report) *report += text;
}

}  // namespace

std::shared_ptr<Providers::IAdUnit> SequentialLoadingGroup::Current() const {
    auto list = List();
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(currentUnitIndex_) % list.size()];
}

void SequentialLoadingGroup::Startup(TimeSpan delay, std::string* report) {
    Append(report, "Attempting to startup " + EnumUtils::Name(channel_) + " " + EnumUtils::Name(type_) + ":\n");
    LoadNextAdUnit(true, delay, report);
}

void SequentialLoadingGroup::TryReload(TimeSpan delay) {
    std::string report = "Attempting to reload " + EnumUtils::Name(channel_) + " " + EnumUtils::Name(type_) + "\n";
    LoadNextAdUnit(false, delay, &report);
    AdsDebug::Log(report);
}

void SequentialLoadingGroup::OnAdLoaded(Providers::IAdUnit& adUnit) {
    // Load results of units other than the current one neither move the waterfall nor touch the
    // back-offs.
    if (Current().get() != &adUnit) return;
    waterfallBackoff_.RecordSuccessfulAttempt();
    noConnectionBackoff_.RecordSuccessfulAttempt();
}

void SequentialLoadingGroup::OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) {
    if (Current().get() != &adUnit) return;
    AdsDebug::Log("Ad unit " + adUnit.AdUnitId() + " failed to load. Failure info: " + EnumUtils::Name(failure.Reason) +
                  " (" + std::to_string(failure.ErrorCode) + ")");
    // A lost connection says nothing about this unit's fill, so the index stays and only the delay
    // grows.
    if (failure.Reason == AdFailureReason::NoConnection) {
        noConnectionBackoff_.RecordFailedAttempt();
        TryReload(noConnectionBackoff_.CalculateDelay());
        return;
    }
    // Any other failure reason ends the run of connection failures, so the next connection loss
    // starts its back-off afresh.
    noConnectionBackoff_.RecordSuccessfulAttempt();
    // The index may now equal the list length. With 3 units and index 2 it becomes 3, the search
    // wraps it to 0, and 0 < 3 tells LoadNextAdUnit that the end was passed.
    ++currentUnitIndex_;
    TryReload(TimeSpan::zero());
}

void SequentialLoadingGroup::OnAdShown(Providers::IAdUnit&) {
    // A show sends the waterfall back to the first unit. With the index at 0 beforehand, the
    // reload does not count as a wrap and brings no waterfall delay.
    currentUnitIndex_ = 0;
    TryReload(TimeSpan::zero());
}

void SequentialLoadingGroup::OnAdShowFailed(Providers::IAdUnit&) {
    currentUnitIndex_ = 0;
    TryReload(TimeSpan::zero());
}

void SequentialLoadingGroup::FlushScheduledLoading(std::string* report) {
    auto unit = Current();
    // Only a load still waiting for its delay is brought forward; a unit that is empty, loading or
    // loaded is left alone.
    if (!unit || unit->Status() != Providers::AdUnitStatus::LoadingScheduled) return;
    Append(report, "Load " + unit->AdUnitId() + " immediately.\n");
    unit->Load();
}

int32_t SequentialLoadingGroup::FindAvailableUnit(bool startup, std::string* report) {
    Append(report, "Selecting next ad unit to load:\n");
    auto list = List();
    const auto count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count; ++i) {
        // The sum is made in 64 bits so that a large index cannot overflow before the modulo. An
        // empty list never enters the loop, so count is not 0 here.
        int32_t index = static_cast<int32_t>((static_cast<int64_t>(currentUnitIndex_) + i) % count);
        auto unit = list[static_cast<std::size_t>(index)];
        if (!unit) continue;
        Append(report, "\tUnit #" + std::to_string(index) + " " + unit->AdUnitId() + " (" +
                           EnumUtils::Name(unit->Channel()) + " " + EnumUtils::Name(unit->Type()) +
                           ") status=" + EnumUtils::Name(unit->Status()) + ". ");
        // A unit that is not empty stops the search even though there is nothing to start, which
        // keeps a second unit from loading beside it.
        if (unit->Status() != Providers::AdUnitStatus::Empty) {
            Append(report, "Selected cause its status is " + EnumUtils::Name(unit->Status()) + ".");
            return index;
        }
        // Startup and retry have separate permission checks in the loader; a refusal moves the
        // search on to the next unit.
        auto [allowed, reason] = startup ? loader_.CanStartup(*unit) : loader_.CanRetry(*unit);
        if (!allowed) {
            Append(report, "Skipped. " + reason + "\n");
            continue;
        }
        Append(report, "Selected!\n");
        return index;
    }
    Append(report, "Failed to find available units. Reset to the first one.\n");
    return -1;
}

void SequentialLoadingGroup::LoadNextAdUnit(bool startup, TimeSpan delay, std::string* report) {
    int32_t index = FindAvailableUnit(startup, report);
    if (index < 0) {
        waterfallBackoff_.RecordFailedAttempt();
        Append(report, "No ad unit was able to load. Terminating the loop.\n");
        return;
    }
    // This must compare with the old index, before the assignment below, since a smaller result is
    // the only sign of a wrap.
    if (index < currentUnitIndex_) {
        Append(report, "Returned back to the top of waterfall. Enforcing exponential backoff.\n");
        waterfallBackoff_.RecordFailedAttempt();
        // The longer wait wins, so a caller's delay is never shortened by the back-off.
        delay = std::max(delay, waterfallBackoff_.CalculateDelay());
    }
    currentUnitIndex_ = index;
    auto unit = List()[static_cast<std::size_t>(index)];
    if (unit->Status() != Providers::AdUnitStatus::Empty) {
        Append(report, "Ad unit is already " + EnumUtils::Name(unit->Status()) + ".\n");
        return;
    }
    if (delay > TimeSpan::zero()) {
        Append(report, "Schedule loading " + unit->AdUnitId() + " in " +
                           StringExtension::ExtToString(AdsControllerConfig::TotalSeconds(delay)) + "s.\n");
        unit->ScheduleLoad(delay);
    } else {
        Append(report, "Load " + unit->AdUnitId() + " immediately.\n");
        unit->Load();
    }
}

}  // namespace QX::Ads::Loader
