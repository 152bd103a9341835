/*
 * Pays for things on behalf of the screens: a unit of a bonus currency, a revive, a hardmode
 * level, a race entry. A price is compared with the bank first, and in some flows a watched reward
 * steps in when the bank falls short. Where there is a payment or a watch, the gain is applied
 * after it has succeeded. Answers come back as a bool or through a callback, which may be empty
 * and is tested before it is called.
 */
#include "Assets/Scripts/GUI/GUIProfileLayer.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileHardmodeLevel.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"

using namespace Quorvik::Engine;

namespace {

CostValue One(MoneyType type) { return CostValue::New({MoneyValue::New(type, 1)}); }

}  // namespace

void GUIProfileLayer::BankBonusCoreAvailable(MoneyType type, const std::string& placement, Callback available) {
    if (!MoneyTypeExtension::IsBonus(type)) {
        if (available) available(false);
        return;
    }
    // Nothing is spent here: true means that one unit can be paid or that the price may be
    // skipped, and BankBonusCoreBuy does the paying.
    const CostValue unit = One(type);
    RewardReport report;
    AvailableReward(report);
    if (BankEnoughBuy(unit) || report.skipAffordable) {
        if (available) available(true);
        return;
    }
    if (!report.loaded) {
        if (available) available(false);
        return;
    }
    // A granted watch banks one unit, which a later BankBonusCoreBuy can spend. *alive is read
    // before ClaimReward because that call goes through this; with the layer gone the answer is
    // false, but it is still delivered.
    WatchReward(true, placement, [this, alive = alive, unit, type, available](bool, bool granted) {
        const bool claimed =
            granted && *alive &&
            ClaimReward(unit, ::AnalyticsManager::EventGainCoreBonus(AnalyticsManagerExtension::ExtAnalytics(type)), false);
        if (available) available(claimed);
    });
}

bool GUIProfileLayer::BankBonusCoreBuy(MoneyType type, const std::string& placement) {
    if (!MoneyTypeExtension::IsBonus(type)) return false;
    const CostValue unit = One(type);
    // A bank that can pay settles the route: if BankBuy then refuses, the skip is not tried. Both
    // routes count the unit towards the spending tasks.
    if (BankEnoughBuy(unit)) {
        if (!BankBuy(unit, ::AnalyticsManager::EventSpendCoreBonus())) return false;
        ::ProfileManager::UpdateTaskSpendBonus(unit);
        return true;
    }
    if (!BankBuySkipReward(placement)) return false;
    ::ProfileManager::UpdateTaskSpendBonus(unit);
    return true;
}

bool GUIProfileLayer::BankBuyRevive(ProfileLevel& level, const std::string& analyticsEvent) {
    const CostValue price = MigrateSetting::LoseScreenReviveConfig().CoinsReviveCost();
    if (!BankEnoughBuy(price) || !BankBuy(price, analyticsEvent)) return false;
    level.RewardCoins();
    return true;
}

void GUIProfileLayer::BankRevive(ProfileLevel& level, const std::string& placement, RewardCallback callback) {
    const CostValue price = MigrateSetting::LoseScreenReviveConfig().TicketsReviveCost();
    if (!BankEnoughBuy(price)) {
        // The watch keeps a plain pointer, so the level must live until the watch has answered.
        ProfileLevel* target = &level;
        WatchReward(false, placement, [target, callback](bool adPath, bool granted) {
            if (granted) target->RewardTickets();
            if (callback) callback(adPath, granted);
        });
        return;
    }
    const bool paid = BankBuy(price, ::AnalyticsManager::EventSpendTicketsPlacement(placement));
    if (paid) level.RewardTickets();
    MessageRewardResult(paid);
    // The first argument tells the routes apart: false here for tickets, whatever the watch
    // reports on the other route.
    if (callback) callback(false, paid);
}

void GUIProfileLayer::BankRewardLoseScreenOffer(ProfileLevel& level) { level.RewardLoseScreenOffer(); }

void GUIProfileLayer::BankRewardLuckyBox(ProfileLevel& level, const CostValue& reward, const std::string& placement,
                                         RewardCallback callback) {
    ProfileLevel* target = &level;
    WatchReward(true, placement, [target, reward, callback](bool adPath, bool granted) {
        if (granted) target->RewardLuckyBox(reward);
        if (callback) callback(adPath, granted);
    });
}

bool GUIProfileLayer::BankEnoughBuyHardmodeLevel(const ProfileHardmodeLevel& level) const {
    return AvailableBuyOrWatch(level.ValueCost());
}

void GUIProfileLayer::BankBuyHardmodeLevel(const ProfileHardmodeLevel& level, Callback callback) {
    if (!level.IsOpenAvailable() || !BankEnoughBuyHardmodeLevel(level) || !::ProfileManager::Segment<ProfileHardmode>()) {
        if (callback) callback(false);
        return;
    }
    // The callback carries type and number instead of the level reference and looks the section up
    // again, so it relies on neither object outliving the watch.
    const LevelType type = level.Type();
    const int32_t number = level.Number();
    BuyOrWatch(level.ValueCost(), ::AnalyticsManager::EventSpendHardmodeLevel(),
               AnalyticsSettings::PlacementRewardBuyHardmode(), [type, number, callback](bool ok) {
                   if (ok) {
                       if (auto* hardmode = ::ProfileManager::Segment<ProfileHardmode>()) hardmode->OpenLevel(type, number);
                   }
                   if (callback) callback(ok);
               });
}

bool GUIProfileLayer::BankEnoughBuyRace(const ProfileRace& race) const { return BankEnoughBuy(race.ValueCost()); }

// The tests run left to right and BankBuy, the one that takes money, stands last; the answer is
// then BeginRace's own.
bool GUIProfileLayer::BankBuyRace(ProfileRace& race) {
    // No entry is paid for a race that cannot begin.
    if (!race.CanBegin() || !BankEnoughBuyRace(race) ||
        !BankBuy(race.ValueCost(), ::AnalyticsManager::EventSpendRaceEnterBuy()))
        return false;
    return race.BeginRace();
}
