/*
 * Runs the daily gift calendar from a saved or new state. New restores the day counters and builds
 * the month items; Load settles the day against the table of weeks and builds the week items.
 * After that Update drives the section: once the interval since dateBegin has passed and the day
 * is claimed, it moves to the next day, and a claim through ClaimGiftDaily restarts the interval.
 * Week items hold no state and read dayNumber and dayClaimed from the section, while month items
 * carry their own claimed flag.
 */
#include "Assets/Scripts/Features/ProfileDaily.h"

#include <algorithm>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* BadgeDaily = "gift_daily";

}  // namespace

namespace Profile::Item {

bool ProfileGiftDaily::IsCurrent() const {
    const ProfileDaily* daily = nullptr;
    return TrySegment(daily) && number == daily->DayNumber();
}

bool ProfileGiftDaily::IsClaimed() const {
    const ProfileDaily* daily = nullptr;
    if (!TrySegment(daily)) return false;
    // Derived from the section, so items need no rebuild as days pass within a week. On day 10,
    // items 8 and 9 read as claimed, 10 follows dayClaimed and 11 is not claimed.
    return number == daily->DayNumber() ? daily->DayClaimed() : number < daily->DayNumber();
}

}  // namespace Profile::Item

CostValue ProfileGiftMonth::Value() const { return setup ? setup->Reward() : CostValue::None; }

bool ProfileGiftMonth::AvailableClaim() const {
    const ProfileDaily* daily = nullptr;
    return TrySegment(daily) && daily->CanGiftMonthClaim(*this);
}

std::shared_ptr<ProfileDaily> ProfileDaily::New(StackLog&, const std::shared_ptr<DataDaily>& data,
                                                const std::shared_ptr<ProfileStatistics>&) {
    auto section = std::make_shared<ProfileDaily>();
    if (data) {
        section->dayNumber = data->dayNumber;
        section->dayMonth = data->dayMonth;
        section->dayClaimed = data->dayClaimed;
        section->dateBegin = data->dateBegin;
    } else {
        // A begin one full interval back makes IsDailyTimerReach true from the first check.
        section->dateBegin = DateGlobal::UtcNow() - GiftsSettings::DailyInterval();
    }
    // A damaged record must not move the calendar off its track.
    section->dayNumber = std::max(section->dayNumber, GiftsSettings::MinGiftsDay);
    // Without a track configured (settings that did not load) the saved month day is kept.
    const int32_t max = GiftsSettings::MaxGiftsDay();
    section->dayMonth = std::max(section->dayMonth, GiftsSettings::MinGiftsDay);
    // One day past the track is a valid state: CanGiftMonthClaim opens the last gift there even
    // before the daily claim. With a track of 30, a saved 99 reads as 31.
    if (max >= GiftsSettings::MinGiftsDay) section->dayMonth = std::min(section->dayMonth, max + 1);
    section->RebuildMonth(data ? &data->monthGifts : nullptr);
    // Static, so making another section replaces the weeks for both. KeepDayInTable and
    // RebuildWeek read them and have to run after this.
    dailyGifts = GiftsSettings::GetDailyGifts();
    return section;
}

ProfileDaily::~ProfileDaily() {
    ClearItems<GiftDaily>();
    ClearItems<ProfileGiftMonth>();
}

// Week items are left out because Load builds them again from dayNumber.
std::shared_ptr<DataDaily> ProfileDaily::ToData() const {
    DataList<DataGiftMonth> gifts;
    for (const auto& gift : GiftsMonth()) gifts.push_back(std::make_shared<DataGiftMonth>(gift->number, gift->claimed));
    return std::make_shared<DataDaily>(dayNumber, dayMonth, dayClaimed, dateBegin, std::move(gifts));
}

void ProfileDaily::Load(Callback callback) {
    ProfileSegment::Load([this, callback = std::move(callback)](bool ok) {
        // The day is settled first because RebuildWeek picks the week from it; listeners are told
        // last and so see the final items. This runs whether or not the load succeeded.
        KeepDayInTable();
        RebuildWeek();
        // Lets the next Update announce an interval that ended while the game was closed.
        waitNextDay = true;
        OnGiftsUpdate.Raise(this);
        if (callback) callback(ok);
    });
}

void ProfileDaily::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    if (!IsDailyTimerReach()) {
        OnTimerDailyUpdate.Raise(this);
        return;
    }
    // The flag limits the announcement and the badge refresh to one per interval; a claim or a new
    // begin date arms it again.
    if (waitNextDay) {
        OnTimerDailyReach.Raise(this);
        Badge();
        waitNextDay = false;
    }
    // Without weeks there is no day to go on to.
    if (!dayClaimed || dailyGifts.empty()) return;
    const int32_t old = dayNumber;
    dayClaimed = false;
    dayNumber = old + 1;
    // Days 7, 14 and so on close a week. With a single week configured, day 7 leads to day 8 with
    // index 1, which the table lacks, so the loop day is taken instead.
    if (old % 7 == 0) {
        if (!HasDailyRewardForWeek(GetWeekIndex(old + 1))) dayNumber = LoopStartDay();
        KeepDayInTable();
        RebuildWeek();
    }
    const int32_t max = GiftsSettings::MaxGiftsDay();
    if (dayMonth <= max) ++dayMonth;
    const auto& gifts = GiftsMonth();
    const bool all = std::all_of(gifts.begin(), gifts.end(), [](const auto& gift) { return gift->IsClaimed(); });
    // With a track of 30, the month day stops at 31 until the last gift is claimed; the next day
    // change then starts again at 1 with unclaimed gifts. Gifts without value count as claimed and
    // do not hold this up.
    if (dayMonth >= max && all) {
        dayMonth = GiftsSettings::MinGiftsDay;
        RebuildMonth(nullptr);
    }
    OnGiftsUpdate.Raise(this);
}

void ProfileDaily::DateBegin(DateTime value) {
    dateBegin = value;
    if (IsDailyTimerReach()) waitNextDay = true;
}

std::pair<int32_t, int32_t> ProfileDaily::RangeDays() const {
    return {GiftsSettings::MinGiftsDay, GiftsSettings::MaxGiftsDay()};
}

// Measured on the clock rather than summed from update deltas, so time away from the game counts.
TimeSpan ProfileDaily::DailyTimePass() const { return DateGlobal::UtcNow() - dateBegin; }

TimeSpan ProfileDaily::DailyTimeLeft() const { return GiftsSettings::DailyInterval() - DailyTimePass(); }

bool ProfileDaily::IsDailyTimerReach() const { return DailyTimePass() >= GiftsSettings::DailyInterval(); }

int32_t ProfileDaily::GetWeekIndex(int32_t day) const {
    if (day < GiftsSettings::MinGiftsDay) {
        if (auto* log = Dev::Log())
            log->Error(*this, StringExtension::ExtFormat("Invalid day number {0}", {day}));
        return 0;
    }
    // Days 1 to 7 give 0 and day 8 gives 1; without the minus one, day 7 would fall into the
    // second week.
    return (day - 1) / 7;
}

bool ProfileDaily::HasDailyRewardForWeek(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(dailyGifts.size());
}

bool ProfileDaily::IsCurrentGiftAvailable() const {
    if (!IsDailyTimerReach()) return false;
    for (const auto& item : GiftsDaily())
        if (item->number == dayNumber) return !item->IsClaimed();
    return false;
}

bool ProfileDaily::CurrentDailyGift(GiftDaily*& item) const {
    item = nullptr;
    if (dayClaimed) return false;
    for (const auto& day : GiftsDaily())
        if (day->number == dayNumber) item = day.get();
    return item != nullptr;
}

bool ProfileDaily::CanClaimDailyGift(const GiftDaily* item) const {
    return item != nullptr && item->Segment() == this && IsDailyTimerReach() && item->IsCurrent() && !item->IsClaimed();
}

void ProfileDaily::ClaimGiftDaily() {
    // The next wait runs from the claim itself, so claiming five hours late opens the next day
    // five hours later. The day number stays until Update moves it.
    dateBegin = DateGlobal::UtcNow();
    dayClaimed = true;
    waitNextDay = true;
    OnGiftsClaim.Raise(this);
    Badge();
}

bool ProfileDaily::CanGiftMonthClaim(const ProfileGiftMonth& gift) const {
    if (gift.IsClaimed()) return false;
    // The current month day counts only after the daily claim: on month day 5, gifts up to 4 are
    // open before it and up to 5 after it.
    return dayClaimed ? gift.number <= dayMonth : gift.number < dayMonth;
}

bool ProfileDaily::HasGiftMonthAvailable() const {
    const auto& gifts = GiftsMonth();
    return std::any_of(gifts.rbegin(), gifts.rend(), [this](const auto& gift) { return CanGiftMonthClaim(*gift); });
}

bool ProfileDaily::ClaimGiftMonth(ProfileGiftMonth* gift) {
    if (gift == nullptr) return false;
    gift->Claim(true);
    OnGiftsClaim.Raise(this);
    Badge();
    return true;
}

std::vector<std::shared_ptr<ProfileDaily::GiftDaily>> ProfileDaily::UpdateDailyGifts() {
    std::vector<std::shared_ptr<GiftDaily>> week;
    const int32_t index = GetWeekIndex(dayNumber);
    if (!HasDailyRewardForWeek(index)) return week;
    for (const auto& row : dailyGifts[static_cast<std::size_t>(index)].items)
        week.push_back(std::make_shared<GiftDaily>(row.identifier, row));
    return week;
}

int32_t ProfileDaily::LoopStartDay() { return std::max(GiftsSettings::DailyBonusLoopStartDay(), GiftsSettings::MinGiftsDay); }

void ProfileDaily::KeepDayInTable() {
    // With no table at all the day is left as it is, so progress survives settings that did not
    // load.
    if (dailyGifts.empty() || HasDailyRewardForWeek(GetWeekIndex(dayNumber))) return;
    const int32_t loop = LoopStartDay();
    if (auto* log = Dev::Log())
        log->Warning(*this, StringExtension::ExtFormat("No week for day {0}: the calendar goes on at {1}", {dayNumber, loop}));
    dayNumber = HasDailyRewardForWeek(GetWeekIndex(loop)) ? loop : GiftsSettings::MinGiftsDay;
}

void ProfileDaily::RebuildWeek() { ReplaceItems<GiftDaily>(UpdateDailyGifts()); }

void ProfileDaily::RebuildMonth(const std::vector<std::shared_ptr<DataGiftMonth>>* saved) {
    std::vector<std::shared_ptr<ProfileGiftMonth>> gifts;
    for (const auto& row : GiftsSettings::GiftsMonth()) {
        int32_t number = row->Number();
        bool claimed = false;
        if (saved != nullptr) {
            // Claims are matched by number, not position, so rows may change order in the
            // settings. The first entry of a number wins, and an entry without a row is dropped at
            // the next save.
            for (const auto& entry : *saved) {
                if (!entry || entry->number != row->Number()) continue;
                number = entry->number;
                claimed = entry->claimed;
                break;
            }
        }
        gifts.push_back(std::make_shared<ProfileGiftMonth>(number, claimed, row));
    }
    ReplaceItems<ProfileGiftMonth>(gifts);
}

void ProfileDaily::Badge() const { NotificationsManager::UpdateNotification(BadgeDaily); }
