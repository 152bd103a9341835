#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Features/IRewardValue.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"

class ProfileDaily;
class ProfileStatistics;

namespace Profile::Item {

// A day of the calendar's current week.
class ProfileGiftDaily : public Quorvik::Engine::ProfileItem {
public:
    ProfileGiftDaily(int32_t number, Settings::Gifts::DailyGiftItem setup) : number(number), setup(std::move(setup)) {}

    // The section's current day.
    bool IsCurrent() const;
    // The current day once claimed; an earlier day of the week always, a later one never.
    bool IsClaimed() const;

    int32_t number = 0;
    Settings::Gifts::DailyGiftItem setup;
};

}  // namespace Profile::Item

// A gift of the month track, open once the month days reach its number.
class ProfileGiftMonth : public Quorvik::Engine::ProfileItem, public IRewardValue {
public:
    ProfileGiftMonth(int32_t number, bool claimed, std::shared_ptr<const Settings::IGiftSetup> setup)
        : number(number), claimed(claimed), setup(std::move(setup)) {}

    int32_t Number() const override { return number; }
    Quorvik::Engine::CostValue Value() const override;
    bool IsGift() const { return setup && setup->IsGift(); }
    // A gift that holds nothing counts as claimed: it is never offered.
    bool IsClaimed() const override { return claimed || Value().IsEmpty(); }
    void Claim(bool flag) { claimed = flag; }
    bool IsAvailable() const override { return AvailableClaim(); }
    bool AvailableClaim() const;

    int32_t number = 0;
    bool claimed = false;
    std::shared_ptr<const Settings::IGiftSetup> setup;
};

// The daily gift calendar's section ("daily" of the save root): one gift per calendar day, a
// day being the configured interval from the last claim, in weeks of seven from the settings,
// and a month track of gifts that open as the days go by. It grants nothing: the flow
// controller grants a gift, then marks it claimed here. Main thread only.
class ProfileDaily : public Quorvik::Engine::ProfileSegment {
public:
    using GiftDaily = Profile::Item::ProfileGiftDaily;
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using DateTime = Quorvik::Engine::DateTime;

    static inline Vantor::Event<ProfileDaily*> OnGiftsUpdate;
    static inline Vantor::Event<ProfileDaily*> OnGiftsClaim;
    static inline Vantor::Event<ProfileDaily*> OnTimerDailyReach;
    static inline Vantor::Event<ProfileDaily*> OnTimerDailyUpdate;
    // The weeks, taken from the settings when a section is made.
    static inline std::vector<Settings::Gifts::GiftDaily> dailyGifts;

    // From the record as saved (a day or loop day below 1 reads as 1, a month day is kept within
    // the track), or a new calendar whose day 1 is claimable at once.
    static std::shared_ptr<ProfileDaily> New(Quorvik::Engine::StackLog& log, const std::shared_ptr<DataDaily>& data,
                                             const std::shared_ptr<ProfileStatistics>& statistics = nullptr);
    // Items a view still holds no longer point at a section that is gone.
    ~ProfileDaily() override;
    std::shared_ptr<DataDaily> ToData() const;

    void Load(Callback callback) override;
    void Update(Quorvik::Engine::ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) override;

    int32_t DayNumber() const { return dayNumber; }
    int32_t DayMonth() const { return dayMonth; }
    bool DayClaimed() const { return dayClaimed; }
    DateTime DateBegin() const { return dateBegin; }
    void DateBegin(DateTime value);

    const std::vector<std::shared_ptr<GiftDaily>>& GiftsDaily() const { return Items<GiftDaily>(); }
    const std::vector<std::shared_ptr<ProfileGiftMonth>>& GiftsMonth() const { return Items<ProfileGiftMonth>(); }
    std::pair<int32_t, int32_t> RangeDays() const;

    TimeSpan DailyTimePass() const;
    // Negative once passed.
    TimeSpan DailyTimeLeft() const;
    bool IsDailyTimerReach() const;

    // (day − 1) / 7; a day below 1 logs "Invalid day number {0}" and gives week 0.
    int32_t GetWeekIndex(int32_t day) const;
    bool HasDailyRewardForWeek(int32_t index) const;

    bool IsCurrentGiftAvailable() const;
    // False while today is claimed; else today's item of the week, when the week has it.
    bool CurrentDailyGift(GiftDaily*& item) const;
    bool CanClaimDailyGift(const GiftDaily* item) const;
    // Today's claim; the caller has checked it may be made.
    void ClaimGiftDaily();

    bool CanGiftMonthClaim(const ProfileGiftMonth& gift) const;
    bool HasGiftMonthAvailable() const;
    // False for no gift; the caller has checked it may be claimed.
    bool ClaimGiftMonth(ProfileGiftMonth* gift);

    // Builds the items of the week of the current day.
    std::vector<std::shared_ptr<GiftDaily>> UpdateDailyGifts();

private:
    // The loop day, below 1 read as 1.
    static int32_t LoopStartDay();
    // A day whose week the table lacks goes on at the loop day, else at day 1.
    void KeepDayInTable();
    void RebuildWeek();
    void RebuildMonth(const std::vector<std::shared_ptr<DataGiftMonth>>* saved);
    void Badge() const;

    int32_t dayNumber = 1;
    int32_t dayMonth = 1;
    bool dayClaimed = false;
    DateTime dateBegin;
    bool waitNextDay = false;
};
