/*
 * Declares the game's event vocabulary and the static senders that put it on the analytics bus. A
 * sender hands a name and its values to `Send`, `SendWith` or `SendCustom`, which find the running
 * manager and the loaded user first, so gameplay and interface code can call it without holding a
 * manager. The instance side overrides the profile callbacks, keeps the statistics of the level in
 * play and stores a removal for each handler it subscribes. The small classes at the end supply
 * the ad placement keys and turn enum values into the words that the events carry.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Profile/Settings/BoostType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Analytics/AnalyticsManager.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Events/EventHandle.h"

// Incomplete types are enough for this header, which uses the profile sections and elements by
// pointer or reference at most. A source that reads their members, for instance in a `SendWith`
// callable, needs the full header.
class ProfileLevel;

class ElementLuckyBox;
class LevelManager;
class ProfileBank;
class ProfileDaily;
class ProfileLeaderboard;
class ProfileStatistics;

// The game's analytics manager: the game's own events and user properties on the analytics bus.
// Every sender is one short static function: it names its event and its values, and `Send`
// (or `SendWith` when it needs a profile section, `SendCustom` for named properties) does the
// rest. An event the bus has no asset for is dropped there with its warning.
class AnalyticsManager : public Quorvik::Engine::AnalyticsManager {
public:
    // Event names.
    static constexpr const char* EventGameLaunch = "game_launch";
    // These are pointers to string literals, which live as long as the program, so a sender can
    // pass them on as `const char*` with no question of ownership.
    static constexpr const char* EventRateUs = "rate_us";
    static constexpr const char* GuiPopupRateUsShow = "gui_popup_rate_us_show";
    static constexpr const char* GuiPopupRateUsClose = "gui_popup_rate_us_close";
    // The text sent can differ from the identifier: this one says "doubled", which the constant's
    // name does not. Look up an event in the analytics by its text.
    static constexpr const char* EventVictoryReward = "victory_reward_doubled";
    static constexpr const char* EventFortuneWheel = "fortune_wheel";
    // The event for the wheel itself is "fortune_wheel", but its popup pair says just "wheel", so
    // a filter on "fortune_wheel" catches neither show nor close.
    static constexpr const char* GuiPopupFortuneWheelShow = "gui_popup_wheel_show";
    static constexpr const char* GuiPopupFortuneWheelClose = "gui_popup_wheel_close";
    static constexpr const char* EventBoostSpeed = "boost_speed";
    static constexpr const char* EventBoostSeasonReward = "boost_season_reward";
    static constexpr const char* GuiPopupBoostShow = "gui_popup_boost_show";
    static constexpr const char* GuiPopupBoostClose = "gui_popup_boost_close";
    static constexpr const char* EventMonthlyChallengePlay = "monthly_challenge_play";
    static constexpr const char* GuiPopupMonthlyShow = "gui_popup_monthly_show";
    static constexpr const char* GuiPopupMonthlyClose = "gui_popup_monthly_close";
    static constexpr const char* EventRaceChallenge = "race_challenge";
    static constexpr const char* GuiPopupRaceShow = "gui_popup_race_show";
    static constexpr const char* GuiPopupRaceClose = "gui_popup_race_close";
    static constexpr const char* GuiPopupNoAdsShow = "gui_popup_no_ads_show";
    static constexpr const char* GuiPopupNoAdsClose = "gui_popup_no_ads_close";
    static constexpr const char* GuiPopupStarterShow = "gui_popup_starter_show";
    static constexpr const char* GuiPopupStarterClose = "gui_popup_starter_close";
    static constexpr const char* EventShopGift = "shop_gift";
    static constexpr const char* GuiGarageOpen = "gui_garage_open";
    static constexpr const char* EventGarageBuy = "garage_buy";
    static constexpr const char* EventGarageEquip = "garage_equip";
    static constexpr const char* EventSeasonReward = "season_reward";
    static constexpr const char* EventBonusActivate = "bonus_activate";
    static constexpr const char* EventTaskGift = "task_gift";
    static constexpr const char* GuiPopupDailyGift = "gui_popup_daily_gift";
    static constexpr const char* EventAdsNotShown = "monetization_ad_not_shown";
    static constexpr const char* EventLeaderboardReward = "leaderboard_reward";
    // The identifiers of this group start with the verb and the texts end with it, so the five
    // events share the prefix "player_profile_".
    static constexpr const char* OpenPlayerProfile = "player_profile_open";
    static constexpr const char* SharePlayerProfile = "player_profile_share";
    static constexpr const char* ClosePlayerProfile = "player_profile_close";
    static constexpr const char* EditPlayerProfileName = "player_profile_name_edit";
    static constexpr const char* EditPlayerAvatar = "player_profile_avatar_edit";
    static constexpr const char* DefeatPopupResult = "defeat_popup_result";
    static constexpr const char* EventLuckyBoxResult = "lucky_box_result";
    static constexpr const char* ProgressLevelStart = "progress_start";
    static constexpr const char* ProgressLevelFinish = "progress_finish";
    static constexpr const char* ProgressLevelStats = "progress_stats";
    static constexpr const char* EventMonetizationRevenue = "monetization_revenue";
    static constexpr const char* EventAdsError = "monetization_ad_error";
    static constexpr const char* EventCurrencyGain = "currency_gain";
    static constexpr const char* EventCurrencySpend = "currency_spend";
    static constexpr const char* EventLeaderboardOpen = "leaderboard_open";
    static constexpr const char* EventLeaderboardClose = "leaderboard_close";
    static constexpr const char* EventDailyGift = "daily_gift";
    static constexpr const char* GuiButtonCoreRestart = "gui_core_button_restart";
    static constexpr const char* GuiButtonCoreLobby = "gui_core_button_lobby";

    // Value words.
    static constexpr const char* EventVictoryRewardTicket = "ticket";
    // Several families below repeat the same text, such as "ads", "free" and "ticket". Each event
    // has its own constant, so changing the word for one leaves the others as they are.
    static constexpr const char* EventVictoryRewardAds = "ads";
    static constexpr const char* EventVictoryRewardSkip = "skip";
    static constexpr const char* EventFortuneWheelFree = "free";
    static constexpr const char* EventFortuneWheelTicket = "ticket";
    static constexpr const char* EventFortuneWheelAds = "ads";
    static constexpr const char* EventMonthlyChallengePlayFree = "free";
    static constexpr const char* EventMonthlyChallengePlayPaid = "paid";
    static constexpr const char* EventMonthlyChallengePlayAds = "ads";
    static constexpr const char* EventRaceChallengeCoins = "coins";
    static constexpr const char* EventRaceChallengeReward = "rewarded";
    // The hint is "bulb" here, in the singular, "bulbs" as a money word and "hints" as a user
    // property. A query that joins the three has to map them.
    static constexpr const char* EventBonusActivateHint = "bulb";
    static constexpr const char* EventBonusActivateSiren = "siren";
    static constexpr const char* DefeatPopupReasonPedestrian = "pedestrian";
    static constexpr const char* DefeatPopupReasonLives = "not_enough_lives";
    static constexpr const char* DefeatPopupReasonMoves = "not_enough_moves";
    // This reason is spelled "gas_truck", while the matching currency source is "defeat_gastruck"
    // and the ad placements use "gastruck". The fire truck differs in the same way.
    static constexpr const char* DefeatPopupReasonGasTruck = "gas_truck";
    static constexpr const char* DefeatPopupReasonAmbulance = "ambulance";
    static constexpr const char* DefeatPopupReasonFireTruck = "fire_truck";
    static constexpr const char* DefeatPopupResultRetry = "retry";
    static constexpr const char* DefeatPopupResultCoins = "coins";
    // Plural here, whereas the victory reward and the wheel report "ticket".
    static constexpr const char* DefeatPopupResultTickets = "tickets";
    static constexpr const char* DefeatPopupResultAds = "ads";
    static constexpr const char* ProgressLevelFinishSuccess = "success";
    static constexpr const char* ProgressLevelFinishFail = "fail";
    static constexpr const char* EventLuckyBoxResultCollected = "collected";
    static constexpr const char* EventLuckyBoxResultMissed = "missed";
    static constexpr const char* EventLuckyBoxResultFailed = "failed";
    static constexpr const char* EventLuckyBoxResultExpired = "expired";
    // The lobby is reported as "map". The four words after it are the same ones that
    // `ExtAnalytics` gives for a level type.
    static constexpr const char* ProgressTypeLobby = "map";
    static constexpr const char* ProgressTypeMain = "main";
    static constexpr const char* ProgressTypeMonthly = "monthly";
    static constexpr const char* ProgressTypeHard = "hard";
    static constexpr const char* ProgressTypeSuperHard = "super_hard";

    // User-property keys.
    static constexpr const char* UserCoins = "coins";
    // User properties are a separate set of names from event values, so "coins" as a key here does
    // not clash with "coins" as a defeat result or race source.
    static constexpr const char* UserTickets = "tickets";
    static constexpr const char* UserSirens = "sirens";
    static constexpr const char* UserHints = "hints";
    static constexpr const char* UserLevelsProgress = "levelsProgress";
    static constexpr const char* UserLevelsHard = "levelsHard";
    static constexpr const char* UserLevelsSuperHard = "levelsSuperHard";
    static constexpr const char* UserLevelsChallenge = "levelsChallenge";
    // The longer keys of this group are in camel case, unlike the snake case of the event names,
    // and have to be matched exactly.
    static constexpr const char* UserRaces = "joinRaces";

    // Currency source texts: where the bank's moneys come from and go to.
    static std::string EventSpendTicketsPlacement(const std::string& placement) { return "ticket_" + placement; }
    // Each defeat cause has a source of its own, so the currency spent on continuing can be split
    // by what ended the level.
    static std::string EventSpendDefeatMoves() { return "defeat_moves"; }
    static std::string EventSpendDefeatLives() { return "defeat_lives"; }
    static std::string EventSpendDefeatPedestrian() { return "defeat_pedestrian"; }
    static std::string EventSpendDefeatGasTruck() { return "defeat_gastruck"; }
    static std::string EventSpendDefeatAmbulance() { return "defeat_ambulance"; }
    static std::string EventSpendDefeatFireTruck() { return "defeat_firetruck"; }
    static std::string EventSpendRaceEnterBuy() { return "race_entrance"; }
    static std::string EventSpendCoreBonus() { return "core_bonus"; }
    static std::string EventSpendMonthlyLevel() { return "monthly_level"; }
    static std::string EventSpendHardmodeLevel() { return "hardmode_level"; }
    // The same text as `EventGainShopConversion`. It does not say which way the money went, so the
    // direction has to be read from the event that carries it.
    static std::string EventSpendShopConversion() { return "shop_conversion"; }
    // The vehicle is appended as it comes, with no check: "bus" gives "garage_open_bus", and an
    // empty name leaves the bare prefix "garage_open_".
    static std::string EventSpendGarageOpenVehicle(const std::string& vehicle) { return "garage_open_" + vehicle; }
    static std::string EventGainGiftProgress() { return "gift_progress"; }
    static std::string EventGainGiftDaily() { return "gift_daily"; }
    static std::string EventGainGiftDailyCumulative() { return "gift_daily_cumulative"; }
    static std::string EventGainSeasonReward() { return "season_reward"; }
    static std::string EventGainSeasonVictory() { return "season_victory"; }
    static std::string EventGainQuestsGift() { return "quests_gift"; }
    static std::string EventGainMonthlyProgressGift() { return "monthly_progress_gift"; }
    static std::string EventGainLeaderboardReward() { return "leaderboard_reward"; }
    static std::string EventGainRaceReward() { return "race_reward"; }
    static std::string EventGainFortuneWheel() { return "fortune_wheel"; }
    static std::string EventGainGiftShop() { return "gift_shop"; }
    static std::string EventGainShopPurchase() { return "shop_purchase"; }
    static std::string EventGainShopConversion() { return "shop_conversion"; }
    // The gain names the bonus type after the prefix, while `EventSpendCoreBonus` is the plain
    // "core_bonus" for whatever was bought.
    static std::string EventGainCoreBonus(const std::string& type) { return "core_bonus_" + type; }
    // Meant to be joined with a level type word: "hard" gives "victory_hard" and "super_hard"
    // gives "victory_super_hard".
    static std::string EventGainVictory(const std::string& levelType) { return "victory_" + levelType; }
    static std::string EventGainVictoryMultipliedTickets() { return "victory_multiplied_tickets"; }
    static std::string EventGainVictoryMultipliedAds() { return "victory_multiplied_ads"; }
    // Just the two hardmode types have a text of their own. Any other type falls through to
    // "hardmode_progress", whose words are in the reverse order, so it can be told apart from
    // "progress_hardmode" in the data.
    static std::string EventGainHardmodeProgress(LevelType type) {
        return type == LevelType::HardmodeBasic   ? "progress_hardmode"
               : type == LevelType::HardmodeSuper ? "progress_hardmode_super"
                                                  : "hardmode_progress";
    }

    // Senders of the screens, popups, store items and board elements. Each sends nothing
    // without a running manager, the bus or a loaded profile.
    static void LogEvent(const std::string& name);
    static void PopupRateUsShow();
    static void PopupRateUsClose();
    static void PopupFortuneWheelShow();
    static void PopupFortuneWheelClose();
    static void PopupBoostSpeedShow();
    static void PopupBoostSpeedClose();
    static void PopupMonthlyChallengeShow();
    static void PopupMonthlyChallengeClose();
    static void PopupRaceChallengeShow();
    static void PopupRaceChallengeClose();
    static void PopupNoAdsShow();
    static void PopupNoAdsClose();
    static void PopupStarterShow();
    static void PopupStarterClose();
    static void GarageOpen();
    static void BoostSpeed();
    static void BoostSeasonReward();
    static void LogPlayerProfileOpenManual();
    static void LogPlayerProfileShare();
    static void LogPlayerProfileClose();
    // Unix seconds, unlike every other event: the session count and the launch times.
    static void GameLaunch();
    static void RateUs(int32_t count);
    // Nothing in the parameter's type limits `source` to the value words above, so a misspelled
    // string compiles and would travel as a new value. Pass the constants of the matching event.
    static void ButtonVictoryReward(const std::string& source);
    static void FortuneWheel(const std::string& source);
    static void RaceChallenge(const std::string& source);
    static void ShopGift(const std::string& source);
    static void GarageBuy(const std::string& source);
    static void GarageEquip(const std::string& source);
    // The number comes first and the type second, the reverse of the order in which the two are
    // usually spoken of, and the type is again free text.
    static void MonthlyChallengePlay(int32_t number, const std::string& type);
    static void SeasonReward(int32_t number);
    static void TaskGift(int32_t number);
    static void PopupDailyGift(int32_t number);
    // Nothing for a blank category (the level's track name).
    static void BonusActivate(int32_t level, const std::string& info, const std::string& category, int32_t stage,
                              const std::string& type);
    // Where the player is: the current level, else the main track's count on the map; one less
    // after the victory interstitial, which runs once the number has advanced.
    static void AdNotShown(Quorvik::Engine::AdvertisementConst::AdFormat adFormat, const std::string& adType,
                           const std::string& placement);
    // One event per non-empty money of the reward, or one "car" event for a vehicle.
    static void LeaderboardReward(LeagueType type, bool car, const Quorvik::Engine::CostValue& moneys);
    static void LogPlayerNameEdit(bool isNameChanged);
    static void LogPlayerAvatarEdit(bool isAvatarChanged, const std::string& avatarId);
    // The level is a reference, so the caller must have one at hand before calling. Reason and
    // result are both strings side by side, and swapping them compiles: a `DefeatPopupReason` word
    // goes first, a `DefeatPopupResult` word second.
    static void LogDefeatResult(const ProfileLevel& level, const std::string& reason, const std::string& result);
    // Takes the level and the box by reference, so both must still exist when the call is made,
    // even when the result is that the box was missed or has expired.
    static void LuckyBoxResult(const ProfileLevel& level, const std::string& result, const ElementLuckyBox& luckyBox);
    // Named events: their property names travel with the values.
    static void ShopOpen(const ShopOpenEventData& eventData);
    // Takes the same record as `ShopOpen`, so a purchase can be tied to the opening of the shop it
    // came from. Keep that record until the purchase has succeeded or failed.
    static void ShopPurchase(const std::string& productKey, bool success, float price,
                             const ShopOpenEventData& openEventData);
    static void NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration);

    // Whole seconds, halves to the even neighbour.
    static int32_t Rounded(float seconds);

    // The per-level move record: a move's number ("{0:N0}") and time ("{0:F3}").
    struct LevelMove {
        // Both values are kept as text, so they appear as quoted strings in the JSON. The field
        // names are also the JSON keys, and renaming one here without the other would split the
        // two.
        std::string move_number;
        std::string time_spent;
    };
    // Static, though the moves are stored in a member, so a call has an effect just when there is
    // a manager to hold them.
    static void UpdateMovesData(int32_t number, float time);
    // {"moves":[{"move_number":…,"time_spent":…},…]}; empty without the manager or a level.
    static std::string JsonLevelMovesData();
    // stageIndex + 1 for a level, else 1.
    static int32_t GetStageNumber(const Quorvik::Engine::IProfileProgress* progress);

    // `override` on these callbacks makes the compiler compare them with the base class. If a
    // signature changes there, the build stops here instead of the callback silently no longer
    // being reached.
    bool AnalyticsUser(Profile* user) override;
    void ProfileManager_OnDidProgressUser(Profile* user) override;
    void Progress_ProfileManager_OnWillPlayUser(Profile* user) override;
    void Progress_ProfileManager_OnDidPlayUser(Profile* user) override;
    void Progress_ProfileManager_OnWillRestartUser(Profile* user) override;
    void Progress_ProfileManager_OnDidRestartUser(Profile* user) override;
    void Progress_ProfileManager_OnWillProgressUser(Profile* user) override;

protected:
    using Values = std::vector<Quorvik::Engine::EventActionAsset::Value>;
    // The path of every positional sender: the running manager, a loaded user, the user's
    // online seconds as the time, then the bus.
    static void Send(const char* name, Values values = {});
    // As `Send`, once the profile also holds section T, from which `values` builds the values.
    template <typename T, typename F>
    static void SendWith(const char* name, F values);
    // As `Send`, with named properties.
    static void SendCustom(const char* name, std::vector<Quorvik::Engine::EventProperty> properties);
    // The leading `::` picks the game's class over the engine base of the same name. The result
    // can be null, and `SendWith` tests it before use.
    static ::AnalyticsManager* Running();

    void StartManager() override;
    void StopManager() override;

public:
    ~AnalyticsManager() override;

private:
    // Each subscription's removal, run at stop and at destruction.
    template <typename E, typename F>
    void Subscribe(E& event, F handler) {
        // The handler is moved into the event, and the handle that comes back is what identifies
        // it for removal, so it must not be dropped.
        auto handle = event.Add(std::move(handler));
        // The event is captured by reference and the handle by copy. The event therefore has to
        // outlive the subscription, because the stored closure reaches back into it when it runs.
        // Do not subscribe through here to a short-lived event.
        unsubscribe.push_back([&event, handle] { event.Remove(handle); });
    }
    // Reached both when the manager stops and when it is destroyed, so a run that finds nothing
    // left to remove is an ordinary case.
    void Unsubscribe();
    std::vector<std::function<void()>> unsubscribe;
    // These two belong to the class and are set once with the program's statics, not at each
    // start. They are not in an instance's `unsubscribe` list, so stopping a manager does not
    // remove them.
    static const Vantor::EventHandle luckyBoxExpired;
    static const Vantor::EventHandle noAdsGranted;

    void ProgressStart(Profile* user);
    void ProgressFinish(bool restart);
    void LevelStats();
    void ButtonCore(const char* name);
    void LuckyBoxCheck(bool restart);
    void LeaderboardOpen(ProfileLeaderboard* section, LeagueType league);
    // Carries the place as well as the section and league that the open event has.
    void LeaderboardClose(ProfileLeaderboard* section, LeagueType league, int32_t place);
    void Revenue(const Quorvik::Engine::AdvertisementConst::RevenueInfo& revenue);
    void AdError(const Quorvik::Engine::AdvertisementConst::ErrorInfo& info);
    // The event name is a parameter, so a gain and a spend can share one body. The source text has
    // to be chosen to match the direction.
    void Currency(const char* name, const Quorvik::Engine::CostValue& cost, const std::string& source, bool bankOnly);
    // Where the player is, for the ad events: number, category and stage.
    struct Place {
        // These defaults describe a player outside any level: number 0, a blank category and stage
        // 1, the same stage that `GetStageNumber` gives without a level.
        int32_t number = 0;
        std::string category;
        int32_t stage = 1;
    };
    // The placement is needed because it changes the number. After a victory the level number may
    // already be 12 when the interstitial runs, and the ad belongs to level 11.
    static Place Where(ProfileStatistics& statistics, const std::string& placement);

    bool skipFinish = false;
    // The level statistics start switched off and at zero in a new manager. They are held per
    // instance, so they do not pass from one manager to the next.
    bool enableStat = false;
    float timeStat = 0.0f;
    int32_t movesStat = 0;
    // A null pointer means that no record has been started, which is different from a started
    // record with no moves in it. Test the pointer before adding or reading.
    std::unique_ptr<std::vector<LevelMove>> movesData;
};

// The body is in the header because each calling source instantiates it with its own section and
// callable. `values` takes the section and returns the event's values; it is not called at all
// when the checks fail, so it may rely on the section being there.
template <typename T, typename F>
void AnalyticsManager::SendWith(const char* name, F values) {
    ::AnalyticsManager* manager = Running();
    // Both pointers are filled in by `AnalyticsReady`. The type of `section` is what tells that
    // call which part of the profile is wanted.
    Profile* user = nullptr;
    T* section = nullptr;
    // The order matters: the null test on the manager short-circuits before the call through it.
    // Past this line the section is dereferenced without another test, so a true answer has to
    // mean that it was found.
    if (manager == nullptr || !manager->AnalyticsReady(user, section)) return;
    // The event is stamped with the user's online seconds, not the clock. The values are built at
    // this moment from the live section, so call the sender before changing the state that it
    // should report.
    Quorvik::Engine::EventGlobal::SendAction({name, OnlineSeconds(user)}, values(*section));
}

// The placement keys of the game's ads.
class AnalyticsSettings {
public:
    // The keys written out here start with the kind of ad: "reward_", "inter_" or "audio_". They
    // are identifiers shared with the ad side, so a change has to be made in both places.
    static std::string PlacementRewardDefeat() { return "reward_defeat"; }
    static std::string PlacementRewardFail() { return "reward_fail"; }
    static std::string PlacementRewardGasTruck() { return "reward_gastruck"; }
    static std::string PlacementRewardAmbulance() { return "reward_ambulance"; }
    static std::string PlacementRewardFireTruck() { return "reward_firetruck"; }
    // The key leaves out "defeat", and its interstitial counterpart further down is the singular
    // "inter_live".
    static std::string PlacementRewardDefeatLives() { return "reward_lives"; }
    static std::string PlacementRewardVictory() { return "reward_victory"; }
    static std::string PlacementRewardRace() { return "reward_race"; }
    static std::string PlacementRewardWheel() { return "reward_wheel"; }
    static std::string PlacementRewardLuckyBoxMultiply() { return "reward_lucky_box_multiply"; }
    static std::string PlacementRewardStoreGift() { return "reward_store_gift"; }
    // The one placement that depends on an argument, with a key chosen by the boost.
    static std::string PlacementRewardProposalBoost(BoostType type);
    // When the reward is paid for with a ticket, `EventSpendTicketsPlacement` puts its prefix
    // before a placement: this key would become "ticket_reward_core_hint".
    static std::string PlacementRewardCoreHint() { return "reward_core_hint"; }
    static std::string PlacementRewardCoreSiren() { return "reward_core_siren"; }
    static std::string PlacementRewardQuestPoints() { return "reward_quests_points"; }
    static std::string PlacementRewardBuyHardmode() { return "reward_buy_hardmode"; }
    static std::string PlacementRewardBuyMonthly() { return "reward_buy_monthly"; }
    static std::string PlacementInterBeforeVictory() { return "inter_before_victory"; }
    static std::string PlacementInterVictory() { return "inter_victory"; }
    // Restart and retry are separate placements, so their impressions are counted apart.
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
    // The ad unit type name, as the events report it.
    static std::string TypeAnalytics(const std::string& type) { return type; }
};

// The argument's type picks the overload. One league gives its own word, while two leagues are
// compared and give the direction of the move.
class AnalyticsManagerExtension {
public:
    // The words that go into the events; any value without one gives the text in brackets.
    static std::string ExtAnalytics(Quorvik::Engine::AdvertisementConst::AdFormat format);  // ""
    static std::string ExtAnalytics(LeagueType type);                                      // ""
    // An unmapped money gives an empty text, not "unknown" as the shop overloads do, so a caller
    // has to be ready for a blank word.
    static std::string ExtAnalytics(MoneyType type);  // Hints "bulbs", Vehicle "car"; ""
    static std::string ExtAnalytics(ShopOpenSource source);                             // "unknown"
    static std::string ExtAnalytics(ShopOpenTrigger trigger);                           // "unknown"
    // Because the fallback is a real reason, an unmapped error is counted together with true cases
    // of no fill.
    static std::string ExtAnalytics(Quorvik::Engine::AdvertisementConst::ErrorReason reason);  // "no_fill"
    // "main", "monthly", "hard", "super_hard" (""): also each level's analytics identity.
    static std::string ExtAnalytics(LevelType type);
    // "promotion" when before < after, "relegation" when after < before, else "stayed".
    static std::string ExtAnalytics(LeagueType before, LeagueType after);
};

class BoolExtension {
public:
    static int32_t ToInt(bool value) { return value ? 1 : 0; }
};
