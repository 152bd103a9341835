#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIMonthlyViews.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"

namespace {

using namespace Quorvik::Engine;
namespace Monthly = GameTests::Monthly;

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
    const float d = 0.132f;
    struct Case {
        int32_t passed;
        float value;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{2, 2.0f / 3.0f * d}, Case{3, d}, Case{4, d + d * 1.0f / 3.0f},
                          Case{10, 3.0f * d}, Case{12, 3.0f * d}}) {
        EXPECT_FLOAT_EQ(bar.GetProgressValue(c.passed, rewards), c.value) << c.passed;
    }
    EXPECT_NEAR(bar.GetProgressValue(2, rewards), 0.088f, 1e-6f);
    EXPECT_NEAR(bar.GetProgressValue(4, rewards), 0.176f, 1e-6f);
    EXPECT_NEAR(bar.GetProgressValue(10, rewards), 0.396f, 1e-6f);
    EXPECT_EQ(bar.GetProgressValue(5, {}), 0.0f);
}

// The popup as the scene lays it out over the flow fixtures, with the gift box and its money
// cards, on a month of ten levels.
class GUIPopupMonthlyTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        Monthly::Import();
        Monthly::Levels(10);
        monthly = Root()->Segment<ProfileMonthly>();
        ASSERT_TRUE(monthly->TryCreateNewMonth());
        popup = View("GUIPopupMonthly")->AddComponent<GUIPopupMonthly>();
        GUIMonthlyViews::Monthly(*popup);
        info = View("GUIPopupInfoMonthly")->AddComponent<GUIPopupInfoMonthly>();
        GUIMonthlyViews::Info(*info, {});
        View("GUITransitPopupLayer")->AddComponent<GUITransitPopupLayer>();
        auto* boxObject = View("GUIPopupOpenGift");
        box = boxObject->AddComponent<GUIPopupOpenGift>();
        box->skipButton = Vantor::Ref<GUIButton>(Vantor::SceneObject::Create<Vantor::RectTransform>("Skip", boxObject->transform())->AddComponent<GUIButton>());
        auto* cardsObject = View("GUIPopupRewardMoney");
        cards = cardsObject->AddComponent<GUIPopupRewardMoney>();
        cards->rootGrid = Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>("Grid", cardsObject->transform())->GetComponent<Vantor::RectTransform>());
        for (MoneyType type : {MoneyType::Coins, MoneyType::Hints}) {
            auto* card = Vantor::SceneObject::Create<Vantor::RectTransform>("Card", cards->rootGrid->transform())->AddComponent<GUIRewardMoneyCard>();
            card->type = type;
            auto* value = Vantor::SceneObject::Create<Vantor::RectTransform>("Value", card->transform());
            value->AddComponent<Vantor::RichText>();
            auto* money = value->AddComponent<GUIMoney>();
            money->text = Vantor::Ref<GUIText>(value->AddComponent<GUIText>());
            card->textValue = Vantor::Ref<GUIMoney>(money);
        }
        cards->nextButton = Vantor::Ref<GUIButton>(
            Vantor::SceneObject::Create<Vantor::RectTransform>("Next", cardsObject->transform())->AddComponent<GUIButton>());
        cards->OnEditorBeforeSerialize();
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        FlowFixture::TearDown();
        ResetViews();
    }
    void Show(std::function<void()> hide = nullptr) {
        GUIPopup::Show<GUIPopupMonthly>([hide](GUIPopupMonthly* shown) { shown->OnHide(hide); });
        Settle();
    }
    void Settle() {
        StepUntil([this] { return !popup->InTransition() && !info->InTransition(); }, 240);
        Vantor::Player::Step(2);
    }
    static bool On(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }
    template <typename T>
    static bool On(const Vantor::Ref<T>& part) {
        return On(static_cast<const Vantor::Component*>(part.get()));
    }
    // The level area: buttons root, play, buy, ads, claim, refill timer.
    std::string Area() const {
        std::string area;
        if (On(popup->rootLevelButtons)) {
            area += "buttons";
            for (auto [button, name] : {std::pair{&popup->buttonPlay, " play"}, std::pair{&popup->buttonBuy, " buy"},
                                        std::pair{&popup->buttonAds, " ads"}, std::pair{&popup->buttonClaim, " claim"}})
                if (On(*button)) area += name;
        }
        if (On(popup->rootLevelTimer)) area += area.empty() ? "timer" : " timer";
        return area.empty() ? "hidden" : area;
    }
    ProfileMonthly::Level* Level(int32_t number) const {
        ProfileMonthly::Level* level = nullptr;
        EXPECT_TRUE(monthly->TryLevel(number, level));
        return level;
    }
    // Passes levels up to `count`, claiming the rewards on the way but not one after the last.
    void Pass(int32_t count) {
        for (int32_t n = 1; n <= count; ++n) {
            monthly->VictoryLevel(n);
            if (auto* reward = dynamic_cast<ProfileMonthly::Reward*>(monthly->CurrentMonthProgressItem()); reward && n < count)
                reward->ClaimReward();
        }
    }
    // Frames of `seconds` each, with the interface's update events.
    static void Frames(int n, double seconds) {
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnPostUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnLateUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
        Vantor::Player::virtualClock()->SetFrameSeconds(1.0 / 60.0);
    }
    // Plays the gift box out and presses the cards' Next.
    void Present() {
        for (int i = 0; i < 20 && !(GUIPopup::Active<GUIPopupRewardMoney>() && cards->IsOpen() && !cards->InTransition()); ++i)
            Frames(1, 0.5);
        ASSERT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
        cards->nextButton->PressClick(nullptr);
        for (int i = 0; i < 20 && !(popup->IsOpen() && !popup->InTransition()); ++i) Frames(1, 0.5);
    }

    ProfileMonthly* monthly = nullptr;
    GUIPopupMonthly* popup = nullptr;
    GUIPopupInfoMonthly* info = nullptr;
    GUIPopupOpenGift* box = nullptr;
    GUIPopupRewardMoney* cards = nullptr;
};

// What the level area shows for the current item.
TEST_F(GUIPopupMonthlyTest, TheLevelAreaFollowsTheCurrentItemAndTheAttempts) {
    Show();
    EXPECT_EQ(Area(), "buttons play") << "closed level, a free attempt left";
    ASSERT_TRUE(Level(1)->OpenFree());
    Settle();
    popup->ClosePopup(nullptr);
    Settle();
    Show();
    EXPECT_EQ(Area(), "buttons play") << "open level";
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
    ASSERT_TRUE(Level(3)->OpenBuy());
    Pass(3);
    EXPECT_EQ(Area(), "buttons claim") << "the gift after level 3";
    monthly->CurrentMonthProgressItem();
    ASSERT_TRUE(dynamic_cast<ProfileMonthly::Reward*>(monthly->CurrentMonthProgressItem())->ClaimReward());
    EXPECT_EQ(Area(), "timer") << "no attempt left: the refill runs";
    monthly->Update(nullptr, TimeSpan{}, std::chrono::minutes(61), false);
    EXPECT_EQ(Area(), "buttons play") << "the refill brings play back without reopening";
}

TEST_F(GUIPopupMonthlyTest, WithoutAMonthNothingOfTheMonthShows) {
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
    const std::shared_ptr<ProfileMonthlyProgressItem> first = monthly->MonthProgressItems().front();
    Show([&] { ++hidden; });
    popup->buttonPlay->PressClick(nullptr);
    popup->buttonPlay->PressClick(nullptr);
    popup->buttonClaim->PressClick(nullptr);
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
    layer->AnswerReward(true);
    EXPECT_TRUE(third->IsOpen());
    EXPECT_EQ(held->PlayAttemptsFree(), 0);
    EXPECT_EQ(held->PlayAttemptsBuy(), 2);
    Settle();
    EXPECT_FALSE(popup->IsOpen()) << "the level begins";
}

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

}  // namespace

namespace {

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
