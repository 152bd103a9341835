/*
 * Tests the monthly popup's reward bar arithmetic and the level area that changes with the month's
 * current item. The bar is called directly with a list of reward numbers. The popup tests share a
 * fixture and move the profile through levels, attempts, coins, ads and refills, then read which
 * buttons are visible. The order of these steps matters, since each opened level uses up an
 * attempt that later expectations count on.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/MonthlyPopupFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quorvik::Engine;
namespace Monthly = GameTests::Monthly;
using MonthlyPopupTests::GUIPopupMonthlyTest;

// Rewards at 3, 6 and 10 with the default gap: whole steps at each reward, thirds and quarters
// between them, full past the last.
TEST(GUIElementMonthlyRewardsBarTest, TheBarMovesByRewardsPassedAndLinearlyBetweenThem) {
    GUIElementMonthlyRewardsBar bar;
    std::vector<std::shared_ptr<ProfileMonthlyProgressReward>> rewards;
    for (int32_t number : {3, 6, 10}) {
        auto reward = std::make_shared<ProfileMonthlyProgressReward>();
        reward->number = number;
        rewards.push_back(reward);
    }
    // The bar's gap for one reward; three rewards passed give 3 * 0.132 = 0.396.
    const float d = 0.132f;
    struct Case {
        int32_t passed;
        float value;
    };
    // Between rewards 3 and 6, 4 passed levels are one step of three: 0.132 + 0.132 / 3 = 0.176.
    // With 12 passed the value stays at that of 10.
    for (const Case& c : {Case{0, 0.0f}, Case{2, 2.0f / 3.0f * d}, Case{3, d}, Case{4, d + d * 1.0f / 3.0f},
                          Case{10, 3.0f * d}, Case{12, 3.0f * d}}) {
        EXPECT_FLOAT_EQ(bar.GetProgressValue(c.passed, rewards), c.value) << c.passed;
    }
    EXPECT_NEAR(bar.GetProgressValue(2, rewards), 0.088f, 1e-6f);
    EXPECT_NEAR(bar.GetProgressValue(4, rewards), 0.176f, 1e-6f);
    EXPECT_NEAR(bar.GetProgressValue(10, rewards), 0.396f, 1e-6f);
    // Without rewards there is no interval to divide by, and the bar stays at 0 however many
    // levels have passed.
    EXPECT_EQ(bar.GetProgressValue(5, {}), 0.0f);
}

// What the level area shows for the current item.
TEST_F(GUIPopupMonthlyTest, TheLevelAreaFollowsTheCurrentItemAndTheAttempts) {
    Show();
    EXPECT_EQ(Area(), "buttons play") << "closed level, a free attempt left";
    ASSERT_TRUE(Level(1)->OpenFree());
    Settle();
    // Level 1 stays open while the popup closes, so the next Show meets a level already paid for.
    popup->ClosePopup(nullptr);
    Settle();
    Show();
    EXPECT_EQ(Area(), "buttons play") << "open level";
    // The only free attempt went to level 1, so level 2 can be entered only with a bought one.
    Pass(1);
    Take(MoneyType::Coins);
    EXPECT_EQ(Area(), "buttons buy") << "only bought attempts, a coin price";
    EXPECT_FALSE(popup->buttonBuy->Interact()) << "the bank cannot pay 30 coins";
    Give(MoneyType::Coins, 30);
    EXPECT_TRUE(popup->buttonBuy->Interact());
    EXPECT_EQ(popup->textButtonBuy->Text(), Level(2)->CostOpen().Format(GUISettings::TextSpriteAsset(), false, false, false));
    ASSERT_TRUE(Level(2)->OpenBuy());
    Pass(2);
    EXPECT_EQ(Area(), "buttons ads") << "the third level costs an ad";
    EXPECT_FALSE(popup->buttonAds->Interact());
    Give(MoneyType::Tickets, 5);
    EXPECT_FALSE(popup->buttonAds->Interact()) << "tickets do not make a video";
    // Opened directly on the profile, without an ad; this uses the second and last bought attempt.
    ASSERT_TRUE(Level(3)->OpenBuy());
    Pass(3);
    EXPECT_EQ(Area(), "buttons claim") << "the gift after level 3";
    monthly->CurrentMonthProgressItem();
    ASSERT_TRUE(dynamic_cast<ProfileMonthly::Reward*>(monthly->CurrentMonthProgressItem())->ClaimReward());
    EXPECT_EQ(Area(), "timer") << "no attempt left: the refill runs";
    // Moves the profile's time on by 61 minutes, enough to complete the refill while the popup
    // stays open.
    monthly->Update(nullptr, TimeSpan{}, std::chrono::minutes(61), false);
    EXPECT_EQ(Area(), "buttons play") << "the refill brings play back without reopening";
}

TEST_F(GUIPopupMonthlyTest, WithoutAMonthNothingOfTheMonthShows) {
    // Archived before Show, so the popup opens with no month at all instead of losing one while
    // visible.
    ASSERT_TRUE(monthly->ArchiveCurrentMonth());
    Show();
    EXPECT_FALSE(On(popup->elementProgress));
    EXPECT_FALSE(On(popup->elementRewards));
    EXPECT_FALSE(On(popup->rootTimerMonths));
    EXPECT_EQ(Area(), "hidden");
    EXPECT_FALSE(On(popup->vehicleModel));
}

// Play spends the free attempt and starts the monthly level; a second tap while the popup hides
// spends nothing more.
TEST_F(GUIPopupMonthlyTest, PlaySpendsOneAttemptOnceAndSaysFree) {
    int hidden = 0, opened = 0;
    const auto handle = ProfileMonthlyProgressLevel::OnOpen.Add([&](ProfileMonthlyProgressLevel*) { ++opened; });
    // Taken before the tap and held by a shared pointer, so the level can still be checked after
    // play has started.
    const std::shared_ptr<ProfileMonthlyProgressItem> first = monthly->MonthProgressItems().front();
    Show([&] { ++hidden; });
    popup->buttonPlay->PressClick(nullptr);
    popup->buttonPlay->PressClick(nullptr);
    // A different button is tried too: while the popup hides, it must not act either.
    popup->buttonClaim->PressClick(nullptr);
    // The handler refers to a local counter, so it must leave the event before the test ends.
    ProfileMonthlyProgressLevel::OnOpen.Remove(handle);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProfileMonthlyProgressLevel>(first)->IsOpen());
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(hidden, 0) << "the level takes over from whatever waited";
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventMonthlyChallengePlay), std::vector<std::string>{"monthly_challenge_play 1 free"});
}

// A refused ad says so; a watched one opens the level, with a free attempt when a refill came
// back during the ad.
TEST_F(GUIPopupMonthlyTest, TheAdButtonReportsAMissingVideoAndAWatchedAdUsesAFreeAttemptAfterARefill) {
    // Reaches the level that costs an ad: level 1 uses the free attempt, level 2 a bought one for
    // 30 coins, and one bought attempt remains.
    Level(1)->OpenFree();
    Pass(1);
    Give(MoneyType::Coins, 30);
    Level(2)->OpenBuy();
    Pass(2);
    Show();
    ASSERT_EQ(Area(), "buttons ads");
    popup->buttonAds->PressClick(nullptr);
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_buy_monthly"});
    EXPECT_TRUE(layer->watched.empty());

    layer->rewardAllowed = layer->rewardLoaded = true;
    // The flags alone do not refresh the popup; this event tells it that a video is ready.
    AdvertisementManager::IReward::OnReady().Raise(nullptr, {});
    ASSERT_TRUE(popup->buttonAds->Interact());
    popup->buttonAds->PressClick(nullptr);
    ASSERT_EQ(layer->watched, std::vector<std::string>{"reward_buy_monthly"});
    // The last bought attempt goes elsewhere meanwhile and the refill ends: free ones are back.
    Level(4)->OpenBuy();
    monthly->Update(nullptr, TimeSpan{}, std::chrono::minutes(61), false);
    ASSERT_EQ(monthly->PlayAttemptsFree(), 1);
    // The level's start reads the profile again: the section and its level are held here.
    std::shared_ptr<ProfileMonthly> held;
    for (const auto& segment : Root()->Segments())
        if (auto cast = std::dynamic_pointer_cast<ProfileMonthly>(segment)) held = cast;
    std::shared_ptr<ProfileMonthlyProgressLevel> third;
    for (const auto& item : monthly->CurrentMonthLevels())
        if (item->Number() == 3) third = item;
    ASSERT_TRUE(held && third);
    // The refill left 1 free and 2 bought attempts. Afterwards they are 0 and 2, so the watched ad
    // used the free one and left the bought ones alone.
    layer->AnswerReward(true);
    EXPECT_TRUE(third->IsOpen());
    EXPECT_EQ(held->PlayAttemptsFree(), 0);
    EXPECT_EQ(held->PlayAttemptsBuy(), 2);
    Settle();
    EXPECT_FALSE(popup->IsOpen()) << "the level begins";
}

}  // namespace
