/*
 * Answers the profile's questions about vehicles, leagues and level gifts from the feature
 * segments and settings. The vehicle checks take the vehicle's condition type or value, fetch the
 * matching segment through the garage's user and query it. Nothing is stored here, so each answer
 * reflects the profile at the time of the call. The checks differ in how they treat a missing
 * segment, which matters when one is changed or swapped for another.
 */
#include "Assets/Scripts/Profile/FeatureSections.h"

#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Features/RewardSetting.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/Helpers/TupleExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

namespace {

// Null when the segment has no user or the user yields no such section, so callers test the result
// before use.
template <typename T>
T* Section(const ProfileSegment& segment) {
    T* section = nullptr;
    if (segment.User()) segment.User()->TrySegment(section);
    return section;
}

// Tells only whether the text reads as two integers; the parsed numbers are dropped.
bool Pair(const std::string& text) {
    TupleExtension::Pair<int32_t> pair;
    return TupleExtension::ExtTryParseTuple(text, pair);
}

}  // namespace

// Lenient where nothing is known: a missing section or another condition type leaves the vehicle
// available.
bool FeatureSections::VehicleAvailable(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle) {
    switch (vehicle.ConditionType()) {
        case AccessCondition::Monthly:
            if (const auto* monthly = Section<ProfileMonthly>(garage)) {
                ProfileMonthlyMonth* month = nullptr;
                if (monthly->TryMonth(vehicle.ConditionValue(), month) && month) return !month->IsArchived();
                // A month the section does not know still counts when its key has the form of an
                // integer pair.
                return Pair(vehicle.ConditionValue());
            }
            return true;
        case AccessCondition::Season:
            if (const auto* seasons = Section<ProfileSeasons>(garage)) {
                ProfileSeason* season = nullptr;
                // Stricter than the monthly case: once the section exists, an unknown season makes
                // the vehicle unavailable.
                return seasons->TrySeason(vehicle.ConditionValue(), season) && season && season->IsAvailable();
            }
            return true;
        default: return true;
    }
}

// Ignores the archived state, so a known archived month passes here although VehicleAvailable
// refuses it. The key's form alone is enough even without a monthly section.
bool FeatureSections::MonthlyVehicleReached(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle) {
    ProfileMonthlyMonth* month = nullptr;
    const auto* monthly = Section<ProfileMonthly>(garage);
    return (monthly && monthly->TryMonth(vehicle.ConditionValue(), month) && month) || Pair(vehicle.ConditionValue());
}

// Strict counterpart of VehicleAvailable: a missing section, an unknown key or an unlisted
// condition type means not met.
bool FeatureSections::VehicleConditionMet(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle) {
    switch (vehicle.ConditionType()) {
        case AccessCondition::Season: {
            const auto* seasons = Section<ProfileSeasons>(garage);
            ProfileSeason* season = nullptr;
            return seasons && seasons->TrySeason(vehicle.ConditionValue(), season) && season &&
                   season->IsAvailable() && season->IsWin();
        }
        case AccessCondition::Monthly: {
            const auto* monthly = Section<ProfileMonthly>(garage);
            ProfileMonthlyMonth* month = nullptr;
            return monthly && monthly->TryMonth(vehicle.ConditionValue(), month) && month && !month->IsArchived() &&
                   month->IsCompleted();
        }
        case AccessCondition::Leaderboard: {
            const auto* leaderboard = Section<ProfileLeaderboard>(garage);
            VehicleType claimable{};
            // The claim check must come before the comparison: until it succeeds, claimable holds
            // only its zero value, which could equal a real vehicle type.
            return leaderboard && leaderboard->CanClaimVehicle(claimable) && claimable == vehicle.Type();
        }
        case AccessCondition::DailyBonus: {
            // Today's gift is this vehicle and claimable.
            const auto* daily = Section<ProfileDaily>(garage);
            ProfileDaily::GiftDaily* today = nullptr;
            // The order matters: today is null until CurrentDailyGift fills it, and its setup is
            // read only after both calls succeed.
            return daily && daily->CurrentDailyGift(today) && daily->CanClaimDailyGift(today) &&
                   Settings::Rewards::RewardExtensions::ExtIsVehicle(today->setup.Reward.get(), vehicle.Type());
        }
        case AccessCondition::HardmodeBasic:
        case AccessCondition::HardmodeSuper: {
            // The track's current reward is this vehicle and it is claimable now.
            const auto* hardmode = Section<ProfileHardmode>(garage);
            // Both hardmode conditions share this case and differ only in the track they ask
            // about.
            const LevelType track = vehicle.ConditionType() == AccessCondition::HardmodeBasic ? LevelType::HardmodeBasic
                                                                                              : LevelType::HardmodeSuper;
            const ProfileHardmodeReward* reward = hardmode ? hardmode->CurrentReward(track) : nullptr;
            // A non-null reward also proves that hardmode is non-null, which the last call relies
            // on.
            return reward != nullptr &&
                   Settings::Rewards::RewardExtensions::ExtIsVehicle(reward->Reward(), vehicle.Type()) &&
                   hardmode->IsRewardAvailable(track);
        }
        default: return false;
    }
}

// True while the vehicle can still be earned by playing. For a known month that is not archived,
// this is the opposite of VehicleConditionMet: an incomplete month redirects, a completed one
// meets the condition.
bool FeatureSections::VehicleRedirect(const ProfileGarage& garage, const ProfileGarageVehicle& vehicle) {
    switch (vehicle.ConditionType()) {
        case AccessCondition::Monthly: {
            const auto* monthly = Section<ProfileMonthly>(garage);
            ProfileMonthlyMonth* month = nullptr;
            return monthly && monthly->TryMonth(vehicle.ConditionValue(), month) && month && !month->IsArchived() &&
                   !month->IsCompleted();
        }
        case AccessCondition::Season: {
            const auto* seasons = Section<ProfileSeasons>(garage);
            ProfileSeason* season = nullptr;
            // Unlike VehicleConditionMet, which looks the season up by key, this takes the one the
            // section itself reports and requires its identifier to match. It must also be open,
            // available and not yet won, and the vehicle not yet received.
            return seasons && !seasons->IsVehicleReceived(vehicle.Type()) && seasons->Season(season) && season &&
                   season->Identifier() == vehicle.ConditionValue() && season->open && season->IsAvailable() &&
                   !season->IsWin();
        }
        default: return false;
    }
}

bool FeatureSections::LeagueOfVehicle(VehicleType type, LeagueType& league) {
    return LeaderboardSettings::TryGetLeagueOfCar(type, league);
}

LeagueType FeatureSections::League(const ProfilePlayer& player) {
    const auto* leaderboard = Section<ProfileLeaderboard>(player);
    // Without a leaderboard section the player counts as Bronze.
    return leaderboard ? leaderboard->currentLeague : LeagueType::Bronze;
}

bool FeatureSections::LevelGift(int32_t level) {
    // Needed only as the output argument; callers learn whether the level has a gift, not which
    // one.
    GiftsSettings::GiftProgress gift;
    return GiftsSettings::LevelGift(level, gift);
}

void FeatureSections::UpdateBadge(const std::string& identity) { NotificationsManager::UpdateNotification(identity); }
