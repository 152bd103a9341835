/*
 * Declares the section that owns the month, its track, the archive and the attempts, and that
 * views, months and items call into. Months and items point back to it, so their own queries end
 * in the methods here. OpenLevelFree, OpenLevelBuy and ClaimReward repeat the matching Can query
 * before they change state, so calling them without asking first simply returns false when the
 * step is not allowed. The track is derived from the level and reward lists and is not saved
 * itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/MonthlySettings.h"
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Features/ProfileMonthlyProgressItem.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Events/Event.h"

// The monthly challenge's section ("monthly" of the save root): the month in play with its track
// of levels and rewards, the archive of finished months, and the play attempts with their refill
// timer. It grants nothing: the popup grants a reward, then marks it claimed here. Main thread.
class ProfileMonthly : public Quorvik::Engine::ProfileSegment {
public:
    using Level = ProfileMonthlyProgressLevel;
    using Reward = ProfileMonthlyProgressReward;
    using Item = ProfileMonthlyProgressItem;
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using TimeTable = Quorvik::Engine::TimeTable;

    // Static, so a listener is not tied to one section and learns from the argument which one
    // changed.
    static inline Vantor::Event<ProfileMonthly*> OnMonthProgress;
    // Raised on timer steps while a wait runs, including the step that ends it.
    static inline Vantor::Event<ProfileMonthly*> OnAttemptsTimerUpdate;
    static inline Vantor::Event<ProfileMonthly*> OnAttemptsTimerFinish;

    static std::shared_ptr<ProfileMonthly> New(Quorvik::Engine::StackLog& stackLog, const std::shared_ptr<DataMonthly>& data);
    // Items a view still holds no longer point at a section that is gone.
    ~ProfileMonthly() override;
    std::shared_ptr<DataMonthly> ToData() const;

    void Load(Callback callback) override;
    void Update(Quorvik::Engine::ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) override;

    // Months.
    bool ActiveMonth(ProfileMonthlyMonth*& month) const;
    // Accepts null, which counts as not active.
    static bool IsMonthActive(const ProfileMonthlyMonth* month) { return month != nullptr && !month->IsArchived(); }
    bool TryMonth(const std::string& identifier, ProfileMonthlyMonth*& month) const;
    bool ArchivedMonth(const std::string& identifier, ProfileMonthlyMonth*& month) const;
    bool TryLastArchivedMonth(ProfileMonthlyMonth*& month) const;
    bool IsNewMonthAvailable() const;
    bool FindNextMonthSetup(MonthlySettings::MonthSetup& row) const;
    bool TryCreateNewMonth();
    bool CreateNewMonth();
    bool TryArchiveCurrentMonth();
    bool ArchiveCurrentMonth();
    bool CurrentMonthlyVehicleReward(VehicleType& vehicleType) const;
    // May be an archived month that no new one has replaced yet; ActiveMonth filters that case
    // out.
    ProfileMonthlyMonth* CurrentMonth() const { return currentMonth.get(); }

    // Track and levels.
    const std::vector<std::shared_ptr<Level>>& CurrentMonthLevels() const { return Items<Level>(); }
    const std::vector<std::shared_ptr<Reward>>& CurrentMonthRewards() const { return Items<Reward>(); }
    const std::vector<std::shared_ptr<ProfileMonthlyMonth>>& ArchivedMonths() const { return Items<ProfileMonthlyMonth>(); }
    // Refers to a cached list that later calls may clear or rebuild, so copy it before doing
    // anything that can change the track.
    const std::vector<std::shared_ptr<Item>>& MonthProgressItems() const;
    bool CurrentMonthProgressItem(Item*& item) const;
    Item* CurrentMonthProgressItem() const;
    bool HasAvailableReward() const;
    bool IsCurrentProgressCompleted() const;
    int32_t MonthLevelsPassed() const;
    int32_t MonthLevelsMax() const;
    bool TryLevel(int32_t levelNumber, Level*& level) const;
    MonthlySettings::Builder SetupBuilder(int32_t number) const;
    void VictoryLevel(int32_t numberLevel);
    bool CanPlayLevel(const Level* level) const;
    bool CanOpenLevelFree(const Level* level) const;
    bool OpenLevelFree(Level* level);
    bool CanOpenLevelBuy(const Level* level) const;
    bool OpenLevelBuy(Level* level);
    // Spends no attempt and does not check whether the level is already open; OpenLevelFree and
    // OpenLevelBuy do both before they call it.
    bool OpenLevel(Level* level);
    bool CanClaimReward(const Reward* reward) const;
    bool ClaimReward(Reward* reward);

    // Attempts.
    int32_t PlayAttempts() const { return playAttemptsFree + playAttemptsBuy; }
    int32_t PlayAttemptsFree() const { return playAttemptsFree; }
    int32_t PlayAttemptsBuy() const { return playAttemptsBuy; }
    const TimeTable& TimerResetAttempts() const { return timerResetAttempts; }
    bool IsPlayAttemptsAvailable() const;
    void TryBeginPlaysTimer();
    void UpdateTimerAttempts(TimeSpan delta);
    void FinishTimerAttempts();
    bool IsMigrated() const { return isMigrated; }

    // Developer menu.
    void DebugMonthFinish();
    void DebugMonthComplete();
    void DebugProgressAppend(int32_t value);
    void DebugResetLevelsTimer();
    void DebugResetProgress();

private:
    void UpdateMonthProgress();
    void Badge() const;
    void Detach();

    // Null until a first month exists. After archiving, the same object is also held by the
    // archive list.
    std::shared_ptr<ProfileMonthlyMonth> currentMonth;
    TimeTable timerResetAttempts;
    // Stays at zero or above: New lifts a negative saved count to zero, and an attempt is taken
    // after a test that one is left. The same holds for playAttemptsBuy.
    int32_t playAttemptsFree = 0;
    int32_t playAttemptsBuy = 0;
    // Saved with the section, so the one-time step in Load is not repeated.
    bool isMigrated = false;
    // Filled on demand by const queries, hence mutable. It counts as current while its size equals
    // levels plus rewards, so code that swaps items must clear it.
    mutable std::vector<std::shared_ptr<Item>> monthProgressItems;
};
