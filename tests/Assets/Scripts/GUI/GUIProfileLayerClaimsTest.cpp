/*
 * Checks how the flow controller pays out league, season, hard-mode and daily rewards, and how it
 * handles garage purchases and the redirection to the shop. Money is banked straight away, whereas
 * a league, hard-mode or daily vehicle first opens the presentation popup and is taken when the
 * test calls VehicleBought on it. The tests put their data into the profile segments under Root(),
 * call the layer, step frames for the popup, then read balances, callback counters and analytics
 * lines. Hiding the popup without taking the vehicle has to leave the reward waiting.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/FeatureRewards.h"
#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "tests/Assets/Scripts/Features/SeasonFixture.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"

namespace {

using namespace Quorvik::Engine;

// A season whose claims of the listed goal numbers fail.
class RefusingSeason : public ProfileSeason {
public:
    using ProfileSeason::ProfileSeason;
    // A refusal returns before the base class is reached, so the goal stays unclaimed and can be
    // claimed later, once its number is removed from refused.
    bool ClaimGoalReward(ProfileSeasonGoal& goal) override {
        if (refused.count(goal.Number()) > 0) return false;
        return ProfileSeason::ClaimGoalReward(goal);
    }
    // Holds goal numbers as given to Goal(), not positions in the goals list.
    std::set<int32_t> refused;
};

// The flow controller with the vehicle presentation popup and the shop layer registered, and
// garage vehicles added as each test needs.
class ClaimsTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        // Drops the lines sent during start-up, so the tests can compare the whole list of season
        // reward events.
        bus.Clear();
        // Empties the coins, so the tests can compare balances with plain sums such as 10 + 20 =
        // 30.
        Take(MoneyType::Coins);
        meet = View("GUIPopupMeetVehicle")->AddComponent<GUIPopupMeetVehicle>();
        shop = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
        // Starts hidden, so an open shop layer later means that the call under test opened it.
        shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        for (Vantor::Component* view : {static_cast<Vantor::Component*>(meet), static_cast<Vantor::Component*>(shop)})
            Vantor::Object::DestroyImmediate(view->sceneObject());
        // Takes out the season added by Season() before the base teardown. The current-season
        // pointer is cleared too, because it may refer to the erased item.
        if (auto* seasons = Root()->Segment<ProfileSeasons>()) {
            std::erase_if(seasons->items, [](const auto& item) { return item->Identifier() == "season_1"; });
            seasons->season = nullptr;
        }
        FlowFixture::TearDown();
        ResetViews();
    }
    // Adds a vehicle without a price. The local shared pointer ends with this call, so the
    // returned pointer is good only while the garage keeps the item.
    static ProfileGarageVehicle* Vehicle(VehicleType type, AccessCondition condition, const std::string& value) {
        GarageSettings::Vehicle setup;
        setup.type = type;
        setup.conditionType = condition;
        setup.conditionValue = value;
        auto vehicle = ProfileGarageVehicle::New(setup, false, false);
        Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({vehicle});
        return vehicle.get();
    }
    // Zero coins gives CostValue::None and not a cost of nothing. Goal(1, 5, 10, true) is goal
    // number 1, reached at progress 5, with 10 coins and the vehicle.
    static ProfileSeasonGoal Goal(int32_t number, int32_t target, int32_t coins, bool vehicle = false) {
        ProfileSeasonGoal goal;
        goal.number = number;
        goal.target = target;
        goal.money = coins > 0 ? Cost({{MoneyType::Coins, coins}}) : CostValue::None;
        goal.vehicle = vehicle;
        return goal;
    }
    static RefusingSeason* Season(std::vector<ProfileSeasonGoal> goals, int32_t progress) {
        // A window around today, so its vehicle can be opened once won.
        auto season = std::make_shared<RefusingSeason>(SeasonTests::Setup("season_1", 1), nullptr);
        season->open = true;
        season->progress = progress;
        season->goals = std::move(goals);
        auto& items = Root()->Segment<ProfileSeasons>()->items;
        // Placed in front, so a search from the start of the list meets this season before any
        // other. The goals were moved into it, so a test must claim and read them through
        // season->goals.
        items.insert(items.begin(), season);
        return season.get();
    }
    bool MeetShown() const { return meet->IsOpen(); }

    GUIPopupMeetVehicle* meet = nullptr;
    GUIShopLayer* shop = nullptr;
};

TEST_F(ClaimsTest, ALeagueVehicleIsClaimedOnlyOnceItsPresentationReportsItTaken) {
    ProfileGarageVehicle* car = Vehicle(VehicleType::RedSedan, AccessCondition::Leaderboard, "");
    auto* league = Root()->Segment<ProfileLeaderboard>();
    const std::string uid = Root()->UserId();
    // Second place in Bronze, whose vehicle is the red sedan: the vehicle takes the money's place.
    league->leaderBoard = LeagueTests::Board(uid, {{"b1", 90}, {uid, 80}, {"b2", 10}}, {{2, Cost({{MoneyType::Coins, 50}})}});
    int hidden = 0;
    layer->ClaimLeaderboardReward([&] { ++hidden; });
    Vantor::Player::Step(2);
    ASSERT_TRUE(MeetShown());
    EXPECT_EQ(meet->Vehicle(), car);
    // Opening the presentation must not claim anything by itself.
    EXPECT_TRUE(league->CanClaim());
    // Closing without taking it leaves the reward waiting; the hide step still runs, once.
    GUIPopup::Hide();
    Vantor::Player::Step(2);
    EXPECT_TRUE(league->CanClaim());
    EXPECT_EQ(hidden, 1);

    layer->ClaimLeaderboardReward([&] { ++hidden; });
    Vantor::Player::Step(2);
    meet->VehicleBought();
    // The repeated report must change nothing: the hide step has run once for each of the two
    // claims, so hidden is 2 and not 3.
    meet->VehicleBought();
    EXPECT_FALSE(league->CanClaim());
    EXPECT_EQ(hidden, 2);
    // The hide step already ran when the vehicle was taken, so closing the popup afterwards must
    // not run it again.
    GUIPopup::Hide();
    Vantor::Player::Step(2);
    EXPECT_EQ(hidden, 2);
    // Second place carries 50 coins on the board, yet none arrive, because the vehicle replaced
    // them.
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    EXPECT_EQ(league->currentLeague, LeagueType::Silver);
}

TEST_F(ClaimsTest, ALeagueMoneyRewardIsBankedAndNothingWaitingDoesNothing) {
    auto* league = Root()->Segment<ProfileLeaderboard>();
    int hidden = 0;
    // With nothing to claim, not even the hide step runs.
    layer->ClaimLeaderboardReward([&] { ++hidden; });
    EXPECT_EQ(hidden, 0);
    const std::string uid = Root()->UserId();
    // Third place: no vehicle, its money.
    league->leaderBoard = LeagueTests::Board(uid, {{"b1", 90}, {"b2", 80}, {uid, 10}}, {{3, Cost({{MoneyType::Coins, 30}})}});
    layer->ClaimLeaderboardReward([&] { ++hidden; });
    // No frame is stepped before this check: without a vehicle to present, the claim finishes
    // inside the call.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), 30);
    EXPECT_FALSE(league->CanClaim());
    EXPECT_FALSE(MeetShown());
}

// A failed goal makes the answer false, and the later goals are still claimed in order.
TEST_F(ClaimsTest, TheAvailableSeasonRewardsAreClaimedInGoalOrderPastAFailure) {
    // Progress 20 reaches the targets 5, 10 and 15 but not 50. With goal 2 refusing, goals 1 and 3
    // pay 10 + 20 = 30 coins, and goal 4 stays out of reach.
    RefusingSeason* season = Season({Goal(1, 5, 10), Goal(2, 10, 5), Goal(3, 15, 20), Goal(4, 50, 40)}, 20);
    season->refused = {2};
    EXPECT_FALSE(layer->ClaimSeasonAvailableReward(false));
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventSeasonReward),
              (std::vector<std::string>{"season_reward 1", "season_reward 3"}));
    EXPECT_EQ(Balance(MoneyType::Coins), 30);
    std::vector<bool> claimed;
    for (const auto& goal : season->goals) claimed.push_back(goal.claimed);
    EXPECT_EQ(claimed, (std::vector<bool>{true, false, true, false}));

    season->refused.clear();
    // The second pass finds goal 2 alone, since 1 and 3 are already claimed, and adds its 5 coins
    // to reach 35.
    EXPECT_TRUE(layer->ClaimSeasonAvailableReward(false));
    EXPECT_EQ(Balance(MoneyType::Coins), 35);
    // Nothing left to claim.
    EXPECT_FALSE(layer->ClaimSeasonAvailableReward(false));
}

// The goal is claimed once for its money and its vehicle; the vehicle opens through the garage
// purchase and is equipped.
TEST_F(ClaimsTest, ASeasonGoalWithMoneyAndAVehicleIsClaimedOnceAndEquipsTheVehicle) {
    // The condition value has to match the identifier that Season() uses, or the vehicle would not
    // belong to this season.
    ProfileGarageVehicle* car = Vehicle(VehicleType::RedSedan, AccessCondition::Season, "season_1");
    RefusingSeason* season = Season({Goal(1, 5, 10, true)}, 5);
    EXPECT_TRUE(layer->ClaimSeasonGoalReward(season->goals[0], false));
    EXPECT_TRUE(season->goals[0].claimed);
    EXPECT_EQ(Balance(MoneyType::Coins), 10);
    EXPECT_TRUE(car->IsOpen());
    EXPECT_TRUE(car->IsEquipped());
    // The second claim is turned down and pays nothing, so the balance stays at 10.
    EXPECT_FALSE(layer->ClaimSeasonGoalReward(season->goals[0], false));
    EXPECT_EQ(Balance(MoneyType::Coins), 10);
}

TEST_F(ClaimsTest, ARefusedSeasonGoalAnswersFalseAndOpensNoVehicle) {
    ProfileGarageVehicle* car = Vehicle(VehicleType::RedSedan, AccessCondition::Season, "season_1");
    RefusingSeason* season = Season({Goal(1, 5, 10, true)}, 5);
    season->refused = {1};
    EXPECT_FALSE(layer->ClaimSeasonGoalReward(season->goals[0], false));
    // The goal's claim decides everything after it: once refused, no coins, no vehicle and no
    // reward line may follow.
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    EXPECT_FALSE(car->IsOpen());
    EXPECT_TRUE(bus.Lines(::AnalyticsManager::EventSeasonReward).empty());
}

TEST_F(ClaimsTest, AHardModeCurrencyRewardCallsBackBeforeBankingAndAVehicleOnlyOnceTaken) {
    ProfileHardmodeReward money;
    money.reward = std::make_shared<Settings::Rewards::CurrencyReward>(MoneyType::Coins, 25);
    std::vector<int32_t> seen;
    // The callback notes the balance at the moment it runs. It sees 0 while the balance after the
    // call is 25, which proves that it came before the banking.
    layer->ClaimHardmodeReward(LevelType::HardmodeSuper, money, [&] { seen.push_back(Balance(MoneyType::Coins)); });
    EXPECT_EQ(seen, (std::vector<int32_t>{0}));
    EXPECT_EQ(Balance(MoneyType::Coins), 25);

    Vehicle(VehicleType::RedSedan, AccessCondition::HardmodeSuper, "");
    ProfileHardmodeReward vehicle;
    vehicle.reward = std::make_shared<VehicleReward>(VehicleType::RedSedan);
    // Set by hand along with the reward object, so that the claim goes the way of the presentation
    // popup.
    vehicle.rewardType = Settings::Rewards::RewardType::Vehicle;
    int called = 0, closed = 0;
    // Hidden untaken, only the closing step runs; the vehicle stays to be taken.
    layer->ClaimHardmodeReward(LevelType::HardmodeSuper, vehicle, [&] { ++called; }, [&] { ++closed; });
    Vantor::Player::Step(2);
    ASSERT_TRUE(MeetShown());
    GUIPopup::Hide();
    // The long wait gives a late or repeated call time to show up; the closing step must still
    // have run just once.
    Vantor::Player::Step(30);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(closed, 1);
    layer->ClaimHardmodeReward(LevelType::HardmodeSuper, vehicle, [&] { ++called; }, [&] { ++closed; });
    Vantor::Player::Step(2);
    ASSERT_TRUE(MeetShown());
    EXPECT_EQ(called, 0);
    meet->VehicleBought();
    EXPECT_EQ(called, 1);
    // The popup is still open after the vehicle was taken, so the count stays at the 1 left by the
    // first showing.
    EXPECT_EQ(closed, 1);

    int none = 0;
    // A default reward holds nothing to give, so the claim ends without calling back.
    layer->ClaimHardmodeReward(LevelType::HardmodeSuper, ProfileHardmodeReward(), [&] { ++none; });
    EXPECT_EQ(none, 0);
}

// A daily vehicle ends once either way: taken, the day is claimed and the caller goes on; hidden
// untaken, the caller goes on and the day stays to claim; without a vehicle to present (none in
// the garage, or one already open) the day is claimed at once.
TEST_F(ClaimsTest, ADailyVehicleEndsOnceWithOrWithoutItsVehicle) {
    auto* daily = Root()->Segment<ProfileDaily>();
    ASSERT_NE(daily, nullptr);
    int ended = 0;
    // The garage has no vehicle of this type, so there is nothing to present and the claim
    // finishes inside the call, with no frame stepped.
    layer->ClaimDailyReward(VehicleReward(VehicleType::SnowCat), [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(daily->DayClaimed());
    EXPECT_FALSE(MeetShown());

    ProfileGarageVehicle* car = Vehicle(VehicleType::RoadsterCar, AccessCondition::DailyBonus, "");
    ended = 0;
    const bool claimedBefore = daily->DayClaimed();
    layer->ClaimDailyReward(VehicleReward(VehicleType::RoadsterCar), [&] { ++ended; });
    Vantor::Player::Step(2);
    ASSERT_TRUE(MeetShown());
    EXPECT_EQ(meet->Vehicle(), car);
    GUIPopup::Hide();
    Vantor::Player::Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(daily->DayClaimed(), claimedBefore);

    ended = 0;
    int days = 0;
    // The day already counts as claimed from the first part of the test, so DayClaimed can't show
    // a new claim; the event is counted instead.
    const auto handle = ProfileDaily::OnGiftsClaim.Add([&](ProfileDaily*) { ++days; });
    layer->ClaimDailyReward(VehicleReward(VehicleType::RoadsterCar), [&] { ++ended; });
    Vantor::Player::Step(2);
    ASSERT_TRUE(MeetShown());
    meet->VehicleBought();
    GUIPopup::Hide();
    Vantor::Player::Step(2);
    // The handler refers to the local counter, so it has to be removed before the test returns.
    ProfileDaily::OnGiftsClaim.Remove(handle);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(days, 1);
}

TEST_F(ClaimsTest, ALockedBundleVehicleOpensTheShopLayerOnlyForTheShopBundles) {
    struct Case {
        std::string bundle;
        bool shop;
    };
    for (const Case& c : {Case{"Luxury", true}, Case{"StarterDiscounted", true}, Case{"NoAds", false}}) {
        SCOPED_TRACE(c.bundle);
        // Closes the layer that the previous bundle may have opened, so that IsOpen speaks for the
        // current case alone.
        GUILayer::Hide<GUIShopLayer>();
        Vantor::Player::Step(2);
        // Puts back a default event. For the bundle that doesn't open the shop, the Unknown values
        // below then show that the redirection left the event alone.
        shop->PrepareShopOpenEvent(ShopOpenEventData());
        ProfileGarageVehicle* car = Vehicle(VehicleType::RedSedan, AccessCondition::Bundle, c.bundle);
        int called = 0;
        layer->GarageVehicleRequirementRedirection(*car, [&] { ++called; });
        Vantor::Player::Step(2);
        // The callback runs once in every case, whether or not the shop opens.
        EXPECT_EQ(called, 1);
        EXPECT_EQ(shop->IsOpen(), c.shop);
        ASSERT_TRUE(shop->OpenEvent().has_value());
        EXPECT_EQ(shop->OpenEvent()->Source, c.shop ? ShopOpenSource::GarageVehicleClick : ShopOpenSource::Unknown);
        EXPECT_EQ(shop->OpenEvent()->Trigger, c.shop ? ShopOpenTrigger::UserAction : ShopOpenTrigger::Unknown);
        // The next round adds a vehicle of the same type, so the garage is emptied first. From
        // here on car must not be used.
        Root()->Segment<ProfileGarage>()->ClearItems<ProfileGarageVehicle>();
    }
}

TEST_F(ClaimsTest, AGarageVehicleIsBoughtForItsPriceThenEquipped) {
    // Filled in by hand because the Vehicle helper sets no price.
    GarageSettings::Vehicle setup;
    setup.type = VehicleType::RedSedan;
    setup.conditionType = AccessCondition::Progress;
    setup.conditionValue = "0";
    setup.costType = MoneyType::Coins;
    setup.costValue = 50;
    auto vehicle = ProfileGarageVehicle::New(setup, false, false);
    auto* garage = Root()->Segment<ProfileGarage>();
    garage->AppendItems<ProfileGarageVehicle>({vehicle});
    // 40 coins against a price of 50 must be refused without opening the vehicle. Another 10 makes
    // exactly 50, which is enough and leaves a balance of 0.
    Give(MoneyType::Coins, 40);
    EXPECT_FALSE(layer->CanBuyOpenVehicle(*vehicle));
    EXPECT_FALSE(layer->BuyOpenVehicle(*vehicle));
    EXPECT_FALSE(vehicle->IsOpen());
    Give(MoneyType::Coins, 10);
    EXPECT_TRUE(layer->BuyOpenVehicle(*vehicle));
    EXPECT_TRUE(vehicle->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    // Buying opens the vehicle; putting it to use is this separate call.
    EXPECT_TRUE(layer->EquipGarageVehicle(*vehicle));
    EXPECT_TRUE(vehicle->IsEquipped());
}

// The reward effect's line goes out under the flow controller, the cost in angle brackets.
TEST_F(ClaimsTest, TheRewardEffectLineIsSentByTheFlowController) {
    // Has to exist before the effect runs, so that it can collect the line.
    DevCapture capture;
    layer->EffectClaimReward(Cost({{MoneyType::Coins, 30}}));
    const std::string line = "[" + Dev::LogSender(*static_cast<GUIProfileLayer*>(layer)) + "]:Purchase Effect <" +
                             Cost({{MoneyType::Coins, 30}}).Format(false) + ">";
    const auto texts = capture.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    // The words belong to the message, so no line may carry them in square brackets, where the
    // sender's name stands.
    for (const auto& text : texts) EXPECT_EQ(text.find("[Purchase Effect]"), std::string::npos) << text;
}

}  // namespace
