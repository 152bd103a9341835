#include "Assets/Scripts/Analytics/AnalyticsManager.h"

#include <cmath>

#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Vantor/Frame/Time.h"

using Quorvik::Engine::AdvertisementConst;
using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::EnumUtils;
using Quorvik::Engine::EventGlobal;
using Quorvik::Engine::EventProperty;
using Quorvik::Engine::GameLauncher;

namespace {

EventProperty TextField(const std::string& name, const std::string& value) { return EventProperty(std::pair{name, value}); }
EventProperty IntField(const std::string& name, int32_t value) { return EventProperty(std::pair{name, value}); }
EventProperty FloatField(const std::string& name, float value) { return EventProperty(std::pair{name, value}); }

}  // namespace

// The sending path.

::AnalyticsManager* AnalyticsManager::Running() {
    ::AnalyticsManager* manager = nullptr;
    return GameLauncher::Manager(manager) ? manager : nullptr;
}

void AnalyticsManager::Send(const char* name, Values values) {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    EventGlobal::SendAction({name, OnlineSeconds(user)}, values);
}

void AnalyticsManager::SendCustom(const char* name, std::vector<EventProperty> properties) {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    EventGlobal::SendActionCustom(name, OnlineSeconds(user), std::move(properties));
}

int32_t AnalyticsManager::Rounded(float seconds) { return static_cast<int32_t>(std::nearbyint(seconds)); }

// Events without values.

void AnalyticsManager::LogEvent(const std::string& name) {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(&user)) return;
    EventGlobal::SendAction({name, OnlineSeconds(user)}, {});
}
void AnalyticsManager::PopupRateUsShow() { Send(GuiPopupRateUsShow); }
void AnalyticsManager::PopupRateUsClose() { Send(GuiPopupRateUsClose); }
void AnalyticsManager::PopupFortuneWheelShow() { Send(GuiPopupFortuneWheelShow); }
void AnalyticsManager::PopupFortuneWheelClose() { Send(GuiPopupFortuneWheelClose); }
void AnalyticsManager::PopupBoostSpeedShow() { Send(GuiPopupBoostShow); }
void AnalyticsManager::PopupBoostSpeedClose() { Send(GuiPopupBoostClose); }
void AnalyticsManager::PopupMonthlyChallengeShow() { Send(GuiPopupMonthlyShow); }
void AnalyticsManager::PopupMonthlyChallengeClose() { Send(GuiPopupMonthlyClose); }
void AnalyticsManager::PopupRaceChallengeShow() { Send(GuiPopupRaceShow); }
void AnalyticsManager::PopupRaceChallengeClose() { Send(GuiPopupRaceClose); }
void AnalyticsManager::PopupNoAdsShow() { Send(GuiPopupNoAdsShow); }
void AnalyticsManager::PopupNoAdsClose() { Send(GuiPopupNoAdsClose); }
void AnalyticsManager::PopupStarterShow() { Send(GuiPopupStarterShow); }
void AnalyticsManager::PopupStarterClose() { Send(GuiPopupStarterClose); }
void AnalyticsManager::GarageOpen() { Send(GuiGarageOpen); }
void AnalyticsManager::BoostSpeed() { Send(EventBoostSpeed); }
void AnalyticsManager::BoostSeasonReward() { Send(EventBoostSeasonReward); }
void AnalyticsManager::LogPlayerProfileOpenManual() { LogEvent(OpenPlayerProfile); }
void AnalyticsManager::LogPlayerProfileShare() { LogEvent(SharePlayerProfile); }
void AnalyticsManager::LogPlayerProfileClose() { LogEvent(ClosePlayerProfile); }

// Positional events with values.

void AnalyticsManager::GameLaunch() {
    ::AnalyticsManager* manager = Running();
    Profile* user = nullptr;
    ProfileStatistics* statistics = nullptr;
    if (manager == nullptr || !manager->AnalyticsReady(user, statistics)) return;
    using Quorvik::Engine::GUILauncher;
    using Quorvik::Engine::LogoLauncher;
    EventGlobal::SendAction({EventGameLaunch, DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow())},
                            {static_cast<int64_t>(statistics->CountSessions()), Vantor::Time::realtimeSinceStartup(),
                             LogoLauncher::TimeGame(), GameLauncher::TimeAwake(), GameLauncher::TimeLaunch(),
                             LogoLauncher::TimeGui(), GUILauncher::TimeAwake(), GUILauncher::TimeLaunch()});
}

void AnalyticsManager::RateUs(int32_t count) { Send(EventRateUs, {count}); }
void AnalyticsManager::ButtonVictoryReward(const std::string& source) { Send(EventVictoryReward, {source}); }
void AnalyticsManager::FortuneWheel(const std::string& source) { Send(EventFortuneWheel, {source}); }
void AnalyticsManager::RaceChallenge(const std::string& source) { Send(EventRaceChallenge, {source}); }
void AnalyticsManager::ShopGift(const std::string& source) { Send(EventShopGift, {source}); }
void AnalyticsManager::GarageBuy(const std::string& source) { Send(EventGarageBuy, {source}); }
void AnalyticsManager::GarageEquip(const std::string& source) { Send(EventGarageEquip, {source}); }
void AnalyticsManager::MonthlyChallengePlay(int32_t number, const std::string& type) {
    Send(EventMonthlyChallengePlay, {number, type});
}
void AnalyticsManager::SeasonReward(int32_t number) { Send(EventSeasonReward, {number}); }
void AnalyticsManager::TaskGift(int32_t number) { Send(EventTaskGift, {number}); }
void AnalyticsManager::PopupDailyGift(int32_t number) { Send(GuiPopupDailyGift, {number}); }

void AnalyticsManager::BonusActivate(int32_t level, const std::string& info, const std::string& category, int32_t stage,
                                     const std::string& type) {
    if (Quorvik::Engine::StringExtension::ExtIsBlank(category)) return;
    Send(EventBonusActivate, {std::to_string(level), info, category, stage, type});
}

void AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat adFormat, const std::string& adType,
                                  const std::string& placement) {
    SendWith<ProfileStatistics>(EventAdsNotShown, [&](ProfileStatistics& statistics) -> Values {
        int32_t number = statistics.Number();
        std::string category = statistics.Category();
        Quorvik::Engine::IProfileProgress* progress = nullptr;
        if (Running()->AnalyticsProgress(progress)) {
            number = progress->Number();
            if (!Quorvik::Engine::StringExtension::ExtIsBlank(progress->Category())) category = progress->Category();
        }
        if (placement == AnalyticsSettings::PlacementInterVictory()) --number;
        return {number, category, AnalyticsManagerExtension::ExtAnalytics(adFormat),
                AnalyticsSettings::TypeAnalytics(adType), placement};
    });
}

void AnalyticsManager::LeaderboardReward(LeagueType type, bool car, const Quorvik::Engine::CostValue& moneys) {
    const std::string league = AnalyticsManagerExtension::ExtAnalytics(type);
    if (car) return Send(EventLeaderboardReward, {league, "car", 1});
    for (const auto& money : moneys.Values())
        if (!money.IsEmpty())
            Send(EventLeaderboardReward,
                 {league, AnalyticsManagerExtension::ExtAnalytics(money.Type<MoneyType>()), money.Precision()});
}

void AnalyticsManager::LogPlayerNameEdit(bool isNameChanged) { Send(EditPlayerProfileName, {BoolExtension::ToInt(isNameChanged)}); }
void AnalyticsManager::LogPlayerAvatarEdit(bool isAvatarChanged, const std::string& avatarId) {
    Send(EditPlayerAvatar, {BoolExtension::ToInt(isAvatarChanged), avatarId});
}

void AnalyticsManager::LogDefeatResult(const ProfileLevel& level, const std::string& reason, const std::string& result) {
    Send(DefeatPopupResult, {std::to_string(level.Number()), level.Info(), level.Identity(), reason, result});
}

void AnalyticsManager::LuckyBoxResult(const ProfileLevel& level, const std::string& result, const ElementLuckyBox& luckyBox) {
    Send(EventLuckyBoxResult, {std::to_string(level.Number()), level.Info(), level.levelName, Rounded(luckyBox.TimeMax()),
                               Rounded(luckyBox.TimeSpent()), luckyBox.CoinsCollected(), result});
}

// Named events.

void AnalyticsManager::ShopOpen(const ShopOpenEventData& eventData) {
    if (eventData.Source == ShopOpenSource::Unknown || eventData.Trigger == ShopOpenTrigger::Unknown)
        if (auto* log = Quorvik::Engine::Dev::Log())
            log->Error("AnalyticsManager", "Invalid ShopOpenEventData: source=" + EnumUtils::Name(eventData.Source) +
                                               ", trigger=" + EnumUtils::Name(eventData.Trigger));
    SendCustom("shop_open", {TextField("source", AnalyticsManagerExtension::ExtAnalytics(eventData.Source)),
                             TextField("trigger", AnalyticsManagerExtension::ExtAnalytics(eventData.Trigger))});
}

void AnalyticsManager::ShopPurchase(const std::string& productKey, bool success, float price,
                                    const ShopOpenEventData& openEventData) {
    SendCustom("shop_purchase", {TextField("source", AnalyticsManagerExtension::ExtAnalytics(openEventData.Source)),
                                 TextField("trigger", AnalyticsManagerExtension::ExtAnalytics(openEventData.Trigger)),
                                 TextField("product_key", productKey), TextField("status", success ? "success" : "fail"),
                                 FloatField("price_usd", price)});
}

void AnalyticsManager::NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration) {
    SendCustom("no_ads_granted", {TextField("duration_type", isLifetime ? "lifetime" : "fixed"), IntField("duration", duration),
                                  TextField("source_bundle_id", sourceBundleId), FloatField("price_usd", priceUsd)});
}

// Subscriptions.

AnalyticsManager::~AnalyticsManager() { Unsubscribe(); }

void AnalyticsManager::Unsubscribe() {
    for (auto& remove : unsubscribe) remove();
    unsubscribe.clear();
}

void AnalyticsManager::StartManager() {
    Quorvik::Engine::AnalyticsManager::StartManager();
    Unsubscribe();
    Subscribe(ProfileLeaderboard::OnBoardOpen,
              [this](ProfileLeaderboard* section, LeagueType league, int32_t) { LeaderboardOpen(section, league); });
    Subscribe(ProfileLeaderboard::OnBoardClose, [this](ProfileLeaderboard* section, LeagueType league, int32_t place) {
        LeaderboardClose(section, league, place);
    });
}

void AnalyticsManager::StopManager() {
    Quorvik::Engine::AnalyticsManager::StopManager();
    Unsubscribe();
}

void AnalyticsManager::LeaderboardOpen(ProfileLeaderboard*, LeagueType league) {
    Quorvik::Engine::IProfileProgress* progress = nullptr;
    if (!AnalyticsProgress(progress)) return;
    Profile* user = nullptr;
    ::ProfileManager* profiles = nullptr;
    if (GameLauncher::Manager(profiles)) profiles->TryUser(user);
    EventGlobal::SendAction({EventLeaderboardOpen, OnlineSeconds(user)},
                            {AnalyticsManagerExtension::ExtAnalytics(league), std::to_string(progress->Number())});
}

void AnalyticsManager::LeaderboardClose(ProfileLeaderboard* section, LeagueType league, int32_t place) {
    Profile* user = nullptr;
    if (!AnalyticsReady(&user)) return;
    const LeagueType current = section ? section->UserLeagueCurrent() : league;
    EventGlobal::SendAction({EventLeaderboardClose, OnlineSeconds(user)},
                            {AnalyticsManagerExtension::ExtAnalytics(league), place,
                             AnalyticsManagerExtension::ExtAnalytics(league, current)});
}

// Placements and words.

std::string AnalyticsSettings::PlacementRewardProposalBoost(BoostType type) {
    if (type == BoostType::CarSpeed) return "reward_boost_speed";
    if (type == BoostType::SeasonReward) return "reward_boost_season_reward";
    return "reward_boost_" + EnumUtils::Name(type);
}

std::string AnalyticsManagerExtension::ExtAnalytics(AdvertisementConst::AdFormat format) {
    switch (format) {
        case AdvertisementConst::AdFormat::Banner: return "banner";
        case AdvertisementConst::AdFormat::Interstitial: return "interstitial";
        case AdvertisementConst::AdFormat::Reward: return "reward";
        default: return {};
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(LeagueType type) {
    switch (type) {
        case LeagueType::Bronze: return "bronze";
        case LeagueType::Silver: return "silver";
        case LeagueType::Golden: return "golden";
        case LeagueType::Crystal: return "crystal";
        case LeagueType::Legend: return "legend";
    }
    return {};
}

std::string AnalyticsManagerExtension::ExtAnalytics(MoneyType type) {
    switch (type) {
        case MoneyType::Coins: return "coins";
        case MoneyType::Tickets: return "tickets";
        case MoneyType::Cups: return "cups";
        case MoneyType::Hints: return "bulbs";
        case MoneyType::Sirens: return "sirens";
        case MoneyType::Season: return "season";
        case MoneyType::Vehicle: return "car";
        default: return {};
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(ShopOpenSource source) {
    switch (source) {
        case ShopOpenSource::TopbarCurrencyButton: return "topbar_currency_button";
        case ShopOpenSource::MainMenuButton: return "main_menu_button";
        case ShopOpenSource::GarageVehicleClick: return "garage_vehicle_click";
        case ShopOpenSource::GarageVehiclePurchaseAttempt: return "garage_vehicle_purchase_attempt";
        case ShopOpenSource::RevivePurchaseAttempt: return "revive_purchase_attempt";
        case ShopOpenSource::HardLevelUnlockAttempt: return "hard_level_unlock_attempt";
        case ShopOpenSource::MonthlyChallengeAttempt: return "monthly_challenge_attempt";
        case ShopOpenSource::RaceBeginAttempt: return "race_begin_attempt";
        case ShopOpenSource::MeetVehiclePurchaseAttempt: return "meet_vehicle_purchase_attempt";
        default: return "unknown";
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(ShopOpenTrigger trigger) {
    switch (trigger) {
        case ShopOpenTrigger::UserAction: return "user_action";
        case ShopOpenTrigger::InsufficientCurrency: return "insufficient_currency";
        default: return "unknown";
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(AdvertisementConst::ErrorReason reason) {
    switch (reason) {
        case AdvertisementConst::ErrorReason::NotInitialized: return "not_initialized";
        case AdvertisementConst::ErrorReason::NoConnection: return "no_connection";
        case AdvertisementConst::ErrorReason::FailedToDisplay: return "failed_to_display";
        case AdvertisementConst::ErrorReason::FailedToLoad: return "failed_to_load";
        default: return "no_fill";
    }
}

std::string AnalyticsManagerExtension::ExtAnalytics(LevelType type) {
    switch (type) {
        case LevelType::Progress: return "main";
        case LevelType::Monthly: return "monthly";
        case LevelType::HardmodeBasic: return "hard";
        case LevelType::HardmodeSuper: return "super_hard";
    }
    return {};
}

std::string AnalyticsManagerExtension::ExtAnalytics(LeagueType before, LeagueType after) {
    if (before < after) return "promotion";
    if (after < before) return "relegation";
    return "stayed";
}
