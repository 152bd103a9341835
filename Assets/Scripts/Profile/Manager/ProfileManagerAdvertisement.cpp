// The advertisement pacing and the offer proposals of the game's profile manager. The counters
// live in the preferences store: they belong to the installation, not to the profile.

#include <string>
#include <utility>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/Advertisement/AdvertisementProposal.h"
#include "Runtime/Engine/Date/Global/LinkGlobal.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

using Quorvik::Engine::AdvertisementProposal;
using Quorvik::Engine::AdvertisementUnitBanner;
using Quorvik::Engine::AdvertisementUnitInter;
using Quorvik::Engine::AdvertisementUnitReward;
using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::PrefsValue;
using Quorvik::Engine::TimeSpan;
using Quorvik::Third::OndrelManager;
using Quorvik::Third::OndrelSettings;

namespace {

// Fetches a section of the current profile by its type. The pointer starts as null, so a lookup
// that writes nothing comes back as a missing section, which callers must test for before they use
// it.
template <typename T>
T* Section() {
    T* value = nullptr;
    Quorvik::Engine::ProfileManager::Segment(value);
    return value;
}

// The level that the start-level settings below are compared with: the saved main progression, not
// the number of the level being played, which may be a replay or a challenge.
int32_t MainLevel(const ProfileStatistics& statistics) { return statistics.LevelsProgression(); }

// Feature types are bit masks. Comparing the masked value with the type itself demands all of its
// bits, so a type made of several bits does not count as open when just one of them is set.
bool Open(const ProfileStatistics& statistics, FeatureType type) {
    return (ProgressSettings::OpenFeature(MainLevel(statistics)) & type) == type;
}

bool Seen(const ProfileStatistics& statistics, FeatureType type) { return (statistics.SeenFeature() & type) == type; }

// There is no floor at zero. An offer that falls due but cannot be made yet keeps sinking and
// stays due: an interval of 3 reads 0 after three victories and -1 after the fourth, which is why
// the tests compare with 0 by order and not by equality.
void Decrement(const PrefsValue<int32_t>& value) { value.Value(value.Value() - 1); }

// A countdown restarted to its interval.
ProfileManager::Action Restart(const PrefsValue<int32_t>& value, int32_t interval) {
    // The counter is captured by reference, which holds because the counters passed in are static
    // members that outlive the action. The interval is copied, so the action restarts the
    // countdown with the value that was read when the offer was decided.
    return [&value, interval] { value.Value(interval); };
}

// ("prefix_default", the retention band with `multiplyUnits`, "prefix_postbid").
ProfileManager::TypesInfo TypeDefault(const ProfileStatistics* statistics, const std::string& prefix) {
    std::vector<std::string> names{prefix + "_default"};
    if (statistics && ProfileManager::InterstitialConfig().multiplyUnits) {
        // Session time is summed as fractional seconds, so a band may begin part of the way
        // through a day. For example, 129600 seconds are 1.5 days; with band starts of 0, 1 and 2
        // days the prefix "inter" yields inter_default, inter_days_1 and inter_postbid.
        const double seconds =
            std::chrono::duration<double>(statistics->TimeSessionsOnline() + statistics->TimeSessionsOffline()).count();
        const double days = seconds / 86400.0;
        // The bands are tried from the longest down and the first match wins, which relies on the
        // three starts being in rising order. Below the lowest start no band name is added.
        if (days >= AdsSettings::RetentionDays2()) names.push_back(prefix + "_days_2");
        else if (days >= AdsSettings::RetentionDays1()) names.push_back(prefix + "_days_1");
        else if (days >= AdsSettings::RetentionDays0()) names.push_back(prefix + "_days_0");
    }
    names.push_back(prefix + "_postbid");
    return ProfileManager::TypesInfo(std::move(names));
}

// The names that count as a regular interstitial in IInter_OnAdvertisement. They must cover what
// TypeDefault can build for "inter", plus inter_first; a new band left out here would not be
// recognised by its own name. The extra interstitial is absent on purpose of the counters: it
// resets the count that these names raise.
const ProfileManager::TypesInfo RegularInters{"inter_default", "inter_days_0", "inter_days_1",
                                              "inter_days_2",  "inter_first",  "inter_postbid"};

}  // namespace

// ---- unit types ----

const MigrateSetting::InterstitialConfigJson& ProfileManager::InterstitialConfig() {
    return MigrateSetting::InterstitialConfig();
}

ProfileManager::TypesInfo ProfileManager::TypeRewardDefault(const ProfileStatistics* statistics) {
    return TypeDefault(statistics, "reward");
}

ProfileManager::TypesInfo ProfileManager::TypeInterDefault(const ProfileStatistics* statistics) {
    return TypeDefault(statistics, "inter");
}

ProfileManager::TypesInfo ProfileManager::TypeInterFirst(const ProfileStatistics* statistics) {
    // Without statistics the answer is the default name alone, without the postbid name that
    // TypeInterDefault would add.
    if (!statistics) return TypesInfo{"inter_default"};
    // While the ad SDK runs its early stages it asks for the early unit alone.
    if (GameLauncher::Manager<OndrelManagerProject>() != nullptr) {
        const int32_t progress = OndrelManager::AdsGameProgress();
        const auto& stages = OndrelSettings::EarlyIntersConfig().stages;
        // The last stage's MaxLevel is the exclusive end of the early period: if it is 10,
        // progress 9 still asks for inter_first and progress 10 gets the usual list. The emptiness
        // test has to come before back(), which is undefined on an empty list.
        if (progress >= 0 && !stages.empty() && progress < stages.back().MaxLevel) return TypesInfo{"inter_first"};
    }
    return TypeInterDefault(statistics);
}

ProfileManager::TypesInfo ProfileManager::TypeBannerDefault(const ProfileStatistics*) { return TypesInfo{"banner_default"}; }

ProfileManager::TypesInfo ProfileManager::TypeInterExtra() { return TypesInfo{"inter_extra"}; }

// ---- advertisement decisions ----

bool ProfileManager::AdvertisementReward(AdvertisementUnitReward& unit) {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics) {
        unit = AdvertisementProposal::Reward::Empty(TypeRewardDefault(nullptr));
        return false;
    }
    const int32_t level = MainLevel(*statistics);
    if (level < AdsSettings::RewardLevelStart()) {
        unit = AdvertisementProposal::Reward::Empty(TypeRewardDefault(statistics), true);
        return false;
    }
    // A setting below 1 turns the extra interstitials off. Otherwise the start level is inclusive:
    // with 5, level 4 gets a plain reward unit and level 5 the one that also carries the
    // interstitial types.
    const int32_t extraFrom = InterstitialConfig().inter2RewardStartLevel;
    if (extraFrom < 1 || level < extraFrom) {
        unit = AdvertisementProposal::Reward::Unit(TypeRewardDefault(statistics));
        return true;
    }
    unit = AdvertisementProposal::RewardExtraInters::Unit(TypeRewardDefault(statistics), TypeInterDefault(statistics),
                                                          TypeInterExtra());
    return true;
}

bool ProfileManager::AdvertisementInter(AdvertisementUnitInter& unit) {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics) {
        unit = AdvertisementProposal::Inter::Empty(TypeInterDefault(nullptr));
        return false;
    }
    const auto& config = InterstitialConfig();
    const int32_t level = MainLevel(*statistics);
    // This start level is exclusive, unlike those of the reward and the banner: with 5, the first
    // interstitial can come at level 6.
    if (level <= config.interStartLevel) {
        unit = AdvertisementProposal::Inter::Empty(TypeInterFirst(statistics), true);
        return false;
    }
    // Either rule is enough to make an interstitial due, and a setting below 1 switches its rule
    // off; with both off none is offered. The level rule counts victories and defeats alike: a
    // repeat count of 3 reaches 0 after three results.
    const bool byLevel = AdsSettings::InterRepeatLevelCount() >= 1 && PrefsAdvertisementInterResults.Value() <= 0;
    // The stored time is a mark on the online session clock, not a duration. A reset at 600
    // seconds with interPerTime at 90 stores 690, and the rule holds once the online time reaches
    // 690.
    const bool byTime =
        config.interPerTime >= 1 && PrefsAdvertisementInterTime.Value() <= statistics->TimeSessionsOnline();
    if (!byLevel && !byTime) {
        unit = AdvertisementProposal::Inter::Empty(TypeInterFirst(statistics), true);
        return false;
    }
    // The counter holds the regular interstitials since the last extra one, and the -1 allows for
    // the one about to be shown. With inter2PerInter at 3, counts 0 and 1 give a plain unit, while
    // count 2 pairs the coming third one with an extra.
    if (level > config.inter2StartLevel && config.inter2PerInter >= 1 &&
        PrefsAdvertisementInter2Inter.Value() >= config.inter2PerInter - 1)
        unit = AdvertisementProposal::InterExtraInter::Unit(TypeInterFirst(statistics), TypeInterExtra());
    else
        unit = AdvertisementProposal::Inter::Unit(TypeInterFirst(statistics));
    return true;
}

bool ProfileManager::AdvertisementInterBackground(AdvertisementUnitInter& unit) {
    const auto& config = InterstitialConfig();
    const int32_t backgroundTime = config.interBackgroundTime;
    const int32_t perInter = config.inter2PerInter;
    const int32_t startLevel = config.interStartLevel;
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    // The null test must stay first, since MainLevel dereferences the section. The level and time
    // pacing of AdvertisementInter plays no part here; the background count alone decides when one
    // is due. TypeInterDefault accepts null, so one branch serves every refusal.
    if (!statistics || backgroundTime < 1 || MainLevel(*statistics) <= startLevel ||
        PrefsAdvertisementInterBackground.Value() < static_cast<float>(backgroundTime)) {
        unit = AdvertisementProposal::Inter::Empty(TypeInterDefault(statistics));
        return false;
    }
    if (perInter >= 1 && MainLevel(*statistics) > config.inter2StartLevel &&
        PrefsAdvertisementInter2Inter.Value() >= perInter - 1)
        unit = AdvertisementProposal::InterExtraInter::Unit(TypeInterDefault(statistics), TypeInterExtra());
    else
        unit = AdvertisementProposal::Inter::Unit(TypeInterDefault(statistics));
    return true;
}

bool ProfileManager::AdvertisementBanner(AdvertisementUnitBanner& unit) {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (statistics && MainLevel(*statistics) >= AdsSettings::BannerLevelStart()) {
        unit = AdvertisementProposal::Banner::Unit(TypeBannerDefault(statistics));
        return true;
    }
    // Reached without statistics too; TypeBannerDefault does not read its argument.
    unit = AdvertisementProposal::Banner::Empty(TypeBannerDefault(statistics));
    return false;
}

// ---- after an advertisement or a purchase ----

void ProfileManager::AdvertisementInterReset() {
    // Both pacing rules restart together, whichever of them made the interstitial due; otherwise
    // the other could bring on the next one right away. Without statistics there is no clock to
    // set the time mark from, so it keeps its old value and just the level count restarts.
    if (const ProfileStatistics* statistics = Section<ProfileStatistics>())
        PrefsAdvertisementInterTime.Value(statistics->TimeSessionsOnline() +
                                          std::chrono::seconds(InterstitialConfig().interPerTime));
    PrefsAdvertisementInterResults.Value(AdsSettings::InterRepeatLevelCount());
}

void ProfileManager::AdvertisementInter2InterReset() { PrefsAdvertisementInter2Inter.Value(0); }

void ProfileManager::AdvertisementInterBackgroundReset() { PrefsAdvertisementInterBackground.Value(0.0f); }

void ProfileManager::IInter_OnAdvertisement(const TypesInfo& types) {
    // Only regular interstitials count the no-ads countdown down; the offer's level is kept apart.
    if (types.ContainsAny(RegularInters)) {
        Decrement(PrefsProposalsNoAdsInter);
        PrefsAdvertisementInter2Inter.Value(PrefsAdvertisementInter2Inter.Value() + 1);
    }
    // This must follow the increment above. When the types hold both a regular and an extra name,
    // the count is raised and then cleared, so it ends at 0; in the reverse order it would end at
    // 1 and the next extra would come one interstitial early.
    if (types.Contains("inter_extra")) AdvertisementInter2InterReset();
    // The pacing is not restarted here but marked as owed, unlike the background count, which is
    // cleared at once.
    isAdvertisementInterResetPending = true;
    AdvertisementInterBackgroundReset();
}

void ProfileManager::IReward_OnAdvertisement() {
    // A rewarded advertisement also puts off the next interstitial, but it leaves the no-ads
    // countdown and the count towards the extra interstitial as they are.
    isAdvertisementInterResetPending = true;
    AdvertisementInterBackgroundReset();
}

// A finished purchase clears the background count whether it succeeds or fails, so what had built
// up by then cannot bring on an interstitial afterwards.
void ProfileManager::StoreManager_OnPurchaseComplete() { AdvertisementInterBackgroundReset(); }

void ProfileManager::StoreManager_OnPurchaseFailure() { AdvertisementInterBackgroundReset(); }

void ProfileManager::GUIPopupRateUs_OnRate(int32_t rating) {
    // A rating of 1 or more sets the flag that stops ProposalRateUs from offering again, and 4 or
    // more also opens the rating link. So 3 is just recorded, 5 does both, and 0 does neither and
    // leaves the countdown to bring the offer back.
    if (rating >= 1) PrefsProposalRateUsValue.Value(true);
    if (rating >= 4) Quorvik::Engine::LinkGlobal::RateUs(true);
}

// ---- level results ----

void ProfileManager::LevelVictory() {
    // Without a level section the result counts for nothing. The countdowns below run even while
    // their features are still closed, which is why MeetResetProposalFeature can set them afresh.
    if (!Section<ProfileLevel>()) return;
    Decrement(PrefsProposalBoosterSpeed);
    Decrement(PrefsProposalRateUsVictory);
    Decrement(PrefsProposalsStarterVictory);
    Decrement(PrefsAdvertisementInterResults);
    Decrement(PrefsProposalDoubleReward);
    const ProfileRace* race = Section<ProfileRace>();
    // Victories won during an open race do not bring the next race offer nearer.
    if (race && !race->IsOpen()) Decrement(PrefsProposalFeatureRace);
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    // The countdown for presenting a vehicle stands still until the garage has been seen.
    if (statistics && Seen(*statistics, FeatureType::Garage)) Decrement(PrefsProposalPresentationVehicle);
}

void ProfileManager::LevelDefeat() {
    if (!Section<ProfileLevel>()) return;
    // A defeat moves the interstitial pacing alone; the offers are paced by victories.
    Decrement(PrefsAdvertisementInterResults);
}

// ---- store boosts ----

ProfileBoost* ProfileManager::GetNoAdsBoost() {
    const ProfileStore* store = Section<ProfileStore>();
    ProfileBoost* boost = nullptr;
    // Null stands both for a missing store section and for a store without this boost.
    return store && store->TryBoost(BoostType::NoAds, boost) ? boost : nullptr;
}

bool ProfileManager::IsNoAdsBoostActive() {
    const ProfileBoost* boost = GetNoAdsBoost();
    return boost && boost->IsActive();
}

// ---- proposals ----

bool ProfileManager::ProposalNoAds(Action& action) {
    action = nullptr;
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics || !Open(*statistics, FeatureType::OfferNoAds) || statistics->BundlePurchased(BundleType::VIP) ||
        statistics->BundlePurchased(BundleType::NoAds))
        return false;
    const int32_t perInter = AdsSettings::OfferNoAdsPerInter();
    // Until the feature is marked as seen the offer is made whatever the countdown says. After
    // that, a proposal level is checked first, and the countdown decides on the remaining levels.
    if (!Seen(*statistics, FeatureType::OfferNoAds)) {
        action = Restart(PrefsProposalsNoAdsInter, perInter);
        return true;
    }
    const int32_t level = MainLevel(*statistics);
    if (ProgressFeatureProposal(FeatureType::OfferNoAds)) {
        // Once on a proposal level; the countdown of shown interstitials is left alone.
        action = Restart(PrefsProposalsNoAdsProgress, level);
        // Running the action stores the level, so asking again on the same level is refused. With
        // 8 stored, level 12 offers and then stores 12. The countdown is not consulted on a
        // proposal level even when the answer here is no.
        return PrefsProposalsNoAdsProgress.Value() != level;
    }
    if (PrefsProposalsNoAdsInter.Value() > 0) return false;
    action = Restart(PrefsProposalsNoAdsInter, perInter);
    // A negative interval turns the countdown's offer off, while 0 leaves it due at each call.
    return perInter >= 0;
}

bool ProfileManager::ProposalStarter(Action& action) {
    action = nullptr;
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics || statistics->BundlePurchased(BundleType::Starter) || !Open(*statistics, FeatureType::OfferStarter) ||
        statistics->BundlePurchased(BundleType::StarterDiscounted) || PrefsProposalsStarterVictory.Value() > 0)
        return false;
    const int32_t interval = AdsSettings::OfferStarterPerVictory();
    action = Restart(PrefsProposalsStarterVictory, interval);
    // The action is already filled in when a negative interval makes the answer false, so a caller
    // must go by the answer and not by whether there is an action.
    return interval >= 0;
}

bool ProfileManager::ProposalRateUs(std::function<void(int32_t)>& action) {
    action = nullptr;
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics || !Open(*statistics, FeatureType::RateUs) || PrefsProposalRateUsValue.Value() ||
        PrefsProposalRateUsVictory.Value() > 0)
        return false;
    const int32_t interval = AdsSettings::RateUsPerVictory();
    // The countdown restarts just for a popup closed without a rating. With a rating of 1 or more
    // the stored flag ends the offers, so the countdown no longer matters.
    action = [interval](int32_t rating) {
        if (rating < 1) PrefsProposalRateUsVictory.Value(interval);
    };
    return interval >= 0;
}

bool ProfileManager::ProposalBoosterSpeed(std::pair<ProfileStoreProposal*, Action>& proposal) {
    proposal = {nullptr, nullptr};
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    const ProfileStore* store = Section<ProfileStore>();
    if (!statistics || !store || !Open(*statistics, FeatureType::BoosterSpeed)) return false;
    ProfileBoost* boost = nullptr;
    ProfileStoreProposal* offer = nullptr;
    // Nothing is offered while the boost still runs or when the store has no proposal for it.
    if (!store->TryBoost(BoostType::CarSpeed, boost) || boost->IsActive() ||
        !store->TryProposal(BoostType::CarSpeed, offer) || PrefsProposalBoosterSpeed.Value() > 0)
        return false;
    const int32_t interval = AdsSettings::BoosterPerVictory();
    // The boost is looked up again when the action runs: the profile may have changed meanwhile.
    proposal = {offer, [interval] {
                    const ProfileStore* current = Section<ProfileStore>();
                    ProfileBoost* speed = nullptr;
                    const bool active = current && current->TryBoost(BoostType::CarSpeed, speed) && speed->IsActive();
                    // If the boost is active by now, the counter goes to 0, so the offer is due as
                    // soon as the boost ends. If not, the player waits the full interval: with 4,
                    // four more victories.
                    PrefsProposalBoosterSpeed.Value(active ? 0 : interval);
                }};
    return interval >= 0;
}

bool ProfileManager::ProposalDoubleReward(Action& action) {
    action = nullptr;
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    const ProfileLevel* level = Section<ProfileLevel>();
    if (!statistics || !level) return false;
    const auto& config = MigrateSetting::DoubleRewardConfig();
    // Handed back whenever both sections exist, even if the level type, the start level or the
    // countdown then refuses the offer.
    action = Restart(PrefsProposalDoubleReward, config.rewardPerVictory);
    return level->Type() == LevelType::Progress && MainLevel(*statistics) >= config.rewardStartLevel &&
           PrefsProposalDoubleReward.Value() <= 0;
}

bool ProfileManager::ProposalFeatureRace(Action& action) {
    action = nullptr;
    const ProfileRace* race = Section<ProfileRace>();
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    // Being open is not enough: the offer is held back until the race feature has also been seen,
    // and while a race is running.
    if (!race || race->IsOpen() || !statistics || !Open(*statistics, FeatureType::RaceChallenge) ||
        !Seen(*statistics, FeatureType::RaceChallenge) || PrefsProposalFeatureRace.Value() > 0)
        return false;
    const int32_t interval = AdsSettings::RacePerVictory();
    action = Restart(PrefsProposalFeatureRace, interval);
    return interval >= 0;
}

bool ProfileManager::ProposalDailyReward(ProfileDaily*& daily) {
    daily = nullptr;
    ProfileDaily* section = Section<ProfileDaily>();
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    // There is no countdown here; the availability of the gift itself paces the offer. The out
    // pointer is set on success alone and is null on each refusal.
    if (!section || !section->IsCurrentGiftAvailable() || !statistics || !Open(*statistics, FeatureType::DailyReward) ||
        !Seen(*statistics, FeatureType::DailyReward))
        return false;
    daily = section;
    return true;
}

bool ProfileManager::ProposalNewProgressVehicle(Quorvik::Engine::ProfileUser<>* user, NewProgressVehicleProcess& process) {
    return NewProgressVehicleProposal.TryPropose(user, process);
}

bool ProfileManager::ProgressFeatureProposal(FeatureType type) {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics) return false;
    const int32_t level = MainLevel(*statistics);
    // The level must match exactly: a row for level 10 holds at 10 and no longer at 11, so these
    // offers belong to single levels and not to a range.
    for (const auto& row : AdsSettings::AdsFeatures())
        if (row.type.Value() == type && row.level == level) return true;
    return false;
}

void ProfileManager::MeetResetProposalFeature(FeatureType type) {
    // Gives the feature a full interval before its next offer. LevelVictory may have driven the
    // countdown far below zero while the feature was closed, and without this the offer would be
    // due at once. Types without a case are left alone.
    switch (type) {
        case FeatureType::RaceChallenge: PrefsProposalFeatureRace.Value(AdsSettings::RacePerVictory()); break;
        case FeatureType::BoosterSpeed: PrefsProposalBoosterSpeed.Value(AdsSettings::BoosterPerVictory()); break;
        case FeatureType::RateUs: PrefsProposalRateUsVictory.Value(AdsSettings::RateUsPerVictory()); break;
        case FeatureType::OfferStarter: PrefsProposalsStarterVictory.Value(AdsSettings::OfferStarterPerVictory()); break;
        default: break;
    }
}
