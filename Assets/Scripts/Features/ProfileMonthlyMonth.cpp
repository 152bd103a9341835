/*
 * Builds a month from its settings row and saved record, keeps its dates and counts, and judges
 * when it may be archived. New makes the span fit the row, NewArchive does the same for finished
 * months, and ToData turns the dates back into timestamps. The month holds no track, so questions
 * about completion and rewards go through TrySegment to the section and come back false or empty
 * when it has none.
 */
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"

#include <chrono>

#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"

using namespace Quorvik::Engine;

namespace {

// Whole seconds from 1970 of 0001-01-01 and of 9999-12-31 23:59:59, the calendar's ends.
constexpr int64_t FirstSecond = -62135596800;
constexpr int64_t LastSecond = 253402300799;

bool InCalendar(int64_t seconds) { return seconds >= FirstSecond && seconds <= LastSecond; }

DateTime Local(int64_t seconds) { return DateTime(std::chrono::seconds(seconds), DateTimeKind::Local); }

TimeSpan Days(int32_t days) { return std::chrono::duration_cast<TimeSpan>(std::chrono::days(days)); }

}  // namespace

std::shared_ptr<ProfileMonthlyMonth> ProfileMonthlyMonth::New(const MonthlySettings::MonthSetup& setup,
                                                              const std::shared_ptr<DataMonthlyMonth>& data) {
    auto month = std::make_shared<ProfileMonthlyMonth>();
    month->setup = setup;
    month->identifier = setup.identifier;
    const int32_t days = setup.IntervalDays();
    // A record of another month is ignored, so its dates and progress do not carry over into this
    // one.
    if (data && data->identifier == setup.identifier) {
        month->progressPass = data->progressPass;
        month->isArchived = data->isPassed;
        // A damaged date cannot become a date at all: the month starts afresh from now.
        if (InCalendar(data->dateBegin) && InCalendar(data->dateFinish)) {
            month->dateBegin = Local(data->dateBegin);
            month->dateFinish = Local(data->dateFinish);
        } else {
            month->dateBegin = DateGlobal::Now();
            month->dateFinish = month->dateBegin + Days(days);
        }
    } else {
        month->dateBegin = DateGlobal::Now();
        month->dateFinish = month->dateBegin + Days(days);
    }
    const auto span = month->dateFinish - month->dateBegin;
    // The cast drops part days. For a row of 30 days, a saved span of 30 days and 5 hours counts
    // as 30 and is kept; 29 days and 23 hours counts as 29, so the finish moves to 30 days after
    // the begin. A changed interval in the settings reaches saved months this way.
    if (std::chrono::duration_cast<std::chrono::days>(span).count() != days)
        month->dateFinish = month->dateBegin + Days(days);
    // Taken from the row and not from the record, so a changed number of levels applies on
    // loading.
    month->progressMax = setup.LevelsAmount();
    return month;
}

std::vector<std::shared_ptr<ProfileMonthlyMonth>> ProfileMonthlyMonth::NewArchive(
    const std::vector<MonthlySettings::MonthSetup>& settings, const DataList<DataMonthlyMonth>& data) {
    std::vector<std::shared_ptr<ProfileMonthlyMonth>> archive;
    // Looping over the saved months on the outside keeps their order, which the section needs to
    // find the latest one. A month without a row is left out and so is missing from the next save
    // as well.
    for (const auto& saved : data) {
        if (!saved) continue;
        for (const auto& row : settings) {
            if (row.identifier != saved->identifier) continue;
            archive.push_back(New(row, saved));
            break;
        }
    }
    return archive;
}

std::shared_ptr<DataMonthlyMonth> ProfileMonthlyMonth::ToData() const {
    return std::make_shared<DataMonthlyMonth>(identifier, DateUtils::ExtUnixTimestamp(dateBegin),
                                              DateUtils::ExtUnixTimestamp(dateFinish), progressPass, progressMax,
                                              isArchived);
}

// The finish moment itself already counts as expired. An endless month does not expire, whatever
// its finish date.
bool ProfileMonthlyMonth::IsExpired() const { return !IsEndless() && dateFinish <= DateGlobal::Now(); }

TimeSpan ProfileMonthlyMonth::TimeLeft() const {
    if (IsExpired()) return TimeSpan::zero();
    return dateFinish - DateGlobal::Now();
}

CapacityInteger ProfileMonthlyMonth::Progress() const { return CapacityInteger::New(progressPass, progressMax); }

bool ProfileMonthlyMonth::IsCompleted() const {
    const ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->IsCurrentProgressCompleted();
}

bool ProfileMonthlyMonth::HasAvailableReward() const {
    const ProfileMonthly* monthly = nullptr;
    return TrySegment(monthly) && monthly->HasAvailableReward();
}

// A reward next in line holds back even an expired month, so it can still be claimed. An expired
// month whose current item is an unpassed level is ready, and the rewards behind that level are
// given up.
bool ProfileMonthlyMonth::ReadyToArchive() const { return !HasAvailableReward() && (IsExpired() || IsCompleted()); }

void ProfileMonthlyMonth::UpdateProgressLevels(int32_t value, int32_t max) {
    progressPass = value;
    progressMax = max;
}

// Returns a copy of the list, so the caller's rewards stay alive when the section clears its own.
std::vector<std::shared_ptr<ProfileMonthlyProgressReward>> ProfileMonthlyMonth::ItemsRewards() const {
    const ProfileMonthly* monthly = nullptr;
    if (!TrySegment(monthly)) return {};
    return monthly->CurrentMonthRewards();
}

void ProfileMonthlyMonth::ProgressItemsCurrentRange(int32_t currentOffset,
                                                    std::vector<std::shared_ptr<ProfileMonthlyProgressItem>>& result) const {
    const ProfileMonthly* monthly = nullptr;
    ProfileMonthlyProgressItem* current = nullptr;
    if (!TrySegment(monthly) || !monthly->CurrentMonthProgressItem(current) || current == nullptr) return;
    const int32_t p = current->ProgressNumber();
    const auto& track = monthly->MonthProgressItems();
    // With the current item at 2 and an offset of 2 the loop visits 0 to 4; no item has number 0,
    // so that entry is null. Nulls keep the current item in the middle of what is added. Entries
    // are appended, and what result held before stays.
    for (int32_t q = p - currentOffset; q <= p + currentOffset; ++q) {
        std::shared_ptr<ProfileMonthlyProgressItem> found;
        for (const auto& item : track) {
            if (item->ProgressNumber() != q) continue;
            found = item;
            break;
        }
        result.push_back(std::move(found));
    }
}

bool ProfileMonthlyMonth::VehicleReward(VehicleType& vehicleType) const {
    const ProfileMonthly* monthly = nullptr;
    if (TrySegment(monthly)) return monthly->CurrentMonthlyVehicleReward(vehicleType);
    vehicleType = VehicleType{};
    return false;
}

// Makes IsExpired true from now on, unless the month is endless.
void ProfileMonthlyMonth::DebugFinishMonthTimer() { dateFinish = DateGlobal::Now(); }
