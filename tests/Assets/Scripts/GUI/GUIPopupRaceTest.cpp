#include "Assets/Scripts/GUI/GUIPopupRace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/EventSystem.h"
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

namespace {

using namespace Quorvik::Engine;

// The race popup over the flow fixtures (first race: 4 racers, goal 3, place 1 wins 20 coins
// and a cup; later entries cost 50 coins): its pages, joins and claims, and a caller's hide
// action across the claim's detour.
class GUIPopupRaceTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        BotsSettings::ClearCache();
        FlowFixture::SetUp();
        bus.Clear();
        race = Root()->Segment<ProfileRace>();
        ASSERT_NE(race, nullptr);
        auto* object = View("GUIPopupRace");
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupRace>();
        const auto button = [object](const std::string& name) {
            return Vantor::Ref<GUIButton>(Vantor::SceneObject::Create<Vantor::RectTransform>(name, object->transform())->AddComponent<GUIButton>());
        };
        const auto part = [object](const std::string& name) {
            return Vantor::Ref<Vantor::RectTransform>(
                Vantor::SceneObject::Create<Vantor::RectTransform>(name, object->transform())->GetComponent<Vantor::RectTransform>());
        };
        popup->buttonFreeBegin = button("ButtonFreeBegin");
        popup->buttonBuyBegin = button("ButtonBuyBegin");
        popup->buttonReward = button("ButtonReward");
        popup->buttonProgress = button("ButtonProgress");
        popup->backButton = button("ButtonClose");
        popup->buttonBuyContentCost = part("ContentCost");
        popup->buttonJoinContentFree = part("ContentFree");
        popup->contentProgressWin = part("HeaderWin");
        popup->contentProgressLose = part("HeaderLose");
        object->SetActive(true);
        Frames(2);
    }
    void TearDown() override {
        if (popup) Vantor::Object::DestroyImmediate(popup->sceneObject());
        BotsSettings::ClearCache();
        FlowFixture::TearDown();
        ResetViews();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(1.0f / 60.0f, 1.0f / 60.0f);
        }
    }
    void Tap(const Vantor::Ref<GUIButton>& button) {
        Vantor::PointerEventData pointer;
        Vantor::EventSystem::Tap(button->sceneObject(), pointer);
        Frames(30);
    }
    void Show(std::function<void()> hide = nullptr) {
        GUIPopup::Show<GUIPopupRace>([hide](GUIPopupRace* shown) { shown->OnHide(hide); });
        Frames(30);
        ASSERT_TRUE(popup->IsOpen());
    }
    template <class T>
    static bool On(const Vantor::Ref<T>& part) { return part->sceneObject()->activeSelf(); }
    // An event on the bus: its name, then its values as text.
    bool Has(const std::string& line) const {
        const auto lines = bus.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ProfileRace* race = nullptr;
    GUIPopupRace* popup = nullptr;
};

// The first race: the free content, a join with no bank change and the "coins" source.
TEST_F(GUIPopupRaceTest, TheFirstRaceIsJoinedFreeWithTheCoinsSource) {
    const int32_t coins = Balance(MoneyType::Coins);
    Show();
    EXPECT_TRUE(Has("gui_popup_race_show"));
    EXPECT_TRUE(On(popup->buttonFreeBegin));
    EXPECT_TRUE(On(popup->buttonJoinContentFree));
    EXPECT_FALSE(On(popup->buttonBuyContentCost));
    Tap(popup->buttonFreeBegin);
    EXPECT_TRUE(race->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), coins);
    EXPECT_TRUE(Has("race_challenge coins"));
    EXPECT_TRUE(On(popup->buttonProgress));
    EXPECT_FALSE(On(popup->buttonReward));
}

// A priced entry: the free join is not offered, and its tap (as a script might send it) takes
// no coins and begins nothing; the paid join takes the price.
TEST_F(GUIPopupRaceTest, ThePricedEntryOffersNoFreeJoinAndItsTapTakesNothing) {
    Statistics()->RacesJoined(1);
    Give(MoneyType::Coins, 100);
    const int32_t coins = Balance(MoneyType::Coins);
    Show();
    EXPECT_FALSE(On(popup->buttonFreeBegin));
    EXPECT_TRUE(On(popup->buttonBuyContentCost));
    popup->buttonFreeBegin->sceneObject()->SetActive(true);
    Tap(popup->buttonFreeBegin);
    EXPECT_FALSE(race->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), coins);
    EXPECT_FALSE(On(popup->buttonFreeBegin)) << "hidden again";
    Tap(popup->buttonBuyBegin);
    EXPECT_TRUE(race->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), coins - 50);
}

// Place 1 with a row: the won contents; the claim banks the reward, presents it, reopens the
// join page and the caller's hide action runs once, at the final close.
TEST_F(GUIPopupRaceTest, AWonClaimBanksReopensTheJoinPageAndTheCallerRunsOnceAtTheEnd) {
    ASSERT_TRUE(race->BeginRace());
    for (int i = 0; i < 3; ++i) race->UpdateScore(Root()->UserId(), Root()->TimeSessions(), 1);
    const int32_t coins = Balance(MoneyType::Coins);
    int32_t hidden = 0;
    Show([&hidden] { ++hidden; });
    EXPECT_TRUE(On(popup->contentProgressWin));
    EXPECT_TRUE(On(popup->buttonReward));
    Tap(popup->buttonReward);
    Frames(60);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 20);
    EXPECT_FALSE(race->IsOpen());
    ASSERT_TRUE(popup->IsOpen()) << "shown again";
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(On(popup->buttonBuyContentCost));
    Tap(popup->backButton);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Has("gui_popup_race_close"));
}

// A place without a reward row: the lost contents, and the claim closes the race with nothing.
TEST_F(GUIPopupRaceTest, ALostClaimClosesTheRaceWithNothingGranted) {
    ASSERT_TRUE(race->BeginRace());
    std::vector<std::string> bots;
    for (const auto& user : race->raceBoard->Users())
        if (user->Uid() != Root()->UserId()) bots.push_back(user->Uid());
    for (const std::string& uid : bots) race->UpdateScore(uid, Root()->TimeSessions(), 1);
    for (int i = 0; i < 3; ++i) race->UpdateScore("1", Root()->TimeSessions(), 1);
    ASSERT_EQ(race->PlayerPlace(), 4);
    const int32_t coins = Balance(MoneyType::Coins);
    Show();
    EXPECT_TRUE(On(popup->contentProgressLose));
    Tap(popup->buttonReward);
    EXPECT_FALSE(race->IsOpen());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), coins);
    EXPECT_TRUE(On(popup->buttonBuyContentCost)) << "the join page";
}

// Short of the price the paid join is refused: nothing is paid and its tap opens the shop for
// the race (source 8, trigger 2); an ad closed before its reward begins nothing, a rewarded
// one begins the race without a payment.
TEST_F(GUIPopupRaceTest, ARefusedJoinOpensTheShopAndAnUnrewardedAdBeginsNothing) {
    auto* shop = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
    shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
    auto* adObject = Vantor::SceneObject::Create<Vantor::RectTransform>("ButtonAdBegin", popup->sceneObject()->transform());
    popup->buttonAdBegin = Vantor::Ref<GUIButtonAd>(adObject->AddComponent<GUIButtonAd>());
    popup->buttonAdBegin->button = Vantor::Ref<GUIButton>(adObject->AddComponent<GUIButton>());
    Frames(3);
    Statistics()->RacesJoined(1);
    Take(MoneyType::Coins);
    Show();
    EXPECT_FALSE(popup->buttonBuyBegin->Interact());
    Tap(popup->buttonBuyBegin);
    EXPECT_FALSE(race->IsOpen());
    EXPECT_TRUE(shop->IsOpen());
    ASSERT_TRUE(shop->OpenEvent().has_value());
    EXPECT_EQ(shop->OpenEvent()->Source, ShopOpenSource::RaceBeginAttempt);
    EXPECT_EQ(shop->OpenEvent()->Trigger, ShopOpenTrigger::InsufficientCurrency);
    GUILayer::Hide<GUIShopLayer>();
    Frames(3);

    layer->rewardAllowed = layer->rewardLoaded = true;
    popup->buttonAdBegin->Setup(layer);
    Tap(popup->buttonAdBegin->button);
    ASSERT_EQ(layer->watched, std::vector<std::string>{"reward_race"});
    // Closed before its reward: the ad reports itself not shown to the end.
    layer->AnswerReward(false);
    Frames(3);
    EXPECT_FALSE(race->IsOpen()) << "not rewarded";
    EXPECT_FALSE(Has("race_challenge rewarded"));
    Tap(popup->buttonAdBegin->button);
    layer->AnswerReward(true);
    Frames(3);
    EXPECT_TRUE(race->IsOpen());
    EXPECT_TRUE(Has("race_challenge rewarded"));
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    Vantor::Object::DestroyImmediate(shop->sceneObject());
}

}  // namespace
