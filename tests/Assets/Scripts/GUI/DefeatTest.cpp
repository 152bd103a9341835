/*
 * Plays the popup shown when the moves run out and follows its ways on: coins, tickets, an ad, the
 * embedded offer and retry. SetUp builds the popup by hand with an animation that ends when the
 * test calls Finish, which Open does for the show. Pass moves the popup's timers by raising the
 * launcher's update event. Outcomes are read from balances, from the popup's state and from the
 * analytics bus, which SetUp empties after the launch. The prices imported there, 30 coins and 2
 * tickets, are the basis of the sums in the tests.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatAmbulance.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;

// The moves popup beside the scripted flow controller; its show ends when the test says and
// frames of a tenth of a second advance its timers.
class DefeatTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        bus.Clear();
        // Takes away what the profile starts with, so that the balances in the tests come from
        // Give alone.
        for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) Take(type);
        Revive(30, 2);
        Import<ProgressSettings>("lose_screen_config", "{\"retryDelay\":3}");
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupDefeatMoves");
        object->AddComponent<Vantor::CanvasGroup>();
        // The object sleeps while its components and references are filled in, and the popup
        // becomes active fully wired.
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupDefeatMoves>();
        animation = object->AddComponent<HeldAnimation>();
        popup->popupAnimation = animation;
        popup->buttonBuy = Child<GUIButton>("ButtonBuy");
        popup->buttonAds = Child<GUIButtonAdRevive>("ButtonAds");
        // The ad button works through a plain button on the same object, and the tests press that
        // inner one.
        popup->buttonAds->button = Vantor::Ref<GUIButton>(popup->buttonAds->sceneObject()->AddComponent<GUIButton>());
        popup->buttonRetry = Child<GUIButton>("ButtonRetry");
        auto* label = Vantor::SceneObject::Create<Vantor::RectTransform>("Text", popup->buttonRetry->sceneObject()->transform());
        label->AddComponent<Vantor::RichText>();
        popup->textButtonRetry = Vantor::Ref<GUIText>(label->AddComponent<GUIText>());
        popup->contentButtonBuy = Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>("ContentButtonBuy", object->transform())
                ->GetComponent<Vantor::RectTransform>());
        object->SetActive(true);
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        // The popup goes before the flow it belongs to is torn down. The pointer is null if SetUp
        // stopped before creating it.
        if (popup) Vantor::Object::DestroyImmediate(popup->sceneObject());
        popup = nullptr;
        // The active slot and the lists of layers and popups are static, so a popup left in them
        // would reach the next test.
        GUIPopup::ActiveSlot() = nullptr;
        FlowFixture::TearDown();
        GUILayer::GameLayers().Clear();
        GUIPopup::GamePopups().Clear();
    }
    template <class T>
    Vantor::Ref<T> Child(const std::string& name) {
        // Hangs the new object under the popup, so popup must be set before this is called.
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, popup->sceneObject()->transform());
        return Vantor::Ref<T>(object->AddComponent<T>());
    }
    template <class T>
    static void Import(const std::string& key, const std::string& json) {
        auto* asset = GameTests::GameScene::Asset<T>();
        // A failed ASSERT leaves just this helper, not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_NE(asset, nullptr);
        asset->ImportBundle(GameTests::Bundle({{key, json}}));
    }
    static void Revive(int32_t coins, int32_t tickets) {
        // Written out in full so that a test can rely on every value: both currencies restore one
        // life and five moves and differ in price.
        Import<MigrateSetting>("lose_screen_revive_config",
                               "{\"coinsValue\":" + std::to_string(coins) +
                                   ",\"coinsRestoredLives\":1,\"coinsRestoredMoves\":5,\"ticketsValue\":" +
                                   std::to_string(tickets) + ",\"ticketsRestoredLives\":1,\"ticketsRestoredMoves\":5}");
    }
    void Open() {
        GUIPopup::Show<GUIPopupDefeatMoves>();
        // Show leaves the popup in the middle of its animation. Buttons and timers are checked
        // after it has ended.
        animation->Finish();
    }
    static void Pass(float seconds) {
        // Raises one update per tenth of a second, rounding up: 0.2 gives two updates and 0.25
        // gives three. The small margin keeps the rounding error of the float sum from adding an
        // extra one.
        for (float at = 0.0f; at < seconds - 1e-4f; at += 0.1f) GUILauncher::OnUpdate().Raise(0.1f, 0.1f);
    }
    bool RetryShown() const { return popup->buttonRetry->sceneObject()->activeSelf(); }
    std::string Label() { return popup->textButtonRetry->Text(); }
    // The retry label shows its key's text and follows the language, never the key itself.
    void ExpectRetryText() {
        // Three checks: the label holds the right key, shows that key's text in the current table,
        // and does not show the bare key.
        EXPECT_EQ(popup->textButtonRetry->Locale(), LocalisationSettings::LocaleButtonRetry());
        EXPECT_EQ(Label(), LocaleGlobal::Table()[LocalisationSettings::LocaleButtonRetry()]);
        EXPECT_NE(Label(), LocalisationSettings::LocaleButtonRetry());
    }
    static std::string Counting(int32_t seconds) {
        // Fills the number into the countdown text just as the label is expected to show it.
        return StringExtension::ExtFormat(LocalisationSettings::LocaleButtonRetryCountdown(), {seconds});
    }
    // One entry per logged defeat result, in order, so an empty list means that nothing ended the
    // popup.
    std::vector<std::string> Results() const { return bus.Values(::AnalyticsManager::DefeatPopupResult, "result"); }

    GUIPopupDefeatMoves* popup = nullptr;
    HeldAnimation* animation = nullptr;
};

// The remote retry delay is whole seconds, so 3 stands for anything above 2 up to 3.
TEST_F(DefeatTest, ARetryDelayOfThreeSecondsCountsThreeTwoOneThenRetry) {
    Open();
    EXPECT_FALSE(RetryShown());
    // The retry button stays hidden for this delay first. The test stops a tenth before its end
    // and then steps a tenth past it.
    Pass(GUISettings::ButtonSkipAdDelay() - 0.1f);
    EXPECT_FALSE(RetryShown());
    Pass(0.2f);
    ASSERT_TRUE(RetryShown());
    // During the countdown the button is visible but cannot be pressed.
    EXPECT_FALSE(popup->buttonRetry->Interact());
    EXPECT_EQ(popup->CountdownLeft(), 3);
    EXPECT_EQ(Label(), Counting(3));
    // The counting text is drawn with its own alpha, which returns to 1 once the count is over.
    EXPECT_FLOAT_EQ(popup->textButtonRetry->FontColor().a, GUISettings::RetryCountdownTextAlpha());
    Pass(1.0f);
    EXPECT_EQ(popup->CountdownLeft(), 2);
    Pass(1.0f);
    EXPECT_EQ(popup->CountdownLeft(), 1);
    EXPECT_FALSE(popup->buttonRetry->Interact());
    Pass(1.0f);
    EXPECT_EQ(popup->CountdownLeft(), 0);
    ExpectRetryText();
    EXPECT_FLOAT_EQ(popup->textButtonRetry->FontColor().a, 1.0f);
    EXPECT_TRUE(popup->buttonRetry->Interact());
}

TEST_F(DefeatTest, RetryImmediatelyMakesTheButtonPressableAtOnceAndIsClearedAfterTheShow) {
    // Has to be set before the show, which reads it and clears it again, so a later show has its
    // delay back.
    popup->RetryImmediately(true);
    Open();
    EXPECT_TRUE(RetryShown());
    EXPECT_TRUE(popup->buttonRetry->Interact());
    ExpectRetryText();
    EXPECT_FALSE(popup->RetryImmediately());
    EXPECT_FALSE(popup->ButtonTimerRunning());
}

TEST_F(DefeatTest, HidingMidCountStopsItAndTheNextShowStartsHidden) {
    Open();
    // Far enough for the button to be visible and the countdown to be running.
    Pass(GUISettings::ButtonSkipAdDelay() + 0.2f);
    ASSERT_TRUE(popup->CountdownRunning());
    popup->HidePopup(nullptr);
    // Ends the hide animation, so that the next Open starts from a closed popup.
    animation->Finish();
    EXPECT_FALSE(popup->CountdownRunning());
    Open();
    EXPECT_FALSE(RetryShown());
    EXPECT_FALSE(popup->CountdownRunning());
}

TEST_F(DefeatTest, CoinsPayTheReviveAndCloseThePopup) {
    Give(MoneyType::Coins, 40);
    Open();
    ASSERT_TRUE(popup->buttonBuy->Interact());
    popup->buttonBuy->PressClick(nullptr);
    // 40 coins less the price of 30.
    EXPECT_EQ(Balance(MoneyType::Coins), 10);
    EXPECT_EQ(Results(), std::vector<std::string>{"coins"});
    // Position 0 means that the logged line begins with the event's name.
    EXPECT_EQ(bus.Lines(::AnalyticsManager::DefeatPopupResult).front().find("defeat_popup_result"), 0u);
    EXPECT_EQ(bus.Values(::AnalyticsManager::DefeatPopupResult, "reason"), std::vector<std::string>{"not_enough_moves"});
}

TEST_F(DefeatTest, ShortCoinsLeaveTheBuyButtonRefusedUntilTheBankChanges) {
    Give(MoneyType::Coins, 10);
    Open();
    EXPECT_FALSE(popup->buttonBuy->Interact());
    // A click on the refused button must change nothing: no coins taken, no result logged.
    popup->buttonBuy->PressClick(nullptr);
    EXPECT_EQ(Balance(MoneyType::Coins), 10);
    EXPECT_TRUE(Results().empty());
    // Now 40 coins against a price of 30. The popup is not reopened, so the button must react to
    // the change of the balance itself.
    Give(MoneyType::Coins, 30);
    EXPECT_TRUE(popup->buttonBuy->Interact());
}

// A press on the refused buy button opens the shop for the missing coins; with enough coins a
// refused press (the popup not yet live) opens nothing.
TEST_F(DefeatTest, ShortCoinsOnARefusedBuyPressOpenTheShopLayer) {
    auto* shop = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
    // The shop starts hidden, so finding it open later can only come from the press.
    shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
    Vantor::Player::Step(3);
    Give(MoneyType::Coins, 10);
    Open();
    // Calls the handler for a press on a refused button directly.
    popup->ButtonBuy_NonDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_TRUE(shop->IsOpen());
    ASSERT_TRUE(shop->OpenEvent().has_value());
    EXPECT_EQ(shop->OpenEvent()->Source, ShopOpenSource::RevivePurchaseAttempt);
    EXPECT_EQ(shop->OpenEvent()->Trigger, ShopOpenTrigger::InsufficientCurrency);
    // The shop opens over the popup and does not end it, so the player can still pay afterwards.
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Balance(MoneyType::Coins), 10);

    GUILayer::Hide<GUIShopLayer>();
    Vantor::Player::Step(2);
    // Replaces the event of the first opening. Otherwise its source would still be there, and the
    // check for Unknown below could not tell whether a new one was prepared.
    shop->PrepareShopOpenEvent(ShopOpenEventData());
    // Brings the balance to 40, enough for the price, so the same handler now has no reason to
    // open the shop.
    Give(MoneyType::Coins, 30);
    popup->ButtonBuy_NonDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(shop->OpenEvent()->Source, ShopOpenSource::Unknown);
    Vantor::Object::DestroyImmediate(shop->sceneObject());
}

// The embedded offer shows the lose-screen bundle in its own view; buying it revives with the
// ads settings' bonus moves, while another bundle's purchase leaves the popup open.
TEST_F(DefeatTest, TheLoseScreenOfferRevivesAndOtherBundlesDoNot) {
    Import<StoreSettings>(StoreSettings::StoreConfig, "{\"loseScreenOffer\":true,\"quickStartPack\":true}");
    auto offer = Child<GUILoseScreenOffer>("LoseScreenOffer");
    offer->root = Vantor::Ref<Vantor::RectTransform>(offer->sceneObject()->GetComponent<Vantor::RectTransform>());
    // The order matters below: index 0 is the quick start view and index 1 the lose-screen view.
    for (BundleType type : {BundleType::QuickStartPack, BundleType::LoseScreenOffer}) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(EnumUtils::Name(type), offer->sceneObject()->transform());
        auto* view = object->AddComponent<GUIUniversalOfferBundle>();
        view->bundleType = type;
        offer->guiOfferBundles.emplace_back(view);
    }
    // Assigned after the popup is already active, but before its first show, which is when the
    // offer must be ready.
    popup->loseScreenOffer = offer;
    Vantor::Player::Step(2);
    Open();
    ASSERT_NE(offer->Bundle(), nullptr);
    EXPECT_EQ(offer->Bundle()->TypeBundle(), BundleType::LoseScreenOffer);
    EXPECT_TRUE(offer->sceneObject()->activeSelf());
    // Both bundles are enabled, yet just the view of the chosen type is visible.
    EXPECT_FALSE(offer->guiOfferBundles[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(offer->guiOfferBundles[1]->sceneObject()->activeSelf());
    EXPECT_EQ(offer->guiOfferBundles[1]->Bundle(), offer->Bundle());

    auto* store = Root()->Segment<ProfileStore>();
    // Raises the completion event by hand in place of a real purchase. The popup hears of every
    // completed item and has to ignore this one.
    for (const auto& bundle : store->OffersBundles())
        if (bundle->TypeBundle() == BundleType::Starter) AbstractStoreItem::OnComplete.Raise(bundle.get(), CostValue::None);
    EXPECT_TRUE(popup->IsOpen());
    // Read after the other bundle has completed, so the difference below belongs to the offer
    // alone.
    const int32_t moves = Root()->Segment<ProfileLevel>()->MoveAttemptsLeft();
    AbstractStoreItem::OnComplete.Raise(offer->Bundle(), CostValue::None);
    animation->Finish();
    EXPECT_FALSE(popup->IsOpen());
    // The moves come from the ads settings and not from the five in the revive config.
    EXPECT_EQ(Root()->Segment<ProfileLevel>()->MoveAttemptsLeft(), moves + AdsSettings::BonusMovesDefeat());
}

TEST_F(DefeatTest, EnoughTicketsPayTicketsEvenWithAnAdLoaded) {
    Give(MoneyType::Tickets, 3);
    // An ad is ready as well, so the test shows that tickets take precedence over it.
    layer->rewardAllowed = layer->rewardLoaded = true;
    Open();
    EXPECT_TRUE(popup->buttonAds->SkipAvailable());
    ASSERT_TRUE(popup->buttonAds->Interact());
    popup->buttonAds->button->PressClick(nullptr);
    // 3 tickets less the price of 2, and the empty list below shows that no ad was asked for.
    EXPECT_EQ(Balance(MoneyType::Tickets), 1);
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_EQ(Results(), std::vector<std::string>{"tickets"});
}

TEST_F(DefeatTest, AGrantedAdRevivesAndARefusedOneKeepsThePopupOpen) {
    layer->rewardAllowed = layer->rewardLoaded = true;
    Open();
    // No tickets are held, so the same button has to go through the ad.
    EXPECT_FALSE(popup->buttonAds->SkipAvailable());
    popup->buttonAds->button->PressClick(nullptr);
    layer->AnswerReward(false);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Results().empty());
    // The refusal left the button usable, and a second press asks for the ad again. Both requests
    // appear in the list of watched placements.
    popup->buttonAds->button->PressClick(nullptr);
    layer->AnswerReward(true);
    EXPECT_EQ(Results(), std::vector<std::string>{"ads"});
    EXPECT_EQ(layer->watched, (std::vector<std::string>{"reward_defeat", "reward_defeat"}));
}

TEST_F(DefeatTest, ARefusedAdPressWithNothingLoadedReportsTheAdNotShown) {
    Open();
    // Neither an ad nor tickets are available, so the button is refused, and the press is reported
    // as an ad that could not be shown.
    EXPECT_FALSE(popup->buttonAds->Interact());
    popup->ButtonAds_NonDown(nullptr);
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_defeat"});
}

TEST_F(DefeatTest, RetryLogsTheResult) {
    // Makes the button pressable at once, which spares the test the delay and the countdown.
    popup->RetryImmediately(true);
    Open();
    popup->buttonRetry->PressClick(nullptr);
    EXPECT_EQ(Results(), std::vector<std::string>{"retry"});
}

TEST_F(DefeatTest, AdsOnlyHidesTheCoinBlockButStillSetsItUpAndTheAmbulanceFollowsTheGasTruck) {
    Import<MigrateSetting>("rewards_config", "{\"adsPopupDefeatMoves\":true,\"adsPopupDefeatGasTruck\":true}");
    Give(MoneyType::Coins, 40);
    Open();
    // Just the block around the coin button is hidden. The button itself is set up as usual and
    // would accept a press with 40 coins.
    EXPECT_FALSE(popup->contentButtonBuy->sceneObject()->activeSelf());
    EXPECT_TRUE(popup->buttonBuy->Interact());
    // Never shown; it exists to be asked for its configuration.
    GUIPopupDefeatAmbulance ambulance;
    EXPECT_TRUE(ambulance.AdsOnlyConfig());
    // Turning off the gas truck's flag is enough to change the ambulance's answer.
    Import<MigrateSetting>("rewards_config", "{\"adsPopupDefeatGasTruck\":false}");
    EXPECT_FALSE(ambulance.AdsOnlyConfig());
}

}  // namespace
