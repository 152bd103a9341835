#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/LevelType.h"
#include "Assets/Scripts/Features/LeagueType.h"
#include "Assets/Scripts/GUI/ShopOpenEventData.h"
#include "Assets/Scripts/Profile/BoostType.h"
#include "Assets/Scripts/Profile/MoneyType.h"
#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Analytics/AnalyticsManager.h"
#include "Runtime/Engine/Values/CostValue.h"

class ProfileLevel;

// The game's analytics manager. So far it gives the bank's source texts and reports ad-free
// grants; each grant is also kept for the run, as the analytics services would receive it.
class AnalyticsManager : public Quorvik::Engine::AnalyticsManager {
public:
    struct NoAdsGrant {
        std::string sourceBundleId;
        float priceUsd = 0.0f;
        bool isLifetime = false;
        int32_t duration = 0;
    };

    static std::string EventGainGiftShop() { return "gift_shop"; }
    static std::string EventGainGiftProgress() { return "gift_progress"; }
    static std::string EventGainShopPurchase() { return "shop_purchase"; }
    static std::string EventGainShopConversion() { return "shop_conversion"; }
    static std::string EventSpendShopConversion() { return "shop_conversion"; }
    static std::string EventSpendGarageOpenVehicle(const std::string& name) { return "garage_open_" + name; }
    static std::string EventSpendHardmodeLevel() { return "hardmode_level"; }
    static std::string EventSpendRaceEnterBuy() { return "race_entrance"; }
    static std::string EventSpendCoreBonus() { return "core_bonus"; }
    static std::string EventGainCoreBonus(const std::string& name) { return "core_bonus_" + name; }
    static std::string EventGainLeaderboardReward() { return "leaderboard_reward"; }
    static std::string EventGainSeasonReward() { return "season_reward"; }
    static std::string EventGainQuestsGift() { return "quests_gift"; }
    static std::string EventGainGiftDaily() { return "gift_daily"; }
    static std::string EventGainGiftDailyCumulative() { return "gift_daily_cumulative"; }
    static std::string EventGainMonthlyProgressGift() { return "monthly_progress_gift"; }
    static std::string EventSpendMonthlyLevel() { return "monthly_level"; }
    static std::string EventGainHardmodeProgress(LevelType type) {
        return type == LevelType::HardmodeBasic   ? "progress_hardmode"
               : type == LevelType::HardmodeSuper ? "progress_hardmode_super"
                                                  : "hardmode_progress";
    }
    static std::string EventGainVictory(const std::string& levelTypeName) { return "victory_" + levelTypeName; }
    static std::string EventGainVictoryMultipliedAds() { return "victory_multiplied_ads"; }
    static std::string EventGainVictoryMultipliedTickets() { return "victory_multiplied_tickets"; }
    static std::string EventSpendTicketsPlacement(const std::string& placement) { return "ticket_" + placement; }
    static std::string EventSpendDefeatMoves() { return "defeat_moves"; }
    static std::string EventSpendDefeatLives() { return "defeat_lives"; }
    static std::string EventSpendDefeatPedestrian() { return "defeat_pedestrian"; }
    static std::string EventSpendDefeatGasTruck() { return "defeat_gastruck"; }
    static std::string EventSpendDefeatAmbulance() { return "defeat_ambulance"; }
    static std::string EventSpendDefeatFireTruck() { return "defeat_firetruck"; }

    // An ad requested and not shown.
    struct AdNotShownReport {
        Quorvik::Engine::AdvertisementConst::AdFormat format = Quorvik::Engine::AdvertisementConst::AdFormat::None;
        std::string unit;
        std::string placement;
    };
    // "monetization_ad_not_shown" when the manager is ready; also kept for the run.
    static void AdNotShown(Quorvik::Engine::AdvertisementConst::AdFormat format, const std::string& unit,
                           const std::string& placement);
    static const std::vector<AdNotShownReport>& NotShown();
    static void ClearNotShown();

    // "victory_reward_doubled" with the source ("ads" or "ticket") when the manager is ready; also
    // kept for the run.
    static void ButtonVictoryReward(const std::string& source);
    static const std::vector<std::string>& VictoryRewardsDoubled();
    static void ClearVictoryRewardsDoubled();

    // A defeat popup's way on ("retry", "coins", "ads", "tickets").
    struct DefeatResult {
        int32_t level = 0;
        std::string reason;
        std::string result;
    };
    // "defeat_popup_result" with the level's number, info and identity when the manager is
    // ready; also kept for the run.
    static void LogDefeatResult(const ProfileLevel& level, const std::string& reason, const std::string& result);
    static const std::vector<DefeatResult>& DefeatResults();
    static void ClearDefeatResults();

    // "leaderboard_reward" per non-empty money of the reward (league, money, amount), or once with
    // the vehicle's name and 1 for a vehicle, when the manager is ready.
    static void LeaderboardReward(LeagueType league, bool vehicle, const Quorvik::Engine::CostValue& reward);
    // "season_reward" with the goal's number when the manager is ready; also kept for the run.
    static void SeasonReward(int32_t goal);
    static const std::vector<int32_t>& SeasonRewards();
    static void ClearSeasonRewards();

    // An interface event by name, with its value when it has one ("rate_us" and its stars).
    struct InterfaceEvent {
        std::string name;
        std::string value;
        bool operator==(const InterfaceEvent&) const = default;
    };
    // "gui_popup_rate_us_show", "gui_popup_rate_us_close" and "rate_us" with the stars, when the
    // manager is ready; each also kept for the run.
    static void PopupRateUsShow();
    static void PopupRateUsClose();
    static void RateUs(int32_t count);
    // The shop: "shop_open" (source and trigger; value "source/trigger"), "shop_purchase"
    // (value "product_key status"), "shop_gift" (value the gift), each also kept for the run.
    static void ShopOpen(const ShopOpenEventData& data);
    static void ShopPurchase(const std::string& productKey, bool success, float price, const ShopOpenEventData& data);
    static void ShopGift(const std::string& identifier);
    // The offer and boost popups' events, without parameters.
    static void PopupStarterShow();
    static void PopupStarterClose();
    static void PopupNoAdsShow();
    static void PopupNoAdsClose();
    static void PopupBoostSpeedShow();
    static void PopupBoostSpeedClose();
    static void BoostSpeed();
    static void BoostSeasonReward();
    // "gui_garage_open"; "garage_buy" and "garage_equip" with the vehicle type name.
    static void GarageOpen();
    static void GarageBuy(const std::string& name);
    static void GarageEquip(const std::string& name);
    // "gui_popup_daily_gift" with the calendar's day number, kept for the run as the others.
    static void PopupDailyGift(int32_t day);
    // "gui_popup_monthly_show", "gui_popup_monthly_close"; "monthly_challenge_play" with the level
    // number and the play type ("free", "paid", "ads"; value "number type").
    static void PopupMonthlyChallengeShow();
    static void PopupMonthlyChallengeClose();
    static void MonthlyChallengePlay(int32_t number, const std::string& type);
    static const std::vector<InterfaceEvent>& InterfaceEvents();
    static void ClearInterfaceEvents();
    // A lucky box's outcome: the level number, the box's time (whole seconds), its coins and the
    // result ("expired" from the board). Kept for the run; no analytics service takes it yet.
    struct LuckyBoxReport {
        int32_t level = 0;
        int32_t timeMax = 0;
        int32_t timeSpent = 0;
        int32_t coins = 0;
        std::string result;
    };
    static void LuckyBoxResult(int32_t level, float timeMax, float timeSpent, int32_t coins, const std::string& result);
    static const std::vector<LuckyBoxReport>& LuckyBoxResults();
    static void ClearLuckyBoxResults();

    // "no_ads_granted" when the manager is ready.
    static void NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration);
    // The grants reported in this run, oldest first.
    static const std::vector<NoAdsGrant>& Granted();
    static void ClearGranted();

    // "bonus_activate" when the manager is ready; nothing for a blank category.
    static void BonusActivate(int32_t level, const std::string& info, const std::string& category, int32_t stage,
                              const std::string& type);
    // "game_launch" when the manager is ready with a statistics section; every call is counted for the run.
    static void GameLaunch();
    static int32_t Launches();
    static void ClearLaunches();

    // "leaderboard_open" with the new board's league; "leaderboard_close" with the league before
    // the claim and the league after it. Sent from the league's board events while started.
    static void LeaderboardOpen(LeagueType league);
    static void LeaderboardClose(LeagueType before, LeagueType after);

protected:
    void StartManager() override;
    void StopManager() override;

private:
    Vantor::EventHandle boardOpenHandle, boardCloseHandle;
};

// The placement keys of the game's ads.
class AnalyticsSettings {
public:
    static std::string PlacementRewardDefeat() { return "reward_defeat"; }
    static std::string PlacementRewardFail() { return "reward_fail"; }
    static std::string PlacementRewardGasTruck() { return "reward_gastruck"; }
    static std::string PlacementRewardAmbulance() { return "reward_ambulance"; }
    static std::string PlacementRewardFireTruck() { return "reward_firetruck"; }
    static std::string PlacementRewardDefeatLives() { return "reward_lives"; }
    static std::string PlacementRewardVictory() { return "reward_victory"; }
    static std::string PlacementRewardRace() { return "reward_race"; }
    static std::string PlacementRewardWheel() { return "reward_wheel"; }
    static std::string PlacementRewardLuckyBoxMultiply() { return "reward_lucky_box_multiply"; }
    static std::string PlacementRewardStoreGift() { return "reward_store_gift"; }
    static std::string PlacementRewardProposalBoost(BoostType type);
    static std::string PlacementRewardCoreHint() { return "reward_core_hint"; }
    static std::string PlacementRewardCoreSiren() { return "reward_core_siren"; }
    static std::string PlacementRewardQuestPoints() { return "reward_quests_points"; }
    static std::string PlacementRewardBuyHardmode() { return "reward_buy_hardmode"; }
    static std::string PlacementRewardBuyMonthly() { return "reward_buy_monthly"; }
    static std::string PlacementInterBeforeVictory() { return "inter_before_victory"; }
    static std::string PlacementInterVictory() { return "inter_victory"; }
    static std::string PlacementInterRestart() { return "inter_restart"; }
    static std::string PlacementInterRetry() { return "inter_retry"; }
    static std::string PlacementInterRevive() { return "inter_revive"; }
    static std::string PlacementInterGasTruck() { return "inter_gastruck"; }
    static std::string PlacementInterAmbulance() { return "inter_ambulance"; }
    static std::string PlacementInterFireTruck() { return "inter_firetruck"; }
    static std::string PlacementInterLive() { return "inter_live"; }
    static std::string PlacementInterMap() { return "inter_map"; }
    static std::string PlacementInterBackground() { return "inter_background"; }
    static std::string PlacementAudioGameplay() { return "audio_gameplay"; }
};

class AnalyticsManagerExtension {
public:
    // The money type's analytics name: its member name in lower case ("sirens", "season").
    static std::string ExtAnalytics(MoneyType type);
    // The level type's analytics word: "main", "monthly", "hard", "super_hard"; empty for any
    // other value. It is also each level's analytics identity.
    static std::string ExtAnalytics(LevelType type);
    static std::string ExtAnalytics(ShopOpenSource source);
    static std::string ExtAnalytics(ShopOpenTrigger trigger);
};
