/*
 * Hands earned rewards to the player and leads them to the place where a locked vehicle can be
 * obtained. Money is banked through ClaimReward, while most vehicles are presented by
 * ClaimVehicle, whose callback lets the caller record the claim once the vehicle is taken. A
 * season vehicle skips that popup and is opened and equipped directly. Profile sections are looked
 * up when needed and may be null, in which case the claim is dropped. The last methods open the
 * shop or another screen and pass along the record of why it was opened.
 */
#include <memory>
#include <string>
#include <variant>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/FeatureRewards.h"
#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/GUI/GUIPopupInfoLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/Profile/Settings/AccessCondition.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

namespace {

// Callers must test the result for null. Claim callbacks that run after a popup call this again
// instead of keeping the pointer, so they work on the section that is current by then.
template <class T>
T* Section() {
    return ::ProfileManager::Segment<T>();
}

// Shows the popup and runs the callback once it has shown; a popup that is not registered
// leaves the callback uncalled, as nothing was shown.
template <class T>
void ShowThen(GUIProfileLayer::Action callback) {
    GUIPopup::Show<T>([callback = std::move(callback)](T* popup) { popup->OnShow(callback); });
}

}  // namespace

// Records no claim itself. The caller marks its reward in callback, which means the vehicle was
// taken or there was nothing to present; closed means the popup was hidden with the vehicle left
// untaken.
void GUIProfileLayer::ClaimVehicle(VehicleType vehicleType, Action callback, Action closed) {
    auto* garage = Section<ProfileGarage>();
    ProfileGarageVehicle* vehicle = nullptr;
    if (garage == nullptr || !garage->TryGetVehicle(vehicleType, vehicle) || vehicle == nullptr || vehicle->IsOpen()) {
        // Nothing to present: a reward of a vehicle the garage lacks or holds already is taken.
        if (auto* log = Dev::Log())
            log->Warning(*this, "Check logic, no vehicle to claim " + EnumUtils::Name(vehicleType) + ", the reward is taken");
        // The caller still has to record the claim: without this call a reward for a vehicle
        // already owned would stay unclaimed.
        if (callback) callback();
        return;
    }
    // One of the two runs, once: the popup reports the vehicle taken before it hides.
    auto taken = std::make_shared<bool>(false);
    // The two popup handlers are separate closures that outlive this call, so they share the flag
    // through the heap. After a purchase the hide handler finds it true and stays silent.
    GUIPopup::Show<GUIPopupMeetVehicle>([vehicle, taken, callback = std::move(callback),
                                         closed = std::move(closed)](GUIPopupMeetVehicle* popup) {
        popup->Prepare(vehicle);
        popup->OnVehicleBought([taken, callback] {
            *taken = true;
            if (callback) callback();
        });
        popup->OnHide([taken, closed] {
            if (!*taken && closed) closed();
        });
    });
}

void GUIProfileLayer::ClaimLeaderboardReward(Action tempHide) {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    // The claim needs the user id, which is read from ProfileTrevalo; a missing manager, no user
    // or a user of another type all end up as null here.
    const auto* root = profiles ? dynamic_cast<const ProfileTrevalo*>(profiles->CurrentUser().get()) : nullptr;
    auto* league = Section<ProfileLeaderboard>();
    if (root == nullptr || league == nullptr || !league->CanClaim()) return;
    // Read before RewardClaim, so analytics names the league the reward belonged to even if the
    // claim changes the current one.
    const LeagueType current = league->currentLeague;
    const std::string uid = root->UserId();
    VehicleType type{};
    if (league->CanClaimVehicle(type)) {
        // The reward stays claimable until the presentation reports the vehicle taken; the hide
        // step runs once either way, so a presentation closed without taking it does not lose it.
        auto pending = std::make_shared<Action>(std::move(tempHide));
        // The step is swapped out before it runs, so a second or nested call finds an empty action
        // and does nothing.
        const auto once = [pending] {
            if (Action step = std::exchange(*pending, nullptr)) step();
        };
        ClaimVehicle(
            type,
            [current, uid, once] {
                // The popup may have been open for a while, so the section is fetched again and
                // has the last word: analytics and the hide step follow a successful claim.
                auto* section = Section<ProfileLeaderboard>();
                if (section == nullptr || !section->RewardClaim(uid)) return;
                ::AnalyticsManager::LeaderboardReward(current, true, CostValue::None);
                once();
            },
            once);
        return;
    }
    CostValue money;
    // RewardClaim marks the claim and fills in money, so it comes before the banking; a refused
    // claim leaves the bank untouched.
    if (!league->RewardClaim(uid, money)) return;
    ClaimReward(money, ::AnalyticsManager::EventGainLeaderboardReward(), false);
    ::AnalyticsManager::LeaderboardReward(current, false, money);
    if (tempHide) tempHide();
}

bool GUIProfileLayer::ClaimTasksGiftReward(ProfileTaskGift& gift) {
    auto* tasks = Section<ProfileTasks>();
    // Only a gift on offer: a locked or claimed one would be banked for nothing.
    if (tasks == nullptr || !gift.IsAvailable() || !tasks->ClaimProgressGift(&gift)) return false;
    // The gift is already marked as claimed at this point; the answer is that of the banking.
    return ClaimReward(gift.Value(), ::AnalyticsManager::EventGainQuestsGift(), true);
}

bool GUIProfileLayer::AvailableBonusTaskReward() const {
    const auto* tasks = Section<ProfileTasks>();
    return tasks != nullptr && tasks->AvailableBonusTaskReward();
}

// The first callback argument says whether a watch was started, the second depends on it. With no
// bonus on offer it is (false, whether a reward can be watched at all); after a refused watch
// (true, false); after a granted one (true, whether the bonus was added).
void GUIProfileLayer::WatchBonusTaskReward(RewardCallback callback) {
    if (!AvailableBonusTaskReward()) {
        if (callback) callback(false, AvailableReward());
        return;
    }
    WatchReward(true, AnalyticsSettings::PlacementRewardQuestPoints(), [callback = std::move(callback)](bool, bool granted) {
        bool added = false;
        if (granted) {
            if (auto* tasks = Section<ProfileTasks>()) added = tasks->AddBonusTaskReward();
        }
        if (callback) callback(true, added);
    });
}

// The goal is claimed once, whatever its rewards: the answer is that claim and the money's
// banking, and a vehicle is opened only when the claim went through.
bool GUIProfileLayer::ClaimSeasonGoalReward(ProfileSeasonGoal& goal, bool effect) {
    auto* seasons = Section<ProfileSeasons>();
    ProfileSeason* season = nullptr;
    if (seasons == nullptr || !seasons->Season(season) || season == nullptr || !season->CanClaimGoalReward(goal)) return false;
    CostValue money;
    // Both are read before ClaimGoalReward, so what is handed out is what the goal held when it
    // was offered, whatever the claim changes in it.
    const bool hasMoney = goal.TryMoneyReward(money);
    const bool hasVehicle = goal.IsVehicleReward();
    const bool claimed = season->ClaimGoalReward(goal);
    // A goal without money answers with the claim alone. With money and a vehicle, a failed
    // banking makes the answer false and skips the analytics, but the vehicle is still opened
    // because that depends on claimed.
    bool result = claimed;
    if (claimed && hasMoney) result = ClaimReward(money, ::AnalyticsManager::EventGainSeasonReward(), effect);
    if (claimed && hasVehicle) ClaimSeasonVehicle(*season);
    if (!result) return false;
    ::AnalyticsManager::SeasonReward(goal.Number());
    return true;
}

void GUIProfileLayer::ClaimSeasonVehicle(ProfileSeason& season) {
    auto* garage = Section<ProfileGarage>();
    ProfileGarageVehicle* vehicle = nullptr;
    if (garage == nullptr || !garage->SeasonVehicle(season.Identifier(), vehicle) || vehicle == nullptr) return;
    // The vehicle goes through the same garage and price checks as a purchase, and it is equipped
    // if that succeeds. The outcome is not reported to the goal's claim.
    if (BuyOpenVehicle(*vehicle)) EquipGarageVehicle(*vehicle);
}

bool GUIProfileLayer::ClaimSeasonAvailableReward(bool effect) {
    auto* seasons = Section<ProfileSeasons>();
    ProfileSeason* season = nullptr;
    if (seasons == nullptr || !seasons->Season(season) || season == nullptr || !season->HasAvailableRewards()) return false;
    // Skipped goals do not touch the result, so it starts true for a list with goals in it and is
    // lowered by the first claim that fails.
    bool result = !season->goals.empty();
    // A failed goal does not stop the later ones.
    for (ProfileSeasonGoal& goal : season->goals) {
        // Reaching the target exactly is enough. With progress 20 and unclaimed targets 10, 20 and
        // 30, the first two are claimed and the third is skipped.
        if (goal.claimed || season->progress < goal.Target()) continue;
        // The claim stands left of && on purpose: the other way round, one failure would
        // short-circuit the claims of all later goals.
        result = ClaimSeasonGoalReward(goal, effect) && result;
    }
    return result;
}

void GUIProfileLayer::ClaimDailyReward(const Settings::Gifts::DailyCurrencyReward& reward, bool effect) {
    auto* daily = Section<ProfileDaily>();
    // Tested before the banking, so no money is given out when there is no section to mark the
    // gift in.
    if (daily == nullptr) return;
    ClaimReward(reward.CostValue(), ::AnalyticsManager::EventGainGiftDaily(), effect);
    daily->ClaimGiftDaily();
}

void GUIProfileLayer::ClaimDailyReward(const Settings::Rewards::VehicleReward& reward, Action callback) {
    if (Section<ProfileDaily>() == nullptr) return;
    // The callback is copied into both routes. Taking the vehicle marks the day's gift and then
    // runs it; closing the popup runs it alone and leaves the gift unclaimed.
    ClaimVehicle(
        reward.vehicleType,
        [callback] {
            if (auto* daily = Section<ProfileDaily>()) daily->ClaimGiftDaily();
            if (callback) callback();
        },
        callback);
}

void GUIProfileLayer::ClaimGiftMonthReward(ProfileGiftMonth& gift, bool effect) {
    auto* daily = Section<ProfileDaily>();
    // ClaimGiftMonth is the last test because it changes state; the money is banked after it has
    // agreed.
    if (daily == nullptr || !daily->CanGiftMonthClaim(gift) || !daily->ClaimGiftMonth(&gift)) return;
    ClaimReward(gift.Value(), ::AnalyticsManager::EventGainGiftDailyCumulative(), effect);
}

void GUIProfileLayer::ClaimHardmodeReward(LevelType levelType, const ProfileHardmodeReward& reward, Action callback,
                                          Action closed) {
    // The reward's concrete type picks the route. A null reward or one of another kind matches
    // neither cast, and then neither callback runs. closed matters to vehicles alone, as money has
    // no popup to dismiss.
    if (const auto* money = dynamic_cast<const Settings::Rewards::CurrencyReward*>(reward.Reward())) {
        // The screen starts its own counting before the bank moves.
        const CostValue cost = money->CostValue();
        if (callback) callback();
        ClaimReward(cost, ::AnalyticsManager::EventGainHardmodeProgress(levelType), true);
    } else if (const auto* vehicle = dynamic_cast<const Settings::Rewards::VehicleReward*>(reward.Reward())) {
        ClaimVehicle(vehicle->vehicleType, std::move(callback), std::move(closed));
    }
}

bool GUIProfileLayer::CanBuyOpenVehicle(const ProfileGarageVehicle& vehicle) const {
    const auto* garage = Section<ProfileGarage>();
    return garage != nullptr && garage->CanOpenVehicle(&vehicle) && BankEnoughBuy(vehicle.CostOpen());
}

bool GUIProfileLayer::BuyOpenVehicle(ProfileGarageVehicle& vehicle) {
    if (!CanBuyOpenVehicle(vehicle)) return false;
    // CanBuyOpenVehicle has just answered false for a missing garage, so the section is used here
    // without a null test.
    Section<ProfileGarage>()->OpenVehicle(&vehicle);
    return BankBuy(vehicle.CostOpen(), ::AnalyticsManager::EventSpendGarageOpenVehicle(EnumUtils::Name(vehicle.Type())));
}

bool GUIProfileLayer::EquipGarageVehicle(ProfileGarageVehicle& vehicle) {
    auto* garage = Section<ProfileGarage>();
    return garage != nullptr && garage->CanEquipVehicle(&vehicle) && garage->EquipVehicle(&vehicle);
}

bool GUIProfileLayer::UnequipGarageVehicle(ProfileGarageVehicle& vehicle) {
    auto* garage = Section<ProfileGarage>();
    return garage != nullptr && vehicle.IsOpen() && garage->UnequipVehicle(&vehicle);
}

// Sends the player to the screen or popup tied to the vehicle's access condition. The callback
// runs at once when there is nowhere to go, and otherwise mostly travels with what is shown:
// popups run it once they have appeared, the hardmode screen gets it through Welcome.
void GUIProfileLayer::GarageVehicleRequirementRedirection(ProfileGarageVehicle& vehicle, Action callback) {
    if (vehicle.CanGarageOpen()) {
        if (callback) callback();
        return;
    }
    switch (vehicle.ConditionType()) {
        case AccessCondition::Bundle: {
            BundleType bundle = BundleType::None;
            // Text that names no known bundle opens no shop, but the callback below runs all the
            // same.
            if (EnumUtils::TryParse(vehicle.ConditionValue(), bundle)) {
                switch (bundle) {
                    case BundleType::Starter:
                    case BundleType::Luxury:
                    case BundleType::Premium:
                    case BundleType::LuxuryDiscounted:
                    case BundleType::PremiumDiscounted:
                    case BundleType::StarterDiscounted:
                        OpenShopLayer(ShopOpenSource::GarageVehicleClick, ShopOpenTrigger::UserAction);
                        break;
                    default: break;
                }
            }
            // Does not wait for the shop: the callback runs right after the layer has been
            // requested.
            if (callback) callback();
            return;
        }
        case AccessCondition::Monthly: ShowThen<GUIPopupMonthly>(std::move(callback)); return;
        case AccessCondition::Season: ShowThen<GUIPopupSeasonEvent>(std::move(callback)); return;
        case AccessCondition::HardmodeBasic:
        case AccessCondition::HardmodeSuper: {
            // Both hardmode conditions lead to the same screen, and the track tells it which of
            // the two to greet the player with.
            const LevelType track =
                vehicle.ConditionType() == AccessCondition::HardmodeBasic ? LevelType::HardmodeBasic : LevelType::HardmodeSuper;
            GUIScreen::Show<GUIScreenHardmode>(nullptr, [track, callback = std::move(callback)](GUIScreenHardmode* screen) {
                if (screen != nullptr) screen->Welcome(track, VictoryBank(), callback);
            });
            return;
        }
        case AccessCondition::Leaderboard: {
            const auto* league = Section<ProfileLeaderboard>();
            if (league == nullptr) return;
            VehicleType car{};
            // car is compared after GetCarOfLeague has reported success, so an unset value cannot
            // match. The current league's vehicle needs just the screen; for another one the info
            // popup follows and takes the callback with it.
            const bool leagueCar = LeaderboardSettings::GetCarOfLeague(league->currentLeague, car) && car == vehicle.Type();
            GUIScreen::Show<GUIScreenLeaderboard>([leagueCar, callback = std::move(callback)](GUIScreenLeaderboard*) {
                if (!leagueCar) ShowThen<GUIPopupInfoLeaderboard>(callback);
            });
            return;
        }
        case AccessCondition::DailyBonus: ShowThen<GUIPopupDailyGift>(std::move(callback)); return;
        default:
            if (callback) callback();
            return;
    }
}

// The layer reports its opening after this callback, so the record arrives just in time.
void GUIProfileLayer::OpenShopLayer(const ShopOpenEventData& data) {
    // The record is captured by value, so the caller's copy need not outlive the opening.
    GUILayer::Show<GUIShopLayer>([data](GUIShopLayer* shop) {
        if (shop != nullptr) shop->PrepareShopOpenEvent(data);
    });
}

void GUIProfileLayer::OpenShopLayer(ShopOpenSource source, ShopOpenTrigger trigger) { OpenShopLayer(ShopOpenEventData(source, trigger)); }

// Moves to the shop screen, where OpenShopLayer shows the shop as a layer; both pass on the same
// kind of record.
void GUIProfileLayer::RedirectShop(const ShopOpenEventData& data) {
    GUIScreen::Show<GUIScreenShop>([data](GUIScreenShop* screen) { screen->PrepareShopOpenEvent(data); });
}

void GUIProfileLayer::RedirectShop(ShopOpenSource source, ShopOpenTrigger trigger) { RedirectShop(ShopOpenEventData(source, trigger)); }
