#pragma once

#include <string>

#include "Runtime/Engine/Push/PushManager.h"
#include "Vantor/Events/EventHandle.h"

class LocalisationSettings;

// The game's reminders: the schedule the phone holds while the game is away is rebuilt from the
// profile on launch, on every move to the background, before a stop and on termination. Two
// fixed reminders to come back, then one per timed feature that will become ready.
class PushManager : public Quorvik::Engine::PushManager {
public:
    static constexpr const char* IdReturn = "id_return";
    static constexpr const char* IdAwayBack = "id_awayBack";
    static constexpr const char* IdGiftStore = "id_gift_store";
    static constexpr const char* IdDailyGift = "id_dailyGift";
    static constexpr const char* IdDailyQuests = "id_daily_quests";
    static constexpr const char* IdFortuneWheel = "id_fortune_wheel";
    static constexpr const char* IdMonthly = "id_monthly";
    static constexpr const char* IdRace = "id_race";
    static constexpr const char* IdLeaderboard = "id_leaderboard";

    ~PushManager() override;

    // Nothing at all while notifications are not allowed: the earlier schedule stays.
    void RescheduleAll();

protected:
    void StartManager() override;
    void StopManager() override;

private:
    using Key = const std::string& (LocalisationSettings::*)() const;
    template <typename When>
    void Schedule(const char* identity, Key header, Key description, const When& when);
    void Unsubscribe();

    Vantor::EventHandle handleBackground;
    Vantor::EventHandle handleWillStop;
    Vantor::EventHandle handleDidLaunch;
    Vantor::EventHandle handleTerminate;
};
