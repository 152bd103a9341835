/*
 * Decides which features the player may meet, and opens or closes those that keep state of their
 * own. Three questions are combined: open means the feature is in the set for a level, available
 * means the profile or store can offer it now, and seen means the player has already been
 * introduced to it. The lobby searches return one match at a time, so the caller marks that match
 * and asks again. Closing a feature takes its seen bit away, which lets it be introduced anew.
 */
#include "Assets/Scripts/GUI/GUIProfileLayer.h"

#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/FeatureGate.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

using namespace Quorvik::Engine;

namespace {

ProfileStatistics* Statistics() { return ::ProfileManager::Segment<ProfileStatistics>(); }

bool Has(FeatureType set, FeatureType feature) { return FeatureTypeExtension::Contains(set, feature); }

bool IsOpen(FeatureType type, int32_t level) { return ::Has(ProgressSettings::OpenFeature(level), type); }

bool IsOpen(const ProfileStatistics& statistics, FeatureType type) {
    return ::IsOpen(type, statistics.LevelsProgression());
}

bool Seen(const ProfileStatistics& statistics, FeatureType type) { return ::Has(statistics.SeenFeature(), type); }

// A bundle and its discounted twin count as one offer: owning either ends it. The garage has to be
// seen first, so a new player gets no such offer.
bool Offer(const ProfileStatistics& statistics, BundleType bought, BundleType discounted) {
    return Seen(statistics, FeatureType::Garage) && !statistics.BundlePurchased(bought) &&
           !statistics.BundlePurchased(discounted);
}

}  // namespace

// Answers for the present moment and ignores the player's level, so callers combine it with
// IsOpen.
bool GUIProfileLayer::IsFeatureAvailable(FeatureType feature) {
    const ProfileStatistics* statistics = Statistics();
    switch (feature) {
        case FeatureType::MonthlyChallenge: {
            const auto* monthly = ::ProfileManager::Segment<ProfileMonthly>();
            ProfileMonthlyMonth* month = nullptr;
            return monthly && monthly->ActiveMonth(month);
        }
        case FeatureType::OfferNoAds:
            return statistics && !statistics->BundlePurchased(BundleType::VIP) &&
                   !statistics->BundlePurchased(BundleType::NoAds);
        case FeatureType::OfferStarter:
            return statistics && ::ProfileManager::Segment<ProfileStore>() &&
                   Offer(*statistics, BundleType::Starter, BundleType::StarterDiscounted);
        case FeatureType::OfferLuxury:
            // The setting asked is the discounted bundle's. While it is off the luxury offer is
            // unavailable, whatever the player owns.
            return StoreSettings::IsBundleTypeEnabled(BundleType::LuxuryDiscounted) && statistics &&
                   Offer(*statistics, BundleType::Luxury, BundleType::LuxuryDiscounted);
        case FeatureType::OfferPremium:
            return StoreSettings::IsBundleTypeEnabled(BundleType::PremiumDiscounted) && statistics &&
                   Offer(*statistics, BundleType::Premium, BundleType::PremiumDiscounted);
        case FeatureType::SeasonEvent: {
            const auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
            ProfileSeason* season = nullptr;
            return seasons && seasons->Season(season);
        }
        default:
            // None also lands here and yields true, which is why the callers below test for it
            // themselves.
            return true;
    }
}

// Tells code that knows only FeatureGate whether a layer exists. IsOpenAndAvailable needs none, as
// it forwards to a static check on the profile.
bool FeatureGate::Present() { return GUIProfileLayer::Instance() != nullptr; }

bool FeatureGate::IsOpenAndAvailable(FeatureType type) { return GUIProfileLayer::IsFeatureOpenAndAvailable(type); }

bool GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType type) {
    const ProfileStatistics* statistics = Statistics();
    return statistics && type != FeatureType::None && ::IsOpen(*statistics, type) && IsFeatureAvailable(type);
}

// Turns false again once CheckCloseFeature has removed the seen bit, even though the level still
// has the feature open.
bool GUIProfileLayer::IsFeatureOpenAndSeen(FeatureType type) {
    if (type == FeatureType::None || !IsFeatureAvailable(type)) return false;
    const ProfileStatistics* statistics = Statistics();
    return statistics && ::IsOpen(*statistics, type) && Seen(*statistics, type);
}

// The guide flag is read only after MeetFeature has returned true; the order of the tests keeps an
// unfilled row from being used.
bool GUIProfileLayer::IsFeatureGuide(FeatureType type) {
    MeetValue meet;
    return type != FeatureType::None && IsFeatureAvailable(type) && ProgressSettings::MeetFeature(type, meet) &&
           meet.guide;
}

bool GUIProfileLayer::IsFeatureGuideSeen(FeatureType type) {
    const ProfileStatistics* statistics = Statistics();
    return IsFeatureGuide(type) && statistics && ::Has(statistics->GuidedFeature(), type);
}

// True while a guide is due to introduce the feature at this level. The row's lobby flag has to
// equal the argument: a row with lobby true and guide true answers false when asked with lobby
// false.
bool GUIProfileLayer::FeatureLobbyGuide(int32_t level, bool lobby, FeatureType type) {
    const ProfileStatistics* statistics = Statistics();
    MeetValue meet;
    return statistics && type != FeatureType::None && IsFeatureAvailable(type) && ::IsOpen(type, level) &&
           !Seen(*statistics, type) && CanFeatureLobbyOpen(type) && ProgressSettings::MeetFeature(type, meet) &&
           meet.lobby == lobby && meet.guide;
}

// Finds the next feature to introduce, in the order of the enumeration's members. It asks
// CanFeatureLobbyOpen and not IsFeatureAvailable, because a month or season still to be opened has
// to pass. If two features qualify, the first is returned on each call until it is marked seen,
// then the second.
bool GUIProfileLayer::FeatureLobbyAvailableOpen(int32_t level, bool lobby, MeetValue& meet) {
    meet = MeetValue();
    if (const ProfileStatistics* statistics = Statistics()) {
        for (const auto& member : EnumNames<FeatureType>::Members) {
            const FeatureType type = member.value;
            MeetValue row;
            if (type == FeatureType::None || !::IsOpen(type, level) || Seen(*statistics, type) ||
                !CanFeatureLobbyOpen(type) || !ProgressSettings::MeetFeature(type, row) || row.lobby != lobby)
                continue;
            meet = row;
            return true;
        }
    }
    return false;
}

// The counterpart for closing: only a feature already seen qualifies, and the output is None
// whenever the result is false.
bool GUIProfileLayer::FeatureLobbyAvailableClose(int32_t level, FeatureType& feature) {
    feature = FeatureType::None;
    if (const ProfileStatistics* statistics = Statistics()) {
        for (const auto& member : EnumNames<FeatureType>::Members) {
            const FeatureType type = member.value;
            if (type == FeatureType::None || !::IsOpen(type, level) || !Seen(*statistics, type) ||
                !CanFeatureLobbyClose(type))
                continue;
            feature = type;
            return true;
        }
    }
    return false;
}

bool GUIProfileLayer::CanFeatureLobbyOpen(FeatureType feature) {
    const ProfileStatistics* statistics = Statistics();
    switch (feature) {
        case FeatureType::MonthlyChallenge: {
            const auto* monthly = ::ProfileManager::Segment<ProfileMonthly>();
            ProfileMonthlyMonth* month = nullptr;
            return monthly && (monthly->ActiveMonth(month) || monthly->IsNewMonthAvailable());
        }
        case FeatureType::ElementOneWayRoad:
            // Holds the feature back until the current level really contains the element, even if
            // the level number has already opened it.
            return TestLevel([](const Level& level) { return level.ContainsOneWayRoad(); });
        case FeatureType::OfferNoAds:
            return statistics && !statistics->NoAdsBundle();
        case FeatureType::OfferStarter:
            return statistics && !statistics->BundlePurchased(BundleType::Starter) &&
                   !statistics->BundlePurchased(BundleType::StarterDiscounted);
        case FeatureType::Hearts:
            return TestLevel([](const Level& level) {
                return level.RuntimeProfile() && level.RuntimeProfile()->IsAttemptsModeLives();
            });
        case FeatureType::ElementLuckyBox:
            return TestLevel([](const Level& level) { return level.ContainsLuckyBox(); });
        case FeatureType::ElementSchoolBus:
            return TestLevel([](const Level& level) { return level.ContainsSchoolBus(); });
        case FeatureType::SeasonEvent: {
            const auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
            ProfileSeason* season = nullptr;
            return seasons && seasons->TryAvailableOpenSeason(season);
        }
        default:
            return true;
    }
}

bool GUIProfileLayer::CanFeatureLobbyClose(FeatureType feature) {
    if (feature != FeatureType::SeasonEvent) return false;
    const auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
    if (!seasons) return false;
    ProfileSeason* season = nullptr;
    // With no current season there is nothing left to collect, so the feature may close.
    if (!seasons->Season(season) || !season) return true;
    // Unclaimed rewards or an open leaderboard keep the season. After that, a season still
    // available but not won gives false, while one that is won or no longer available gives true.
    return !season->HasAvailableRewards() && !season->IsLeaderboardOpen() && (!season->IsAvailable() || season->IsWin());
}

// No level manager, no current level or an empty test all answer false.
bool GUIProfileLayer::TestLevel(const std::function<bool(const Level&)>& test) {
    auto* manager = GameLauncher::Manager<::LevelManager>();
    ::Level* level = nullptr;
    return manager && manager->TryLevel(level) && test && test(*level);
}

// Creates the month or season behind a feature before it is presented; other features have nothing
// to create here.
void GUIProfileLayer::OpenFeature(FeatureType feature) {
    if (feature == FeatureType::MonthlyChallenge) {
        if (auto* monthly = ::ProfileManager::Segment<ProfileMonthly>()) monthly->TryCreateNewMonth();
    } else if (feature == FeatureType::SeasonEvent) {
        ProfileSeason* season = nullptr;
        if (auto* seasons = ::ProfileManager::Segment<ProfileSeasons>(); seasons && seasons->TryAvailableOpenSeason(season))
            seasons->OpenSeason(season);
    }
}

// Runs both actions before it returns, close first, even when no season was actually closed.
// ProposalChain relies on this to go on.
void GUIProfileLayer::CloseFeature(FeatureType feature, const std::function<void()>& close,
                                   const std::function<void()>& next) {
    if (feature == FeatureType::SeasonEvent) {
        ProfileSeason* season = nullptr;
        if (auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
            seasons && seasons->Season(season) && seasons->AvailableCloseSeason(season))
            seasons->CloseSeason(season);
    }
    if (close) close();
    if (next) next();
}

// The callback runs once on either path: handed over as the next action when the feature closes,
// or called directly at the end.
void GUIProfileLayer::CheckCloseFeature(FeatureType feature, const std::function<void()>& callback) {
    ProfileStatistics* statistics = Statistics();
    if (statistics && feature != FeatureType::None && ::IsOpen(*statistics, feature) && Seen(*statistics, feature) &&
        CanFeatureLobbyClose(feature)) {
        CloseFeature(
            feature,
            [feature] {
                // Statistics are fetched afresh and not captured. The mask clears a single bit: a
                // seen value of 6 with feature 2 gives 6 & ~2 = 4.
                if (ProfileStatistics* live = Statistics())
                    live->SeenFeature(static_cast<FeatureType>(static_cast<int64_t>(live->SeenFeature()) &
                                                               ~static_cast<int64_t>(feature)));
            },
            callback);
        return;
    }
    if (callback) callback();
}

// Rolls the month over for a player who has already met the challenge; the first month comes from
// OpenFeature.
void GUIProfileLayer::TryNewMonthlyChallenge() {
    if (!IsFeatureOpenAndSeen(FeatureType::MonthlyChallenge)) return;
    if (auto* monthly = ::ProfileManager::Segment<ProfileMonthly>()) {
        monthly->TryArchiveCurrentMonth();
        monthly->TryCreateNewMonth();
    }
}
