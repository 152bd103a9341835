/*
 * Drives the pacing rules of ProfileManager through its static calls and preferences: when an
 * interstitial is due, which ad units a request names, and when each offer comes up. A test sets
 * the main level and usually the remote record or a countdown, asks ProfileManager whether
 * something is due, then raises the facade's event or runs the returned action and reads the
 * countdown back. Statistics, remote settings and preferences are shared by the steps of a test,
 * so a later expectation depends on what earlier steps wrote. The last fixture adds the ad SDK
 * manager to the scene and also has to reset static SDK state.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Advertisement/AdvertisementUnit.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "QX/Ads/AdsSessionValues.h"
#include "tests/Assets/Scripts/GameScene.h"

namespace {

using Quorvik::Engine::AdvertisementManager;
using Quorvik::Third::OndrelManager;
using Quorvik::Third::OndrelSettings;
using Quorvik::Engine::AdvertisementUnitInter;
using Quorvik::Engine::AdvertisementUnitReward;
using Quorvik::Engine::TimeSpan;
using TypesInfo = Quorvik::Engine::AdvertisementConst::TypesInfo;
using PM = ::ProfileManager;

// The pacing fixtures: interstitials from main level 11, three level results apart, no time rule,
// 30 s away for the return interstitial; no-ads every 2 interstitials and on level 12; the offers
// open at level 8. Each test has its own preferences store.
class PacingTest : public ProfileTests::GameProfileManagerFixture {
protected:
    // Set in the constructor because gtest constructs the fixture before it calls SetUp, so the
    // base SetUp already finds the pacing resources.
    PacingTest() { resources = "pacing/Resources"; }

    void SetUp() override {
        GameProfileManagerFixture::SetUp();
        // A fatal failure inside SetUp keeps the test body from running, so the tests can use
        // Root() and Statistics() without checking them again.
        ASSERT_NE(Root(), nullptr);
        ASSERT_TRUE(Welcome());
    }

    // The remote interstitial record, every field given.
    static void Remote(int32_t inter2PerInter, bool multiplyUnits, int32_t inter2RewardStartLevel = 0,
                       int32_t interPerTime = 0) {
        // ASSERT macros need a function returning void and leave only that function, so after a
        // failure here the calling test goes on with the old record.
        auto* asset = GameTests::GameScene::Asset<MigrateSetting>();
        ASSERT_NE(asset, nullptr);
        // The record is written as JSON text and imported as a bundle, so the tests go through the
        // same parsing as remote data. A second call within a test replaces the values of the
        // first, which the time rule and retention tests rely on.
        const std::string json = "{\"interStartLevel\":10,\"interPerTime\":" + std::to_string(interPerTime) +
                                 ",\"inter2PerInter\":" +
                                 std::to_string(inter2PerInter) +
                                 ",\"inter2StartLevel\":10,\"interBackgroundTime\":30,\"interBeforeVictory\":false,"
                                 "\"interAfterVictory\":true,\"inter2RewardStartLevel\":" +
                                 std::to_string(inter2RewardStartLevel) +
                                 ",\"multiplyUnits\":" + (multiplyUnits ? "true" : "false") + "}";
        asset->ImportBundle(GameTests::Bundle({{"interstitial_config", json}}));
    }
    // Tells whether an interstitial is due and drops the unit. Tests that check the requested
    // types call AdvertisementInter themselves.
    static bool Inter() {
        AdvertisementUnitInter unit;
        return PM::AdvertisementInter(unit);
    }
    // What the facade raises once an interstitial was watched, then the next profile update.
    static void Shown(std::vector<std::string> types) {
        // Raising the event is not enough: the counters are read after the player step that
        // follows, so a test that raises an event by hand must step as well.
        AdvertisementManager::IInter::OnAdvertisement().Raise(nullptr, TypesInfo(std::move(types)), "test");
        Vantor::Player::Step(1);
    }
    // Adds the flag to the mask already stored, so features marked earlier in the test stay
    // marked.
    static void Seen(FeatureType type) { Statistics()->SeenFeature(Statistics()->SeenFeature() | type); }
};

TEST_F(PacingTest, FirstInterstitialIsDueThenEveryThirdResult) {
    Statistics()->LevelsProgression(10);
    // Level 10 is still too early and level 11 is the first with an interstitial. It is due at
    // once there, because no earlier advertisement has set the results counter.
    EXPECT_FALSE(Inter());
    Statistics()->LevelsProgression(11);
    ASSERT_TRUE(Inter());
    Shown({"inter_default", "inter_postbid"});
    // One shown interstitial moves three counters: the results counter goes to 3, the count toward
    // the extra unit goes to 1, and the no-ads countdown goes from 0 to -1. The two types in the
    // event still count as one interstitial.
    EXPECT_EQ(PM::PrefsAdvertisementInterResults.Value(), 3);
    EXPECT_EQ(PM::PrefsAdvertisementInter2Inter.Value(), 1);
    EXPECT_EQ(PM::PrefsProposalsNoAdsInter.Value(), -1);
    EXPECT_FALSE(Inter());
    // A defeat counts like a victory: 3 goes to 2 and then 1, which is not due yet, and the third
    // result brings it to 0.
    PM::LevelVictory();
    PM::LevelDefeat();
    EXPECT_FALSE(Inter());
    PM::LevelVictory();
    EXPECT_TRUE(Inter());
    // A rewarded advertisement restarts the pacing too.
    AdvertisementManager::IReward::OnAdvertisement().Raise(nullptr, TypesInfo{"reward_default"}, "test", true);
    Vantor::Player::Step(1);
    EXPECT_FALSE(Inter());
}

// The time rule: due once the online time reaches the time written after the last advertisement.
TEST_F(PacingTest, TimeRuleCountsOnlineSeconds) {
    Remote(0, false, 0, 60);
    Statistics()->LevelsProgression(11);
    // A counter of 5 closes the results rule, so the answer that follows comes from the time rule.
    // No advertisement has been shown yet, so there is no time to wait for.
    PM::PrefsAdvertisementInterResults.Value(5);
    ASSERT_TRUE(Inter());
    Shown({"inter_default"});
    // Shown has rewritten the results counter, so it is set to 5 again to keep the results rule
    // closed.
    PM::PrefsAdvertisementInterResults.Value(5);
    EXPECT_FALSE(Inter());
    // 61 seconds booked as online time (last argument false) pass the 60 seconds set in the
    // record.
    Statistics()->Update(Root(), TimeSpan{}, std::chrono::seconds(61), false);
    EXPECT_TRUE(Inter());
    // With interPerTime 0 the time rule is off, and the results counter of 5 alone decides: not
    // due.
    Remote(0, false, 0, 0);
    EXPECT_FALSE(Inter());
}

TEST_F(PacingTest, EveryThirdDueInterstitialComesWithAnExtraOne) {
    Remote(3, false);
    Statistics()->LevelsProgression(11);
    AdvertisementUnitInter unit;
    PM::AdvertisementInter(unit);
    // Info joins the types of one unit with a plus sign and puts a colon between units shown one
    // after another. The first interstitial has a single unit.
    EXPECT_EQ(unit.Info(), "inter_default+inter_postbid");
    Shown({"inter_default"});
    Shown({"inter_default"});
    // Two interstitials have been counted, so the next is the third. Zeroing the results counter
    // makes it due without playing three levels.
    PM::PrefsAdvertisementInterResults.Value(0);
    ASSERT_TRUE(PM::AdvertisementInter(unit));
    EXPECT_EQ(unit.Info(), "inter_default+inter_postbid:inter_extra");
    Shown({"inter_default", "inter_extra"});
    // The third interstitial closes the cycle: the count went 0, 1, 2 and is back at 0, so the
    // next extra unit is three interstitials away.
    EXPECT_EQ(PM::PrefsAdvertisementInter2Inter.Value(), 0);
}

TEST_F(PacingTest, RetentionBandsNameTheUnits) {
    struct Case {
        bool multiply;
        int32_t days;
        std::vector<std::string> reward;
    };
    // Day 0 falls into band 0, day 10 into band 1 and day 31 into band 2. The last row repeats day
    // 31 with multiplyUnits off, where the band type drops out and the other two types stay.
    const Case cases[] = {
        {true, 0, {"reward_default", "reward_days_0", "reward_postbid"}},
        {true, 10, {"reward_default", "reward_days_1", "reward_postbid"}},
        {true, 31, {"reward_default", "reward_days_2", "reward_postbid"}},
        {false, 31, {"reward_default", "reward_postbid"}},
    };
    // Time already given to the statistics. Updates add up over the cases, so each round passes
    // just the difference: 0, 10, 21 and 0 days.
    TimeSpan added{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        Remote(0, c.multiply);
        const TimeSpan wanted = std::chrono::hours(24 * c.days);
        // The time is booked as offline (last argument true), so days away move a player into the
        // next band too.
        Statistics()->Update(Root(), TimeSpan{}, wanted - added, true);
        added = wanted;
        EXPECT_EQ(PM::TypeRewardDefault(Statistics()).Values(), c.reward);
    }
    // Both calls accept null statistics. The rewarded list then keeps its postbid type, while the
    // interstitial list shrinks to the default type.
    EXPECT_EQ(PM::TypeRewardDefault(nullptr).Values(), (std::vector<std::string>{"reward_default", "reward_postbid"}));
    EXPECT_EQ(PM::TypeInterFirst(nullptr).Values(), (std::vector<std::string>{"inter_default"}));
}

TEST_F(PacingTest, RewardedUnitFallsBackToInterstitialsFromItsLevel) {
    Remote(0, false, 5);
    AdvertisementUnitReward unit;
    // The fallback level is inclusive: at 4 the rewarded unit stands alone, at 5 the interstitial
    // unit and the extra one follow it. Level 5 is below the interstitial start level of 10, so
    // the fallback does not wait for that one.
    Statistics()->LevelsProgression(4);
    EXPECT_TRUE(PM::AdvertisementReward(unit));
    EXPECT_EQ(unit.Info(), "reward_default+reward_postbid");
    Statistics()->LevelsProgression(5);
    EXPECT_TRUE(PM::AdvertisementReward(unit));
    EXPECT_EQ(unit.Info(), "reward_default+reward_postbid:inter_default+inter_postbid:inter_extra");
}

TEST_F(PacingTest, ReturnInterstitialNeedsTheTimeAway) {
    Statistics()->LevelsProgression(11);
    AdvertisementUnitInter unit;
    // The threshold of 30 seconds is inclusive: 29.5 is refused and exactly 30 is accepted.
    PM::PrefsAdvertisementInterBackground.Value(29.5f);
    EXPECT_FALSE(PM::AdvertisementInterBackground(unit));
    PM::PrefsAdvertisementInterBackground.Value(30.0f);
    EXPECT_TRUE(PM::AdvertisementInterBackground(unit));
    // A purchase result ends the wait.
    Quorvik::Engine::StoreManager::OnPurchaseFailure().Raise(Quorvik::Engine::StorePurchaseFailure{});
    EXPECT_FLOAT_EQ(PM::PrefsAdvertisementInterBackground.Value(), 0.0f);
    EXPECT_FALSE(PM::AdvertisementInterBackground(unit));
}

// The no-ads offer's countdown and the level of its level-bound offer are kept apart: an
// interstitial shown on the proposal level does not bring the offer back there.
TEST_F(PacingTest, NoAdsOfferComesOncePerProposalLevelAndEverySecondInterstitial) {
    Statistics()->LevelsProgression(11);
    PM::Action action;
    ASSERT_TRUE(PM::ProposalNoAds(action));
    action();
    // The action restarts the countdown at 2, so the offer waits for two more interstitials.
    EXPECT_EQ(PM::PrefsProposalsNoAdsInter.Value(), 2);
    Seen(FeatureType::OfferNoAds);
    EXPECT_FALSE(PM::ProposalNoAds(action));
    // A refusal clears the action left from the earlier success, so a caller cannot run a stale
    // one.
    EXPECT_EQ(action, nullptr);

    Statistics()->LevelsProgression(12);
    // The countdown still stands at 2, so it is the proposal level that brings the offer here. The
    // action stores level 12, which closes this way in for the rest of the level.
    ASSERT_TRUE(PM::ProposalNoAds(action));
    action();
    EXPECT_EQ(PM::PrefsProposalsNoAdsProgress.Value(), 12);
    EXPECT_EQ(PM::PrefsProposalsNoAdsInter.Value(), 2);
    // The countdown drops from 2 to 1. Level 12 is already stored, so neither way brings the
    // offer.
    Shown({"inter_default"});
    EXPECT_FALSE(PM::ProposalNoAds(action));

    Statistics()->LevelsProgression(13);
    EXPECT_FALSE(PM::ProposalNoAds(action));
    // The extra unit does not count as an interstitial for the countdown, which stays at 1. The
    // default one after it brings it to 0, and the offer is due.
    Shown({"inter_extra"});
    EXPECT_FALSE(PM::ProposalNoAds(action));
    Shown({"inter_default"});
    ASSERT_TRUE(PM::ProposalNoAds(action));
    action();
    EXPECT_EQ(PM::PrefsProposalsNoAdsInter.Value(), 2);
}

TEST_F(PacingTest, NoAdsOfferNeverComesAfterVipOrNoAds) {
    // Level 12 is the proposal level, and counters of -5 and 0 satisfy the countdown, so in those
    // rounds the purchase is what holds the offer back.
    Statistics()->LevelsProgression(12);
    for (BundleType bought : {BundleType::VIP, BundleType::NoAds}) {
        SCOPED_TRACE(static_cast<int32_t>(bought));
        Statistics()->UpdateBundle(bought, true);
        for (FeatureType seen : {FeatureType::None, FeatureType::OfferNoAds}) {
            Statistics()->SeenFeature(seen);
            for (int32_t counter : {-5, 0, 12}) {
                PM::PrefsProposalsNoAdsInter.Value(counter);
                PM::Action action;
                EXPECT_FALSE(PM::ProposalNoAds(action));
                EXPECT_EQ(action, nullptr);
            }
        }
        // Takes the bundle back so that the next round tests its own bundle alone.
        Statistics()->UpdateBundle(bought, false);
    }
    Statistics()->LevelsProgression(7);
    PM::Action action;
    EXPECT_FALSE(PM::ProposalNoAds(action));
}

TEST_F(PacingTest, VictoryCountdownsAndTheirOffers) {
    Statistics()->LevelsProgression(8);
    PM::Action action;
    ASSERT_TRUE(PM::ProposalStarter(action));
    action();
    EXPECT_EQ(PM::PrefsProposalsStarterVictory.Value(), 3);
    EXPECT_FALSE(PM::ProposalStarter(action));
    // Three victories run the starter countdown from 3 to 0. They also move the race countdown
    // from 0 to -3, which is read below.
    for (int i = 0; i < 3; ++i) PM::LevelVictory();
    EXPECT_TRUE(PM::ProposalStarter(action));
    Statistics()->UpdateBundle(BundleType::StarterDiscounted, true);
    // Buying the discounted starter ends the offer although its countdown is at 0.
    EXPECT_FALSE(PM::ProposalStarter(action));

    // The race countdown counts only without an open race, the vehicle one only once the garage is seen.
    EXPECT_EQ(PM::PrefsProposalFeatureRace.Value(), -3);
    EXPECT_EQ(PM::PrefsProposalPresentationVehicle.Value(), 0);
    Seen(FeatureType::Garage);
    PM::LevelVictory();
    EXPECT_EQ(PM::PrefsProposalPresentationVehicle.Value(), -1);
    // The race countdown is well below zero, yet the offer waits until the feature has been seen.
    // A countdown that runs past zero stays due.
    EXPECT_FALSE(PM::ProposalFeatureRace(action));
    Seen(FeatureType::RaceChallenge);
    ASSERT_TRUE(PM::ProposalFeatureRace(action));

    PM::MeetResetProposalFeature(FeatureType::RaceChallenge);
    PM::MeetResetProposalFeature(FeatureType::RateUs);
    PM::MeetResetProposalFeature(FeatureType::Garage);
    // The reset writes the starting value of the feature's own countdown: 2 for the race and 4 for
    // rating.
    EXPECT_EQ(PM::PrefsProposalFeatureRace.Value(), 2);
    EXPECT_EQ(PM::PrefsProposalRateUsVictory.Value(), 4);
}

TEST_F(PacingTest, RateUsRatingsAndTheirCountdown) {
    Statistics()->LevelsProgression(8);
    std::function<void(int32_t)> action;
    ASSERT_TRUE(PM::ProposalRateUs(action));
    // A rating of 0 starts the countdown of 4 again, while the 3 given further down leaves it at
    // 0.
    action(0);
    EXPECT_EQ(PM::PrefsProposalRateUsVictory.Value(), 4);
    PM::PrefsProposalRateUsVictory.Value(0);
    ASSERT_TRUE(PM::ProposalRateUs(action));
    action(3);
    EXPECT_EQ(PM::PrefsProposalRateUsVictory.Value(), 0);
    // The popup's event records that the player has rated. From then on the offer is refused
    // although its countdown is 0.
    GUIPopupRateUs::OnRate.Raise(3);
    EXPECT_TRUE(PM::PrefsProposalRateUsValue.Value());
    EXPECT_FALSE(PM::ProposalRateUs(action));
}

TEST_F(PacingTest, DoubleRewardFollowsTheRemoteRecord) {
    // The levels and the countdown are read from the record instead of being written as numbers,
    // so the test still holds when the fixture's values change.
    const auto& config = MigrateSetting::DoubleRewardConfig();
    PM::Action action;
    Statistics()->LevelsProgression(config.rewardStartLevel - 1);
    EXPECT_FALSE(PM::ProposalDoubleReward(action));
    // Unlike the no-ads offer, this one hands out an action even when it refuses, so callers must
    // go by the returned bool and not by a null check.
    ASSERT_NE(action, nullptr);
    Statistics()->LevelsProgression(config.rewardStartLevel);
    ASSERT_TRUE(PM::ProposalDoubleReward(action));
    action();
    EXPECT_EQ(PM::PrefsProposalDoubleReward.Value(), config.rewardPerVictory);
    EXPECT_FALSE(PM::ProposalDoubleReward(action));
}

TEST_F(PacingTest, SpeedBoosterOfferWhileTheBoostIsIdle) {
    Statistics()->LevelsProgression(8);
    auto* store = Root()->Segment<ProfileStore>();
    ASSERT_NE(store, nullptr);
    std::pair<ProfileStoreProposal*, PM::Action> proposal;
    // The level is high enough, but the store has neither a speed boost nor a proposal for one
    // yet.
    EXPECT_FALSE(PM::ProposalBoosterSpeed(proposal));
    using Quorvik::Engine::TimeTable;
    StoreSettings::SetupBoost speed;
    speed.type = BoostType::CarSpeed;
    // An empty time table makes the boost idle. The 60 seconds in the table further down make it a
    // running one.
    auto boost = std::make_shared<ProfileBoost>(speed, TimeTable{});
    store->AppendItems<ProfileBoost>({boost});
    StoreSettings::StoreProposal offer;
    offer.identifier = "speed";
    // The offer is matched to the boost by this type, so both sides must carry CarSpeed.
    offer.boostType = BoostType::CarSpeed;
    store->AppendItems<ProfileStoreProposal>({std::make_shared<ProfileStoreProposal>(offer)});
    ASSERT_TRUE(PM::ProposalBoosterSpeed(proposal));
    ASSERT_NE(proposal.first, nullptr);
    EXPECT_EQ(proposal.first->Identifier(), "speed");
    proposal.second();
    EXPECT_EQ(PM::PrefsProposalBoosterSpeed.Value(), 2);

    // Running, it is not offered; an action run after it started restarts nothing.
    PM::PrefsProposalBoosterSpeed.Value(0);
    // Takes an action while the boost is idle. The boost is then replaced by a running one, so the
    // action has to check the state when it runs and not when it was handed out.
    ASSERT_TRUE(PM::ProposalBoosterSpeed(proposal));
    const auto running = std::make_shared<ProfileBoost>(speed, TimeTable{{}, std::chrono::seconds(60), {}});
    store->ReplaceItems<ProfileBoost>({running});
    proposal.second();
    // The late action wrote nothing: a restart would have put 2 here. The refusal that follows
    // therefore comes from the running boost and not from the countdown.
    EXPECT_EQ(PM::PrefsProposalBoosterSpeed.Value(), 0);
    EXPECT_FALSE(PM::ProposalBoosterSpeed(proposal));
    // The store holds a CarSpeed boost alone, so there is no no-ads boost to find.
    EXPECT_EQ(PM::GetNoAdsBoost(), nullptr);
    EXPECT_FALSE(PM::IsNoAdsBoostActive());
}

// With the ad SDK in the scene, its early stages ask for the early unit alone.
class EarlyInterstitialTest : public PacingTest {
protected:
    // Like the resources above, the hook has to be in place before SetUp builds the scene.
    EarlyInterstitialTest() {
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Ondrel", parent)->AddComponent<OndrelManagerProject>();
        };
    }
    void TearDown() override {
        PacingTest::TearDown();
        // The session values and the fallback settings are static and outlive the fixture. Left
        // set, they would turn the units of later tests in the same process into early ones.
        OndrelManager::sessionValues = nullptr;
        OndrelSettings::fallback.earlyInters = {};
    }
};

TEST_F(EarlyInterstitialTest, EarlyStagesAskForTheFirstUnit) {
    auto session = std::make_shared<QX::Ads::AdsSessionValues>();
    OndrelManager::sessionValues = session;
    const std::vector<std::string> first{"inter_first"};
    const std::vector<std::string> regular{"inter_default", "inter_postbid"};
    struct Case {
        std::vector<int32_t> maxLevels;
        int32_t progress;
        std::vector<std::string> types;
    };
    // MaxLevel is exclusive: with stages up to 3 and 6, progress 0 and 5 give the early unit and 6
    // gives the regular pair. No stages at all, or a progress of -1, give the regular pair as
    // well.
    const Case cases[] = {
        {{3, 6}, 0, first}, {{3, 6}, 5, first}, {{3, 6}, 6, regular}, {{}, 0, regular}, {{3, 6}, -1, regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // The stages live in static settings, so those of the previous case must go before this
        // case adds its own.
        OndrelSettings::fallback.earlyInters.stages.clear();
        for (int32_t level : c.maxLevels) OndrelSettings::fallback.earlyInters.stages.push_back({.PriceFloor = 0.5, .MaxLevel = level});
        session->SetGameProgress(c.progress);
        EXPECT_EQ(PM::TypeInterFirst(Statistics()).Values(), c.types);
    }
}

}  // namespace
