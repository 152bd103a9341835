/*
 * Rebuilds the phone's reminders from the current profile whenever one of four launcher events
 * fires. StartManager hooks RescheduleAll to those events and Unsubscribe takes the hooks off
 * again. RescheduleAll clears the old schedule, adds the two fixed reminders and the store gift,
 * then goes through the gated features and asks each section for its time left. Schedule turns a
 * pair of text keys into localised text and hands it to the engine's notification call.
 */
#include "Assets/Scripts/Features/PushManager.h"

#include <algorithm>
#include <optional>

#include "Assets/Scripts/Features/FeatureGate.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

namespace {

using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::TimeSpan;
using Quorvik::Engine::TimeTable;

template <typename T>
T* Section() {
    return Quorvik::Engine::ProfileManager::Segment<T>();
}

// The time left of a board that runs and cannot be claimed yet.
std::optional<TimeSpan> BoardLeft(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board) {
    TimeTable table;
    // The tests run left to right: the null check guards the calls after it, and the table is read
    // only once IsActive has been given it and returned true. A board that can be claimed gives no
    // time, as there is nothing left to wait for.
    if (!board || !board->IsOpen() || board->CanClaim() || !board->IsActive(table)) return std::nullopt;
    return table.Left();
}

}  // namespace

// The handlers capture this, so they have to be removed before the object goes away.
PushManager::~PushManager() { Unsubscribe(); }

void PushManager::StartManager() {
    Quorvik::Engine::PushManager::StartManager();
    // Drops handlers left from an earlier start; without this a second start would overwrite the
    // handles, and the old handlers would keep running with no way to remove them.
    Unsubscribe();
    handleBackground = GameLauncher::OnGameBackground().Add([this] { RescheduleAll(); });
    handleWillStop = GameLauncher::OnGameWillStop().Add([this] { RescheduleAll(); });
    handleDidLaunch = GameLauncher::OnGameDidLaunch().Add([this] { RescheduleAll(); });
    handleTerminate = GameLauncher::OnGameTerminate().Add([this] { RescheduleAll(); });
}

void PushManager::StopManager() {
    Unsubscribe();
    Quorvik::Engine::PushManager::StopManager();
}

// May be called repeatedly: only valid handles are removed, and clearing them afterwards makes a
// second call do nothing. Start, stop and the destructor rely on this.
void PushManager::Unsubscribe() {
    if (handleBackground.Valid()) GameLauncher::OnGameBackground().Remove(handleBackground);
    if (handleWillStop.Valid()) GameLauncher::OnGameWillStop().Remove(handleWillStop);
    if (handleDidLaunch.Valid()) GameLauncher::OnGameDidLaunch().Remove(handleDidLaunch);
    if (handleTerminate.Valid()) GameLauncher::OnGameTerminate().Remove(handleTerminate);
    handleBackground = handleWillStop = handleDidLaunch = handleTerminate = {};
}

// The keys are pointers to getters of LocalisationSettings, called here on the loaded settings;
// without settings nothing is scheduled. The text is looked up now, so a reminder keeps the
// wording of the locale table in use when it was scheduled. When is a template parameter because
// the callers pass either an ads setting or a time span.
template <typename When>
void PushManager::Schedule(const char* identity, Key header, Key description, const When& when) {
    const LocalisationSettings* settings = Quorvik::Engine::SettingGlobal::As<LocalisationSettings>();
    if (settings == nullptr) return;
    const auto& table = Quorvik::Engine::LocaleGlobal::Table();
    ScheduleSafeNotification(table[(settings->*header)()], table[(settings->*description)()], identity, when);
}

void PushManager::RescheduleAll() {
    if (!AllowNotification()) return;
    // Comes after the permission test and before the first Schedule, so reminders whose reason has
    // passed do not linger beside the new ones.
    RemoveAllNotifications();
    using L = LocalisationSettings;
    Schedule(IdReturn, &L::PushReturnHeader, &L::PushReturnDescription, AdsSettings::PushSettingsReturn());
    Schedule(IdAwayBack, &L::PushAwayBackHeader, &L::PushAwayBackDescription, AdsSettings::PushSettingsAwayBack());
    if (const ProfileStore* store = Section<ProfileStore>(); store != nullptr && store->HasWaitingGifts()) {
        // One reminder serves the whole store, set for the gift that is ready soonest. With gifts
        // at 3 hours, 40 minutes and a reached timer, the last is skipped and 40 minutes is used.
        // If no gift is still waiting, shortest stays empty and none is scheduled.
        std::optional<TimeSpan> shortest;
        for (const auto& gift : store->Gifts()) {
            if (!gift || gift->Timer().Reach()) continue;
            const TimeSpan left = gift->Timer().Left();
            shortest = shortest ? std::min(*shortest, left) : left;
        }
        if (shortest) Schedule(IdGiftStore, &L::PushGiftStoreHeader, &L::PushGiftStoreDescription, *shortest);
    }
    // The reminders below ask the gate whether their feature is open; without a gate only those
    // scheduled above remain.
    if (!FeatureGate::Present()) return;
    const auto open = [](FeatureType feature) { return FeatureGate::IsOpenAndAvailable(feature); };
    if (open(FeatureType::DailyReward))
        if (const ProfileDaily* daily = Section<ProfileDaily>(); daily != nullptr && !daily->IsDailyTimerReach())
            Schedule(IdDailyGift, &L::PushDailyHeader, &L::PushDailyDescription, daily->DailyTimeLeft());
    if (open(FeatureType::DailyQuests))
        if (const ProfileTasks* tasks = Section<ProfileTasks>(); tasks != nullptr && !tasks->Timer().Reach())
            Schedule(IdDailyQuests, &L::PushDailyQuestsHeader, &L::PushDailyQuestsDescription, tasks->Timer().Left());
    // The refill timer matters only once the free spins are used up, so a wheel with a spin left
    // gets no reminder.
    if (open(FeatureType::FortuneWheel))
        if (const ProfileWheel* wheel = Section<ProfileWheel>(); wheel != nullptr && !wheel->AvailableFree())
            Schedule(IdFortuneWheel, &L::PushWheelHeader, &L::PushWheelDescription, wheel->TimeFree().Left());
    if (open(FeatureType::MonthlyChallenge)) {
        ProfileMonthlyMonth* month = nullptr;
        // ActiveMonth hands the month over through its argument, so the pointer is checked before
        // use. An endless month is left out and gets no reminder.
        if (const ProfileMonthly* monthly = Section<ProfileMonthly>();
            monthly != nullptr && monthly->ActiveMonth(month) && month != nullptr && !month->IsEndless())
            Schedule(IdMonthly, &L::PushMonthlyChallengesHeader, &L::PushMonthlyChallengesDescription, month->TimeLeft());
    }
    if (open(FeatureType::RaceChallenge))
        if (const ProfileRace* race = Section<ProfileRace>())
            if (const auto left = BoardLeft(race->RaceBoard({}, {})))
                Schedule(IdRace, &L::PushRaceHeader, &L::PushRaceDescription, *left);
    if (open(FeatureType::LeaderboardChallenge))
        if (const ProfileLeaderboard* leaderboard = Section<ProfileLeaderboard>())
            if (const auto left = BoardLeft(leaderboard->LeaderBoard({}, {})))
                Schedule(IdLeaderboard, &L::PushLeaderboardHeader, &L::PushLeaderboardDescription, *left);
}
