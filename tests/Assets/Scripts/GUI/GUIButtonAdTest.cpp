/*
 * Checks the ad buttons, the price tag and the shop redirect buttons by setting up the bank and
 * the ad state and then reading which parts of each view are on. Take and Give set the currencies
 * held, while layer says whether a reward ad is allowed and loaded. Each button is put together on
 * an inactive object and switched on only when its references are set, then the player is stepped
 * before anything is checked. Several tests run a table or a pair of values through the same
 * steps.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/ShopViewsFixture.h"

#include <string>
#include <vector>

#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIButtonAd.h"
#include "Assets/Scripts/GUI/GUIButtonAdBonus.h"
#include "Assets/Scripts/GUI/GUIButtonAdRevive.h"
#include "Assets/Scripts/GUI/GUIButtonPrice.h"
#include "Assets/Scripts/GUI/GUIButtonRedirectShop.h"
#include "Assets/Scripts/GUI/GUIButtonRedirectShopLayer.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"

namespace {

using namespace Quorvik::Engine;

// Ad buttons beside the scripted flow controller, whose skip price is one ticket.
class GUIButtonAdTest : public FlowTests::ShopViewsFixture {
protected:
    void SetUp() override {
        ShopViewsFixture::SetUp();
        // Every test starts with none of these currencies, so a button is affordable only through
        // what the test itself gives.
        for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Hints}) Take(type);
    }

    // Builds an ad button of type T with the parts common to the plain and the revive button. T
    // has to offer all the fields set below; the bonus button has other roots and is put together
    // in its own test.
    template <class T>
    T* Ad(bool ignoreTickets = false) {
        auto* object = Make("ButtonAd");
        // Kept inactive while the fields are filled, so the button is not enabled with its
        // references still null.
        object->SetActive(false);
        auto* ad = object->AddComponent<T>();
        ad->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        ad->rootVideo = Part("RootVideo", object);
        ad->rootAvailableVideo = Part("VideoReady", object);
        ad->rootUnavailableVideo = Part("VideoNotReady", object);
        ad->rootTickets = Part("RootTickets", object);
        ad->ticketsText = Text("TicketsText", object);
        ad->ignoreTickets = ignoreTickets;
        object->SetActive(true);
        Vantor::Player::Step(2);
        return ad;
    }
    // A null reference counts as not shown. Only the object's own flag is read, so an inactive
    // parent makes no difference.
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& rect) { return rect && rect->sceneObject()->activeSelf(); }
    // All three conditions must hold: a group that is drawn but takes no input does not count as
    // visible.
    static bool Visible(const Vantor::Ref<Vantor::CanvasGroup>& group) {
        return group && group->alpha() > 0.0f && group->interactable() && group->blocksRaycasts();
    }

};

// One row of the table: tickets, loaded and ignoreTickets set the scene, and the last three fields
// are the expected result.
struct AdCase {
    const char* name;
    int32_t tickets;
    bool loaded;
    bool ignoreTickets;
    // ticketsLook expects the tickets root on and the video root off, or the reverse when false.
    // videoReady chooses between the two video parts in the same way and is independent of
    // ticketsLook.
    bool interact, ticketsLook, videoReady;
};

TEST_F(GUIButtonAdTest, TheButtonShowsHowTheRewardIsPaid) {
    // With a skip price of one ticket, "both" shows that tickets win the look over a loaded ad,
    // while the ready part stays on underneath. In "ignoreTickets" the held ticket still makes the
    // button pressable although no ad is loaded; only the look stays with the video.
    const AdCase cases[] = {
        {"skip affordable, no ad", 1, false, false, true, true, false},
        {"neither", 0, false, false, false, false, false},
        {"ad loaded", 0, true, false, true, false, true},
        {"both", 2, true, false, true, true, true},
        {"ignoreTickets", 1, false, true, true, false, false},
    };
    layer->rewardAllowed = true;
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Give adds to what is held, so without this the ticket of the first row would still be
        // there in "neither" and make it pressable.
        Take(MoneyType::Tickets);
        if (c.tickets > 0) Give(MoneyType::Tickets, c.tickets);
        layer->rewardLoaded = c.loaded;
        auto* ad = Ad<GUIButtonAd>(c.ignoreTickets);
        EXPECT_EQ(ad->Interact(), c.interact);
        // The inner button must agree with the ad button, as it is the one that receives the
        // press.
        EXPECT_EQ(ad->button->Interact(), c.interact);
        EXPECT_EQ(Shown(ad->rootTickets), c.ticketsLook);
        EXPECT_EQ(Shown(ad->rootVideo), !c.ticketsLook);
        EXPECT_EQ(Shown(ad->rootAvailableVideo), c.videoReady);
        EXPECT_EQ(Shown(ad->rootUnavailableVideo), !c.videoReady);
        // The price is expected even in rows where the tickets root is hidden, so the text is
        // written whatever the look.
        if (!c.ignoreTickets) {
            EXPECT_NE(ad->ticketsText->Text().find('1'), std::string::npos) << ad->ticketsText->Text();
        }
    }
}

TEST_F(GUIButtonAdTest, ABankChangeRefreshesAndRaisesTheUpdate) {
    auto* ad = Ad<GUIButtonAd>();
    int updates = 0;
    // Removed before `updates` goes: the button raises the event again when it is torn down.
    const auto handle = ad->OnUpdate.Add([&updates](GUIButtonAd*) { ++updates; });
    ASSERT_FALSE(ad->Interact());
    // No step follows before the checks, so the refresh has to happen within the bank's change
    // itself.
    Give(MoneyType::Tickets, 1);
    EXPECT_TRUE(ad->Interact());
    EXPECT_TRUE(Shown(ad->rootTickets));
    // At least one update is required; how many a single change raises is left open.
    EXPECT_GE(updates, 1);
    ad->OnUpdate.Remove(handle);
}

TEST_F(GUIButtonAdTest, PressesAreRelayedAndARefusedClickShowsTheAdsAlert) {
    auto* ad = Ad<GUIButtonAd>();
    std::vector<std::string> events;
    ad->OnDown.Add([&events] { events.push_back("down"); });
    ad->NonDown.Add([&events] { events.push_back("non-down"); });
    ad->OnClick.Add([&events] { events.push_back("click"); });
    ad->OnUp.Add([&events] { events.push_back("up"); });
    ad->button->PressClick(nullptr);
    // With an empty purse the click is refused: the ad button raises no click of its own and the
    // alert appears instead.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "click") == events.end());
    EXPECT_EQ(alerts->shown, std::vector<std::string>{LocalisationSettings::AlertAdsNotLoaded()});
    Give(MoneyType::Tickets, 1);
    // Both records are emptied so that the checks below see only the second press.
    events.clear();
    alerts->shown.clear();
    ad->button->PressClick(nullptr);
    // A click that is accepted passes on the click alone, with no down or up around it.
    EXPECT_EQ(events, std::vector<std::string>{"click"});
    EXPECT_TRUE(alerts->shown.empty());
}

TEST_F(GUIButtonAdTest, ADisabledButtonEndsRefusedInTheNotReadyLook) {
    Give(MoneyType::Tickets, 1);
    // A ticket is held and an ad is loaded, so either could pay. The refusal further down can then
    // come only from disabling the button.
    layer->rewardAllowed = layer->rewardLoaded = true;
    auto* ad = Ad<GUIButtonAd>();
    ASSERT_TRUE(ad->Interact());
    ad->SetEnabled(false);
    EXPECT_FALSE(ad->Interact());
    EXPECT_TRUE(Shown(ad->rootVideo));
    // The not-ready part is on although the ad is still loaded: being disabled overrides the real
    // ad state.
    EXPECT_TRUE(Shown(ad->rootUnavailableVideo));
    // A disabled button no longer follows the bank.
    Give(MoneyType::Tickets, 1);
    EXPECT_FALSE(ad->Interact());
}

TEST_F(GUIButtonAdTest, TheBonusButtonPaysFromAHeldBonus) {
    for (const int32_t held : {0, 1}) {
        SCOPED_TRACE(held);
        // Hints are emptied on each pass so that held is the exact amount in the bank.
        Take(MoneyType::Hints);
        if (held > 0) Give(MoneyType::Hints, held);
        auto* object = Make("Bonus");
        object->SetActive(false);
        auto* ad = object->AddComponent<GUIButtonAdBonus>();
        ad->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        ad->rootOthers = Part("RootOthers", object);
        ad->rootBonus = Part("RootBonus", object);
        ad->bonusText = Text("BonusText", object);
        // The bonus currency is given by name and has to match the MoneyType::Hints that the test
        // gives.
        ad->bonusType = "Hints";
        object->SetActive(true);
        Vantor::Player::Step(2);
        EXPECT_EQ(Shown(ad->rootBonus), held > 0);
        EXPECT_EQ(Shown(ad->rootOthers), held == 0);
        // The text is the bare count, written as "0" even when the bonus root is hidden.
        EXPECT_EQ(ad->bonusText->Text(), std::to_string(held));
        // No ad and no tickets: only the bonus makes it pressable.
        EXPECT_EQ(ad->Interact(), held > 0);
    }
}

TEST_F(GUIButtonAdTest, TheReviveButtonShowsTicketsOnlyWhenItsOwnerAllowsTheSkip) {
    // Five tickets cover the cost of three, so the skip flag alone decides the two outcomes below.
    Give(MoneyType::Tickets, 5);
    auto* ad = Ad<GUIButtonAdRevive>();
    ad->SetTicketsCost(Cost({{MoneyType::Tickets, 3}}));
    ad->SetSkipAvailable(false);
    ad->Setup(layer);
    EXPECT_TRUE(Shown(ad->rootVideo));
    EXPECT_FALSE(ad->Interact());
    ad->SetSkipAvailable(true);
    // Setup is called again after the flag changes, and the look is checked only after that.
    ad->Setup(layer);
    EXPECT_TRUE(Shown(ad->rootTickets));
    EXPECT_TRUE(ad->Interact());
    // The text carries the cost set on this button, 3, and not the flow's usual skip price of 1.
    EXPECT_NE(ad->ticketsText->Text().find('3'), std::string::npos) << ad->ticketsText->Text();
}

TEST_F(GUIButtonAdTest, APriceTagShowsFreeAdOrMoney) {
    auto* object = Make("Price");
    object->SetActive(false);
    auto* price = object->AddComponent<GUIButtonPrice>();
    auto group = [this, object](const std::string& name) {
        return Vantor::Ref<Vantor::CanvasGroup>(Make(name, object)->AddComponent<Vantor::CanvasGroup>());
    };
    price->buttonFree = group("Free");
    price->buttonAds = group("Ads");
    price->buttonMoney = group("Money");
    price->textMoney = Text("TextMoney", object);
    object->SetActive(true);
    Vantor::Player::Step(2);
    struct Case {
        const char* name;
        CostValue cost;
        bool free, ads, money;
    };
    // A cost of zero coins is free, which is not the same as no cost: the last row shows none of
    // the three tags.
    const Case cases[] = {
        {"zero coins", Cost({{MoneyType::Coins, 0}}), true, false, false},
        {"an ad", Cost({{MoneyType::Ads, 1}}), false, true, false},
        {"coins", Cost({{MoneyType::Coins, 250}}), false, false, true},
        {"absent", CostValue::None, false, false, false},
    };
    // One price tag goes through all rows, so each Setup must also switch off the tag lit by the
    // row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        price->Setup(c.cost);
        EXPECT_EQ(Visible(price->buttonFree), c.free);
        EXPECT_EQ(Visible(price->buttonAds), c.ads);
        EXPECT_EQ(Visible(price->buttonMoney), c.money);
        if (c.money) {
            EXPECT_NE(price->textMoney->Text().find("250"), std::string::npos);
        }
    }
}

TEST_F(GUIButtonAdTest, RedirectButtonsShowAfterTheTutorialAndOpenTheShop) {
    auto* statistics = Root()->Segment<ProfileStatistics>();
    auto* screen = View("GUIScreenShop")->AddComponent<GUIScreenShop>();
    made.push_back(screen->sceneObject());
    auto* shopLayer = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
    made.push_back(shopLayer->sceneObject());
    Vantor::Player::Step(2);
    // T appears in no parameter and cannot be deduced, which is why the calls below spell out
    // build.operator()<T>.
    auto build = [this]<class T>(const std::string& name) {
        auto* object = Make(name);
        object->SetActive(false);
        auto* redirect = object->AddComponent<T>();
        redirect->icon = Part("Icon", object);
        redirect->button = Vantor::Ref<GUIButton>(Make("Button", object)->AddComponent<GUIButton>());
        object->SetActive(true);
        Vantor::Player::Step(2);
        return redirect;
    };
    for (const bool pass : {false, true}) {
        SCOPED_TRACE(pass);
        // The flag is set before the buttons are built, and each pass makes new ones, so they are
        // enabled with the value under test.
        statistics->TutorialPass(pass);
        auto* toScreen = build.operator()<GUIButtonRedirectShop>("RedirectShop");
        auto* toLayer = build.operator()<GUIButtonRedirectShopLayer>("RedirectShopLayer");
        EXPECT_EQ(toScreen->button->sceneObject()->activeSelf(), pass);
        EXPECT_EQ(Shown(toLayer->icon), pass);
        // Before the tutorial is passed there is only the hidden state to check; the presses
        // belong to the second pass.
        if (!pass) continue;
        toLayer->button->PressClick(nullptr);
        Vantor::Player::Step(2);
        EXPECT_TRUE(shopLayer->IsOpen());
        // Stops the test here if there is no event, since the next lines dereference it.
        ASSERT_TRUE(shopLayer->OpenEvent());
        EXPECT_EQ(shopLayer->OpenEvent()->Source, ShopOpenSource::TopbarCurrencyButton);
        EXPECT_EQ(shopLayer->OpenEvent()->Trigger, ShopOpenTrigger::UserAction);
        // The screen keeps an open event of its own, so it is checked apart from the layer's.
        toScreen->button->PressClick(nullptr);
        Vantor::Player::Step(2);
        ASSERT_TRUE(screen->OpenEvent());
        EXPECT_EQ(screen->OpenEvent()->Source, ShopOpenSource::TopbarCurrencyButton);
    }
}

}  // namespace
