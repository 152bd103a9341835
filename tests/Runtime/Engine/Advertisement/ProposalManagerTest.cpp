/*
 * Checks the counters and times that pace interstitials, and the answers of a proposal manager
 * that overrides nothing. The first two tests start the game with such a manager and then drive it
 * through the player's pause, static game-result calls and raised store or advertisement events.
 * They read the outcome back from the stored preference values, which are shared static state. The
 * last test starts no game and calls the static entries with no manager behind them.
 */
#include "Runtime/Engine/Advertisement/ProposalManager.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

namespace ProfileTests {
namespace {

// Adds no overrides, so that the tests see the base manager's own rules.
class PacingManager : public ProposalManager {};

// The game's managers with a pacing manager beside the profile.
class PacingTest : public ProfileFixture {
protected:
    void SetUp() override {
        // The set of managers has to be in place before the game starts, since the launcher's
        // manager lookup in the tests depends on it.
        managers = [](Vantor::Transform* parent) {
            Standard(parent);
            Vantor::SceneObject::Create("Pacing", parent)->AddComponent<PacingManager>();
        };
        ProfileFixture::SetUp();
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        managers = Standard;
    }
    static float Background() { return ProposalManager::PrefsAdvertisementInterBackground().Value(); }
    static int32_t Results() { return ProposalManager::PrefsAdvertisementInterResults().Value(); }
    static int32_t Inter2() { return ProposalManager::PrefsAdvertisementInter2Inter().Value(); }
};

TEST_F(PacingTest, BackgroundTimeHoldsTheLastStaysLength) {
    ASSERT_LT(Start(), 120);
    auto* pacing = GameLauncher::Manager<ProposalManager>();
    ASSERT_NE(pacing, nullptr);
    EXPECT_EQ(Background(), 0.0f);
    // The stays get shorter on purpose: after 30 and then 10 seconds the value must be 10, neither
    // the sum of 40 nor the longest stay of 30.
    for (double stay : {30.0, 10.0, 0.5}) {
        Vantor::Player::Pause(true);
        Pass(stay);
        Vantor::Player::Pause(false);
        EXPECT_NEAR(Background(), stay, 1e-3);
    }
    // Purchases and watched ads reset it.
    StoreManager::OnPurchaseFailure().Raise(StorePurchaseFailure::Failure("x", StorePurchaseType::User, std::string("p")));
    EXPECT_EQ(Background(), 0.0f);
}

TEST_F(PacingTest, CountersGoBelowZeroAndWatchedAdsResetThem) {
    ASSERT_LT(Start(), 120);
    auto* pacing = GameLauncher::Manager<ProposalManager>();
    ASSERT_NE(pacing, nullptr);
    ProposalManager::GameVictory();
    ProposalManager::GameDefeat();
    ProposalManager::GameVictory();
    // A victory and a defeat count alike, each taking one off, and nothing stops the counter at
    // zero: three results give -3.
    EXPECT_EQ(Results(), -3);
    pacing->AdvertisementInter2InterDecrement();
    pacing->AdvertisementInter2InterDecrement();
    EXPECT_EQ(Inter2(), -2);
    // These changes come before the raised interstitial so that the zero checks after it have
    // something to clear.
    pacing->AdvertisementInterChange(std::chrono::seconds(40));
    pacing->AdvertisementInterBackgroundChange(std::chrono::seconds(7));
    pacing->AdvertisementInter2InterIncrement();
    // With the base tests both rules hold for a named list: the double-interstitial counter ends at 0.
    AdvertisementManager::IInter::OnAdvertisement().Raise(nullptr, AdvertisementConst::TypesInfo{"inter_default"}, "level");
    EXPECT_EQ(Inter2(), 0);
    EXPECT_EQ(Results(), 0);
    EXPECT_EQ(ProposalManager::PrefsAdvertisementInterTime().Value(), TimeSpan::zero());
    EXPECT_EQ(Background(), 0.0f);
    pacing->AdvertisementInterIncrement();
    pacing->AdvertisementInterBackgroundChange(std::chrono::seconds(3));
    // A watched reward ad clears the results counter and the background time just as an
    // interstitial does.
    AdvertisementManager::IReward::OnAdvertisement().Raise(nullptr, AdvertisementConst::TypesInfo{"reward_default"}, "chest", true);
    EXPECT_EQ(Results(), 0);
    EXPECT_EQ(Background(), 0.0f);
    // The base proposes nothing.
    ProposalManager::Text a = "x", b = "y", c = "z";
    // The three texts start filled, so finding them empty afterwards proves that a refused
    // proposal clears its outputs and does not leave old text with the caller.
    EXPECT_FALSE(ProposalManager::AdvertisementReward(a, b, c));
    EXPECT_FALSE(a || b || c);
    // A placement that is blank or absent is turned down, while a named one passes.
    EXPECT_FALSE(pacing->AdvertisementInterPlacement(std::string(" ")));
    EXPECT_FALSE(pacing->AdvertisementRewardPlacement(std::nullopt));
    EXPECT_TRUE(pacing->AdvertisementBannerPlacement(std::string("lobby")));
}

TEST(ProposalEntriesTest, WithoutADerivedManagerEveryEntryAnswersFalse) {
    ProposalManager::Text a = "x", b = "y", c = "z";
    EXPECT_FALSE(ProposalManager::AdvertisementReward(a, b, c));
    EXPECT_FALSE(a || b || c);
    ProposalManager::Text inter = "x";
    EXPECT_FALSE(ProposalManager::AdvertisementInter(inter));
    EXPECT_FALSE(inter);
    // Filled again because the call before has emptied it; the check after the next three calls
    // covers them together.
    inter = "x";
    EXPECT_FALSE(ProposalManager::AdvertisementInter2Inter(inter));
    EXPECT_FALSE(ProposalManager::AdvertisementBanner(inter));
    EXPECT_FALSE(ProposalManager::AdvertisementInterBackground(inter));
    EXPECT_FALSE(inter);
    // Nothing is compared here: the two calls only have to return when there is no manager to
    // count the result.
    ProposalManager::GameVictory();
    ProposalManager::GameDefeat();
}

}  // namespace
}  // namespace ProfileTests
