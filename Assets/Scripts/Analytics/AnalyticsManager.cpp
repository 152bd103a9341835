#include "Assets/Scripts/Analytics/AnalyticsManager.h"

#include "Assets/Scripts/Features/ProfileLeaderboard.h"

#include <cctype>
#include <cmath>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Frame/Time.h"

using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::EventGlobal;
using Quorvik::Engine::EventProperty;
using Quorvik::Engine::GameLauncher;

namespace {
std::vector<::AnalyticsManager::NoAdsGrant>& Grants() {
    static std::vector<::AnalyticsManager::NoAdsGrant> grants;
    return grants;
}
std::vector<::AnalyticsManager::AdNotShownReport>& NotShownReports() {
    static std::vector<::AnalyticsManager::AdNotShownReport> reports;
    return reports;
}
std::vector<std::string>& DoubledSources() {
    static std::vector<std::string> sources;
    return sources;
}
std::vector<::AnalyticsManager::DefeatResult>& DefeatReports() {
    static std::vector<::AnalyticsManager::DefeatResult> reports;
    return reports;
}
std::vector<int32_t>& SeasonGoals() {
    static std::vector<int32_t> goals;
    return goals;
}
bool Ready() {
    ::AnalyticsManager* manager = nullptr;
    return GameLauncher::Manager(manager) && manager->AnalyticsReady();
}
std::vector<::AnalyticsManager::LuckyBoxReport>& LuckyBoxReports() {
    static std::vector<::AnalyticsManager::LuckyBoxReport> reports;
    return reports;
}

}  // namespace

void ::AnalyticsManager::LogDefeatResult(const ProfileLevel& level, const std::string& reason, const std::string& result) {
    DefeatReports().push_back({level.Number(), reason, result});
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendActionCustom("defeat_popup_result", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
                                  {EventProperty(std::pair<std::string, int32_t>("level", level.Number())),
                                   EventProperty(std::pair<std::string, std::string>("level_info", level.Info())),
                                   EventProperty(std::pair<std::string, std::string>("level_id", level.Identity())),
                                   EventProperty(std::pair<std::string, std::string>("reason", reason)),
                                   EventProperty(std::pair<std::string, std::string>("result", result))});
}

const std::vector<::AnalyticsManager::DefeatResult>& ::AnalyticsManager::DefeatResults() { return DefeatReports(); }

void ::AnalyticsManager::LeaderboardOpen(LeagueType league) {
    if (!Ready()) return;
    EventGlobal::SendActionCustom("leaderboard_open", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
                                  {EventProperty(std::pair<std::string, std::string>("league", Quorvik::Engine::EnumUtils::Name(league)))});
}

void ::AnalyticsManager::LeaderboardClose(LeagueType before, LeagueType after) {
    if (!Ready()) return;
    EventGlobal::SendActionCustom("leaderboard_close", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
                                  {EventProperty(std::pair<std::string, std::string>("league", Quorvik::Engine::EnumUtils::Name(before))),
                                   EventProperty(std::pair<std::string, std::string>("league_next", Quorvik::Engine::EnumUtils::Name(after)))});
}

void ::AnalyticsManager::StartManager() {
    Quorvik::Engine::AnalyticsManager::StartManager();
    boardOpenHandle = ProfileLeaderboard::OnBoardOpen.Add([](ProfileLeaderboard*, LeagueType league, int32_t) { LeaderboardOpen(league); });
    boardCloseHandle = ProfileLeaderboard::OnBoardClose.Add([](ProfileLeaderboard* section, LeagueType before, int32_t) {
        LeaderboardClose(before, section ? section->currentLeague : before);
    });
}

void ::AnalyticsManager::StopManager() {
    if (boardOpenHandle.Valid()) ProfileLeaderboard::OnBoardOpen.Remove(boardOpenHandle);
    if (boardCloseHandle.Valid()) ProfileLeaderboard::OnBoardClose.Remove(boardCloseHandle);
    boardOpenHandle = boardCloseHandle = {};
    Quorvik::Engine::AnalyticsManager::StopManager();
}

void ::AnalyticsManager::LeaderboardReward(LeagueType league, bool vehicle, const Quorvik::Engine::CostValue& reward) {
    if (!Ready()) return;
    const std::string name = Quorvik::Engine::EnumUtils::Name(league);
    auto send = [&name](const std::string& type, int32_t amount) {
        EventGlobal::SendActionCustom("leaderboard_reward", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
                                      {EventProperty(std::pair<std::string, std::string>("league", name)),
                                       EventProperty(std::pair<std::string, std::string>("type", type)),
                                       EventProperty(std::pair<std::string, int32_t>("amount", amount))});
    };
    if (vehicle) {
        send("vehicle", 1);
        return;
    }
    for (const auto& money : reward.Values())
        if (!money.IsEmpty()) send(AnalyticsManagerExtension::ExtAnalytics(money.Type<MoneyType>()), money.Precision());
}

void ::AnalyticsManager::SeasonReward(int32_t goal) {
    SeasonGoals().push_back(goal);
    if (!Ready()) return;
    EventGlobal::SendActionCustom("season_reward", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
                                  {EventProperty(std::pair<std::string, int32_t>("goal", goal))});
}

const std::vector<int32_t>& ::AnalyticsManager::SeasonRewards() { return SeasonGoals(); }
void ::AnalyticsManager::ClearSeasonRewards() { SeasonGoals().clear(); }
void ::AnalyticsManager::ClearDefeatResults() { DefeatReports().clear(); }

namespace {
std::vector<::AnalyticsManager::InterfaceEvent>& Interface() {
    static std::vector<::AnalyticsManager::InterfaceEvent> events;
    return events;
}
void SendInterface(const std::string& name, const std::string& value, std::vector<EventProperty> properties) {
    Interface().push_back({name, value});
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendActionCustom(name, DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()), std::move(properties));
}
}  // namespace

void ::AnalyticsManager::PopupRateUsShow() { SendInterface("gui_popup_rate_us_show", "", {}); }
void ::AnalyticsManager::PopupRateUsClose() { SendInterface("gui_popup_rate_us_close", "", {}); }
void ::AnalyticsManager::RateUs(int32_t count) {
    SendInterface("rate_us", std::to_string(count), {EventProperty(std::pair<std::string, int32_t>("value", count))});
}
void ::AnalyticsManager::ShopOpen(const ShopOpenEventData& data) {
    const std::string source = AnalyticsManagerExtension::ExtAnalytics(data.Source);
    const std::string trigger = AnalyticsManagerExtension::ExtAnalytics(data.Trigger);
    if (data.Source == ShopOpenSource::Unknown || data.Trigger == ShopOpenTrigger::Unknown)
        if (auto* log = Quorvik::Engine::Dev::Log())
            log->Error("AnalyticsManager", "Invalid shop_open: source=" + source + ", trigger=" + trigger);
    SendInterface("shop_open", source + "/" + trigger,
                  {EventProperty(std::pair<std::string, std::string>("source", source)),
                   EventProperty(std::pair<std::string, std::string>("trigger", trigger))});
}
void ::AnalyticsManager::ShopPurchase(const std::string& productKey, bool success, float price, const ShopOpenEventData& data) {
    const std::string status = success ? "success" : "fail";
    SendInterface("shop_purchase", productKey + " " + status,
                  {EventProperty(std::pair<std::string, std::string>("source", AnalyticsManagerExtension::ExtAnalytics(data.Source))),
                   EventProperty(std::pair<std::string, std::string>("trigger", AnalyticsManagerExtension::ExtAnalytics(data.Trigger))),
                   EventProperty(std::pair<std::string, std::string>("product_key", productKey)),
                   EventProperty(std::pair<std::string, std::string>("status", status)),
                   EventProperty(std::pair<std::string, float>("price_usd", price))});
}
void ::AnalyticsManager::ShopGift(const std::string& identifier) {
    SendInterface("shop_gift", identifier, {EventProperty(std::pair<std::string, std::string>("value", identifier))});
}
void ::AnalyticsManager::PopupStarterShow() { SendInterface("gui_popup_starter_show", "", {}); }
void ::AnalyticsManager::PopupStarterClose() { SendInterface("gui_popup_starter_close", "", {}); }
void ::AnalyticsManager::PopupNoAdsShow() { SendInterface("gui_popup_no_ads_show", "", {}); }
void ::AnalyticsManager::PopupNoAdsClose() { SendInterface("gui_popup_no_ads_close", "", {}); }
void ::AnalyticsManager::PopupBoostSpeedShow() { SendInterface("gui_popup_boost_show", "", {}); }
void ::AnalyticsManager::PopupBoostSpeedClose() { SendInterface("gui_popup_boost_close", "", {}); }
void ::AnalyticsManager::BoostSpeed() { SendInterface("boost_speed", "", {}); }
void ::AnalyticsManager::BoostSeasonReward() { SendInterface("boost_season_reward", "", {}); }
void ::AnalyticsManager::GarageOpen() { SendInterface("gui_garage_open", "", {}); }
void ::AnalyticsManager::GarageBuy(const std::string& name) {
    SendInterface("garage_buy", name, {EventProperty(std::pair<std::string, std::string>("name", name))});
}
void ::AnalyticsManager::GarageEquip(const std::string& name) {
    SendInterface("garage_equip", name, {EventProperty(std::pair<std::string, std::string>("name", name))});
}
void ::AnalyticsManager::PopupDailyGift(int32_t day) {
    SendInterface("gui_popup_daily_gift", std::to_string(day), {EventProperty(std::pair<std::string, int32_t>("value", day))});
}
void ::AnalyticsManager::PopupMonthlyChallengeShow() { SendInterface("gui_popup_monthly_show", "", {}); }
void ::AnalyticsManager::PopupMonthlyChallengeClose() { SendInterface("gui_popup_monthly_close", "", {}); }
void ::AnalyticsManager::MonthlyChallengePlay(int32_t number, const std::string& type) {
    SendInterface("monthly_challenge_play", std::to_string(number) + " " + type,
                  {EventProperty(std::pair<std::string, int32_t>("number", number)),
                   EventProperty(std::pair<std::string, std::string>("type", type))});
}
const std::vector<::AnalyticsManager::InterfaceEvent>& ::AnalyticsManager::InterfaceEvents() { return Interface(); }
void ::AnalyticsManager::ClearInterfaceEvents() { Interface().clear(); }

void ::AnalyticsManager::ButtonVictoryReward(const std::string& source) {
    DoubledSources().push_back(source);
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendActionCustom("victory_reward_doubled", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
                                  {EventProperty(std::pair<std::string, std::string>("source", source))});
}

const std::vector<std::string>& ::AnalyticsManager::VictoryRewardsDoubled() { return DoubledSources(); }
void ::AnalyticsManager::ClearVictoryRewardsDoubled() { DoubledSources().clear(); }

void ::AnalyticsManager::NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration) {
    Grants().push_back({sourceBundleId, priceUsd, isLifetime, duration});
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendActionCustom(
        "no_ads_granted", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
        {EventProperty(std::pair<std::string, std::string>("duration_type", isLifetime ? "lifetime" : "fixed")),
         EventProperty(std::pair<std::string, int32_t>("duration", duration)),
         EventProperty(std::pair<std::string, std::string>("source_bundle_id", sourceBundleId)),
         EventProperty(std::pair<std::string, float>("price_usd", priceUsd))});
}

const std::vector<::AnalyticsManager::NoAdsGrant>& ::AnalyticsManager::Granted() { return Grants(); }
void ::AnalyticsManager::ClearGranted() { Grants().clear(); }

void ::AnalyticsManager::AdNotShown(Quorvik::Engine::AdvertisementConst::AdFormat format, const std::string& unit,
                                    const std::string& placement) {
    NotShownReports().push_back({format, unit, placement});
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendActionCustom(
        "monetization_ad_not_shown", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
        {EventProperty(std::pair<std::string, std::string>("ad_format", Quorvik::Engine::EnumUtils::Name(format))),
         EventProperty(std::pair<std::string, std::string>("ad_unit", unit)),
         EventProperty(std::pair<std::string, std::string>("placement", placement))});
}

const std::vector<::AnalyticsManager::AdNotShownReport>& ::AnalyticsManager::NotShown() { return NotShownReports(); }
void ::AnalyticsManager::ClearNotShown() { NotShownReports().clear(); }

void ::AnalyticsManager::BonusActivate(int32_t level, const std::string& info, const std::string& category, int32_t stage,
                                       const std::string& type) {
    if (category.empty()) return;
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendAction({"bonus_activate", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow())},
                            {std::to_string(level), info, category, stage, type});
}

namespace {
int32_t launches = 0;
}  // namespace

void ::AnalyticsManager::GameLaunch() {
    ++launches;
    ::AnalyticsManager* manager = nullptr;
    ::ProfileManager* profiles = nullptr;
    ProfileStatistics* statistics = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady() || !GameLauncher::Manager(profiles) ||
        !profiles->TrySegment(statistics))
        return;
    EventGlobal::SendActionCustom(
        "game_launch", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
        {EventProperty(std::pair<std::string, int32_t>("session_count", statistics->CountSessions())),
         EventProperty(std::pair<std::string, float>("time_since_startup", Vantor::Time::realtimeSinceStartup()))});
}

int32_t AnalyticsManager::Launches() { return launches; }
void ::AnalyticsManager::ClearLaunches() { launches = 0; }

std::string AnalyticsSettings::PlacementRewardProposalBoost(BoostType type) {
    if (type == BoostType::CarSpeed) return "reward_boost_speed";
    if (type == BoostType::SeasonReward) return "reward_boost_season_reward";
    return "reward_boost_" + Quorvik::Engine::EnumUtils::Name(type);
}

namespace {
std::string LowerName(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

std::string AnalyticsManagerExtension::ExtAnalytics(MoneyType type) { return LowerName(Quorvik::Engine::EnumUtils::Name(type)); }

std::string AnalyticsManagerExtension::ExtAnalytics(LevelType type) {
    switch (type) {
        case LevelType::Progress: return "main";
        case LevelType::Monthly: return "monthly";
        case LevelType::HardmodeBasic: return "hard";
        case LevelType::HardmodeSuper: return "super_hard";
    }
    return {};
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

void ::AnalyticsManager::LuckyBoxResult(int32_t level, float timeMax, float timeSpent, int32_t coins,
                                        const std::string& result) {
    LuckyBoxReports().push_back({level, static_cast<int32_t>(std::lround(timeMax)),
                                 static_cast<int32_t>(std::lround(timeSpent)), coins, result});
}
const std::vector<::AnalyticsManager::LuckyBoxReport>& ::AnalyticsManager::LuckyBoxResults() { return LuckyBoxReports(); }
void ::AnalyticsManager::ClearLuckyBoxResults() { LuckyBoxReports().clear(); }
