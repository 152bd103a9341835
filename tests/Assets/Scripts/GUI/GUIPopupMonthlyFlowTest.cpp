#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/MonthlyPopupFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quorvik::Engine;
namespace Monthly = GameTests::Monthly;
using MonthlyPopupTests::GUIPopupMonthlyTest;

// A money gift is banked only once its presentation is over; the popup comes back with the
// caller's hide action, and the final close archives the expired month and starts the next.
TEST_F(GUIPopupMonthlyTest, AGiftIsBankedAfterItsPresentationAndTheFinalCloseStartsTheNextMonth) {
    Pass(3);
    const int32_t coins = Balance(MoneyType::Coins);
    int hidden = 0;
    Show([&] { ++hidden; });
    ASSERT_EQ(Area(), "buttons claim");
    popup->buttonClaim->PressClick(nullptr);
    popup->buttonClaim->PressClick(nullptr);
    StepUntil([] { return GUIPopup::Active<GUIPopupOpenGift>(); }, 240);
    EXPECT_EQ(Balance(MoneyType::Coins), coins) << "not before the presentation";
    Present();
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 50);
    EXPECT_EQ(hidden, 0);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_FALSE(monthly->HasAvailableReward());

    // The month runs out; closing archives it and the endless month begins, the caller's action once.
    Statistics()->LevelsProgression(60);
    GarageSettings::Vehicle next;
    next.type = VehicleType::Buchanka;
    next.conditionType = AccessCondition::Monthly;
    next.conditionValue = "endless";
    Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({ProfileGarageVehicle::New(next, false, false)});
    Statistics()->SeenFeature(Statistics()->SeenFeature() | FeatureType::MonthlyChallenge);
    ProfileMonthlyMonth* month = nullptr;
    ASSERT_TRUE(monthly->ActiveMonth(month));
    month->DebugFinishMonthTimer();
    popup->BackButton_OnClick(nullptr);
    Settle();
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(monthly->ActiveMonth(month));
    EXPECT_EQ(month->Identifier(), "endless");
    EXPECT_EQ(bus.Lines(::AnalyticsManager::GuiPopupMonthlyClose).size(), 1u);
    EXPECT_EQ(bus.Lines(::AnalyticsManager::GuiPopupMonthlyShow).size(), 2u);
}

// The info visit comes back to the popup, which keeps the caller's hide action for its close.
TEST_F(GUIPopupMonthlyTest, TheInfoVisitReturnsWithTheHideAction) {
    int hidden = 0;
    Show([&] { ++hidden; });
    popup->buttonInfo->PressClick(nullptr);
    Settle();
    ASSERT_TRUE(GUIPopup::Active<GUIPopupInfoMonthly>());
    EXPECT_EQ(hidden, 0);
    info->BackButton_OnClick(nullptr);
    Settle();
    StepUntil([this] { return popup->IsOpen() && !popup->InTransition(); }, 240);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(hidden, 0);
    popup->BackButton_OnClick(nullptr);
    Settle();
    EXPECT_EQ(hidden, 1);
}


// At a session's start the map offers a waiting month reward first and goes on once the popup
// closes; a return from a level does not.
TEST_F(GUIPopupMonthlyTest, TheMapOffersAWaitingRewardAtTheSessionStartOnly) {
    auto* map = View("GUIScreenMap")->AddComponent<GUIScreenMap>();
    Vantor::Player::Step(2);
    Statistics()->LevelsProgression(60);
    Statistics()->SeenFeature(Statistics()->SeenFeature() | FeatureType::MonthlyChallenge);
    Pass(3);
    ASSERT_TRUE(monthly->HasAvailableReward());
    int done = 0;
    map->Welcome(false, [&] { ++done; });
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(popup->IsOpen());
    map->Welcome(true, [&] { ++done; });
    Settle();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(done, 1);
    popup->BackButton_OnClick(nullptr);
    Settle();
    EXPECT_EQ(done, 2);
}


}  // namespace
