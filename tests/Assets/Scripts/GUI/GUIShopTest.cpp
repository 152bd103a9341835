/*
 * Drives the shop screen, the shop layer, the snap scroll and the bundle and proposal popups over
 * hand-built scene objects, and checks what they show, log and report. The fixture builds views
 * from parts: Screen calls Item and Bundle, and a test then hands the screen a ProfileStore
 * through Setup. With no platform store to complete a sale, tests raise
 * AbstractStoreItem::OnComplete themselves and set bought marks in ProfileStatistics by hand.
 * Analytics come back through Events, which reads the fixture's bus, and delayed effects are
 * reached by stepping frames.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/ShopViewsFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIPopupBundleLuxury.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUIScrollBundleItem.h"
#include "Assets/Scripts/GUI/GUIScrollOfferItem.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/GUI/GUISnapScroll.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreProposal.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferCoins.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"
#include "Vantor/UI/ScrollRect.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;

// Shop views over the fixture's store section (two coin offers, one ticket offer and eight
// bundles) with no platform store behind it.
class GUIShopTest : public FlowTests::ShopViewsFixture {
protected:
    void SetUp() override {
        ShopViewsFixture::SetUp();
        // Cleared after the base set-up, so events raised during it stay out of what Events
        // returns. Several tests compare the whole list and would fail on a leftover.
        bus.Clear();
    }
    void TearDown() override { ShopViewsFixture::TearDown(); }

    // T needs the members set here, which both GUIShopOfferItem and GUIUniversalOfferBundle have.
    // The two store roots show one state: which of them is active tells whether the item can be
    // bought.
    template <class T>
    T* Item(Vantor::SceneObject* parent, const std::string& name) {
        auto* object = Make(name, parent);
        T* item = object->AddComponent<T>();
        item->textCost = Text("TextCost", object);
        item->buttonBuy = Vantor::Ref<GUIButton>(Make("Buy", object)->AddComponent<GUIButton>());
        item->rootAvailableStore = Vantor::Ref<Vantor::RectTransform>(Make("Available", object)->GetComponent<Vantor::RectTransform>());
        item->rootUnavailableStore = Vantor::Ref<Vantor::RectTransform>(Make("Unavailable", object)->GetComponent<Vantor::RectTransform>());
        return item;
    }
    GUIUniversalOfferBundle* Bundle(Vantor::SceneObject* parent, BundleType type) {
        auto* bundle = Item<GUIUniversalOfferBundle>(parent, EnumUtils::Name(type));
        bundle->bundleType = type;
        bundle->priceBeforeDiscount = Text("PriceBeforeDiscount", bundle->sceneObject());
        bundle->textBoostTime = Text("TextBoostTime", bundle->sceneObject());
        bundle->carBoostIcon = Vantor::Ref<Vantor::SceneObject>(Make("CarBoostIcon", bundle->sceneObject()));
        bundle->noAdsTimeIcon = Vantor::Ref<Vantor::SceneObject>(Make("NoAdsTimeIcon", bundle->sceneObject()));
        return bundle;
    }
    // A screen of `coins` coin items and one bundle item per type.
    GUIScreenShop* Screen(int coins, std::initializer_list<BundleType> bundles) {
        auto* object = View("GUIScreenShop");
        made.push_back(object);
        // Switched off while its lists are filled and on again once complete, so waking components
        // find their items in place. The two frames that follow run before a test calls Setup.
        object->SetActive(false);
        auto* screen = object->AddComponent<GUIScreenShop>();
        // List order matters: coin items pair with coin offers by position, and tests address
        // bundles by their index in the argument.
        for (int i = 0; i < coins; ++i) screen->guiOfferCoins.emplace_back(Item<GUIShopOfferItem>(object, "Coins" + std::to_string(i)));
        for (BundleType type : bundles) screen->guiOfferBundles.emplace_back(Bundle(object, type));
        object->SetActive(true);
        Vantor::Player::Step(2);
        return screen;
    }
    static bool Active(const Vantor::Component* item) { return item->sceneObject()->activeSelf(); }
    static ProfileStore* Store() { return Root()->Segment<ProfileStore>(); }
    // Gives the first offer of the type, or null if the section has none. The store keeps
    // ownership, so the pointer is good only while the store holds the offer.
    static ProfileStoreOfferBundle* Offer(BundleType type) {
        for (const auto& offer : Store()->OffersBundles())
            if (offer->TypeBundle() == type) return offer.get();
        return nullptr;
    }
    // The named events on the bus: "source/trigger" of a shop opening, "product_key status" of a
    // purchase, nothing for the others.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto* event : bus.Named(name)) {
            // A property the event lacks reads as an empty string instead of failing, so an event
            // without a source would give "/user_action" and the comparison would show which half
            // is missing.
            auto field = [event](const char* property) {
                Quorvik::Engine::EventProperty found;
                return event->TryField(property, found) ? found.RawValue() : std::string();
            };
            if (name == "shop_open") values.push_back(field("source") + "/" + field("trigger"));
            else if (name == "shop_purchase") values.push_back(field("product_key") + " " + field("status"));
            else values.emplace_back();
        }
        // Events of other names add one empty string apiece, so the list's size is still their
        // number; the boost_speed check relies on that.
        return values;
    }

    // ASSERT_NE ends this helper alone when the asset is missing, not the test that called it.
    template <class T>
    static void Import(const std::string& key, const std::string& json) {
        auto* asset = GameTests::GameScene::Asset<T>();
        ASSERT_NE(asset, nullptr);
        asset->ImportBundle(GameTests::Bundle({{key, json}}));
    }
    // Frames of a tenth of a second of game time.
    static void Seconds(double seconds) {
        ASSERT_NE(Vantor::Player::virtualClock(), nullptr);
        const double before = Vantor::Player::virtualClock()->frameSeconds();
        Vantor::Player::virtualClock()->SetFrameSeconds(0.1);
        // Rounded, not truncated, so a small binary error in the product cannot lose a frame: 1.4
        // s is 14 frames and 0.2 s is 2.
        Vantor::Player::Step(static_cast<int32_t>(std::lround(seconds * 10.0)));
        // The former frame length comes back, so the plain Step calls after this keep their usual
        // time.
        Vantor::Player::virtualClock()->SetFrameSeconds(before);
    }
    static bool Logged(DevCapture& capture, const std::string& text) {
        const auto texts = capture.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

};

}  // namespace

// With discount d the price is before * (1 - d), so the price before is price / (1 - d), rounded
// to whole cents. 4.99 at 0.5 gives 9.98, or 998 cents; 4.99 at 0.6 gives 12.475, which goes up to
// 1248; 0.99 at 0.3 gives 1.414, or 141. The functions are static, so a plain TEST without the
// scene fixture is enough.
TEST(GUIShopOfferBundlePriceTest, ThePriceBeforeTheDiscountIsDecimal) {
    struct Case {
        double price;
        float discount;
        std::optional<int64_t> cents;
    };
    // No amount is expected where the division has no meaning: a discount of 1.0 would divide by
    // zero, a negative one would be a surcharge, and NaN or an infinite price gives no sum. A
    // discount of 0.0 is valid and returns the price itself, 499.
    const Case cases[] = {
        {4.99, 0.5f, 998},   {4.99, 0.6f, 1248}, {4.99, 0.0f, 499},  {0.99, 0.3f, 141},
        {2.99, 0.25f, 399},  {19.99, 0.9f, 19990}, {4.99, 1.0f, std::nullopt}, {4.99, -0.1f, std::nullopt},
        {4.99, std::numeric_limits<float>::quiet_NaN(), std::nullopt}, {std::numeric_limits<double>::infinity(), 0.5f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " at " + std::to_string(c.discount));
        EXPECT_EQ(GUIShopOfferBundle::PriceBeforeDiscountCents(c.price, c.discount), c.cents);
    }
    EXPECT_EQ(GUIShopOfferBundle::FormatCents(998, "USD"), "9.98 USD");
    // The cents take two digits: 1205 splits into 12 and 5, and the 5 is written 05.
    EXPECT_EQ(GUIShopOfferBundle::FormatCents(1205, "EUR"), "12.05 EUR");
}

// Three items meet two coin offers: items 0 and 1 take offers 0 and 1, and item 2 has nothing to
// sell.
TEST_F(GUIShopTest, CoinItemsPairWithTheOffersAndSurplusItemsHide) {
    GUIScreenShop* screen = Screen(3, {});
    screen->Setup(Store());
    ASSERT_EQ(Store()->OffersCoins().size(), 2u);
    EXPECT_TRUE(Active(screen->guiOfferCoins[0].get()));
    EXPECT_TRUE(Active(screen->guiOfferCoins[1].get()));
    EXPECT_FALSE(Active(screen->guiOfferCoins[2].get()));
    EXPECT_EQ(screen->guiOfferCoins[1]->Profile()->Identifier(), "tv_coins_broken");
    // Without a store section every item hides.
    screen->Setup(nullptr);
    // Item 0 was showing before this Setup, so the check proves that a later run also takes back
    // what an earlier one showed.
    EXPECT_FALSE(Active(screen->guiOfferCoins[0].get()));
}

TEST_F(GUIShopTest, BundlesShowByTheirSaleRules) {
    Import<StoreSettings>(StoreSettings::StoreConfig, "{\"speedUpPack\":true}");
    GUIScreenShop* screen = Screen(0, {BundleType::SpeedUpPack, BundleType::NoAds, BundleType::VIP, BundleType::Starter,
                                       BundleType::Luxury, BundleType::QuickStartPack});
    screen->Setup(Store());
    // The index is the position in the list given to Screen: 0 speed-up, 1 no-ads, 2 VIP, 3
    // starter, 5 quick start. Index 4, the luxury bundle, is not checked here.
    const auto shown = [screen](std::size_t i) { return Active(screen->guiOfferBundles[i].get()); };
    EXPECT_TRUE(shown(0));   // no dependency, enabled, unbought
    EXPECT_TRUE(shown(1));   // while the no-ads offer is available
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(5));  // no such offer in the store section
    // The starter goes with the garage: shown exactly while it is open and available.
    auto* statistics = Root()->Segment<ProfileStatistics>();
    // A precondition, not a result: with the garage closed the starter would rightly stay hidden,
    // and the next check would fail for the wrong reason.
    ASSERT_TRUE(GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::Garage));
    EXPECT_TRUE(shown(3));
    // Bought, it leaves (its twin's mark counts the same).
    statistics->UpdateBundle(BundleType::Starter, true);
    // Set up again after a mark changes, so that the sale rules are applied to the new statistics.
    screen->Setup(Store());
    EXPECT_FALSE(shown(3));
    statistics->UpdateBundle(BundleType::Starter, false);
    // One mark takes two bundles off the screen: NoAds itself and VIP at index 2.
    Root()->Segment<ProfileStatistics>()->UpdateBundle(BundleType::NoAds, true);
    screen->Setup(Store());
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    Import<StoreSettings>(StoreSettings::StoreConfig, "{\"speedUpPack\":false}");
}

TEST_F(GUIShopTest, AnUnconnectedStoreRefusesAndReportsAFailedPurchase) {
    GUIScreenShop* screen = Screen(1, {BundleType::NoAds});
    // The callback gets the screen in time for the opening event to carry this source and trigger.
    // Without it the event would read unknown/unknown.
    GUIScreen::Show<GUIScreenShop>([](GUIScreenShop* shown) {
        shown->PrepareShopOpenEvent(ShopOpenEventData(ShopOpenSource::MainMenuButton, ShopOpenTrigger::UserAction));
    });
    Vantor::Player::Step(2);
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_EQ(Events("shop_open"), std::vector<std::string>{"main_menu_button/user_action"});
    GUIShopOfferItem* coins = screen->guiOfferCoins[0].get();
    EXPECT_FALSE(coins->buttonBuy->Interact());
    EXPECT_FALSE(Active(coins->rootAvailableStore.get()));
    EXPECT_TRUE(Active(coins->rootUnavailableStore.get()));
    EXPECT_EQ(coins->textCost->Text(), "");
    // The downcast holds because Screen fills this list from Bundle, which makes
    // GUIUniversalOfferBundle objects.
    auto* bundle = static_cast<GUIUniversalOfferBundle*>(screen->guiOfferBundles[0].get());
    EXPECT_FALSE(Active(bundle->priceBeforeDiscount.get()));
    // The no-ads bundle grants no boost: no time, neither icon.
    EXPECT_FALSE(Active(bundle->textBoostTime.get()));
    EXPECT_FALSE(bundle->carBoostIcon->activeSelf());
    EXPECT_FALSE(bundle->noAdsTimeIcon->activeSelf());
    // The press on a refusing button is not swallowed: it is reported as a failed purchase under
    // the offer's key, and the player gets an alert.
    coins->buttonBuy->PressClick(nullptr);
    EXPECT_EQ(Events("shop_purchase"), std::vector<std::string>{"tv_coins_small fail"});
    EXPECT_EQ(alerts->shown, std::vector<std::string>{LocalisationSettings::AlertPurchaseNotAvailable()});
}

TEST_F(GUIShopTest, AShowWithoutItsRecordReportsUnknownAndLogsOnce) {
    // Made before the event is sent, so that the log line is caught.
    DevCapture capture;
    GUIScreenShop* screen = Screen(0, {});
    screen->Analytics().SendShopOpenEvent();
    EXPECT_EQ(Events("shop_open"), std::vector<std::string>{"unknown/unknown"});
    EXPECT_TRUE(Logged(capture, "openEventData is null. Make sure to call PrepareShopOpenEvent when showing the shop."));
    screen->PrepareShopOpenEvent(ShopOpenEventData(ShopOpenSource::RevivePurchaseAttempt, ShopOpenTrigger::InsufficientCurrency));
    screen->Analytics().SendShopOpenEvent();
    // The unknown event is still on the bus, so the new one is read from the back of the list.
    EXPECT_EQ(Events("shop_open").back(), "revive_purchase_attempt/insufficient_currency");
}

TEST_F(GUIShopTest, TheLayerClosesAfterAPurchaseAndReopensFresh) {
    auto* object = View("GUIShopLayer");
    made.push_back(object);
    auto* shop = object->AddComponent<GUIShopLayer>();
    shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
    auto* coins = Make("Coins", object);
    coins->AddComponent<Vantor::RichText>();
    // The leading :: takes GUIMoney from the global namespace, whatever the using directive for
    // Quorvik::Engine brings in.
    auto* money = coins->AddComponent<::GUIMoney>();
    money->text = Vantor::Ref<GUIText>(coins->AddComponent<GUIText>());
    money->type = "Coins";
    shop->balanceGuiItems.emplace_back(money);
    Vantor::Player::Step(2);
    Give(MoneyType::Coins, 40);
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::RevivePurchaseAttempt, ShopOpenTrigger::InsufficientCurrency);
    Vantor::Player::Step(2);
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(Events("shop_open"), std::vector<std::string>{"revive_purchase_attempt/insufficient_currency"});
    MoneyValue shown;
    EXPECT_TRUE(shop->TryValue(CurrencyValue::Type("Coins"), shown));
    EXPECT_EQ(shown.Precision(), Balance(MoneyType::Coins));
    EXPECT_FALSE(shop->TryValue(CurrencyValue::None(), shown));
    // A completed purchase schedules the close instead of closing at once. After 1.4 s the layer
    // is still open and 0.2 s later it is closed, so the delay ends between 1.4 and 1.6 s.
    AbstractStoreItem::OnComplete.Raise(Store()->OffersCoins().front().get(), CostValue::None);
    EXPECT_TRUE(shop->ClosePending());
    Seconds(1.4);
    EXPECT_TRUE(shop->IsOpen());
    Seconds(0.2);
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(shop->OpenEvent().has_value());
    // Reopened after a close that was dropped: nothing left pending, the balance taken afresh.
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::TopbarCurrencyButton, ShopOpenTrigger::UserAction);
    Vantor::Player::Step(2);
    AbstractStoreItem::OnComplete.Raise(Store()->OffersCoins().front().get(), CostValue::None);
    // Hidden by hand while the close is still pending. A close that survived this would shut the
    // reopened layer, and the 2.0 s wait at the end is longer than the 1.6 s bound above, so it
    // would show by then.
    GUILayer::Hide<GUIShopLayer>();
    Vantor::Player::Step(2);
    Give(MoneyType::Coins, 5);
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::TopbarCurrencyButton, ShopOpenTrigger::UserAction);
    Vantor::Player::Step(2);
    EXPECT_FALSE(shop->ClosePending());
    Seconds(2.0);
    EXPECT_TRUE(shop->IsOpen());
}

TEST_F(GUIShopTest, ASnapFindsTheFirstItemOfItsKeyAndAMissingKeyStays) {
    DevCapture capture;
    auto* list = Make("Scroll");
    list->SetActive(false);
    // The casts rely on Make giving its objects a RectTransform. The content is 500 high in a
    // viewport of 250, which leaves 250 to scroll, so a snap to a lower row has room to move.
    static_cast<Vantor::RectTransform*>(list->transform())->SetSizeDelta({100, 250});
    auto* viewport = Make("Viewport", list);
    static_cast<Vantor::RectTransform*>(viewport->transform())->SetSizeDelta({100, 250});
    auto* content = Make("Content", viewport);
    static_cast<Vantor::RectTransform*>(content->transform())->SetSizeDelta({100, 500});
    auto* view = list->AddComponent<Vantor::ScrollRect>();
    view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
    view->content = static_cast<Vantor::RectTransform*>(content->transform());
    auto* scroll = list->AddComponent<GUISnapScroll>();
    std::vector<Vantor::SceneObject*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* row = Make("Row" + std::to_string(i), content);
        static_cast<Vantor::RectTransform*>(row->transform())->SetSizeDelta({100, 100});
        row->transform()->SetLocalPosition({0.0f, -100.0f * static_cast<float>(i), 0.0f});
        row->AddComponent<Vantor::CanvasGroup>();
        rows.push_back(row);
    }
    rows[0]->AddComponent<GUIScrollOfferItem>()->shopType = MoneyType::Coins;
    // Rows 1 and 2 share the Tickets key, so the search has to stop at the first match. Row 4
    // carries no item.
    rows[1]->AddComponent<GUIScrollOfferItem>()->shopType = MoneyType::Tickets;
    rows[2]->AddComponent<GUIScrollOfferItem>()->shopType = MoneyType::Tickets;
    auto* bundle = rows[3]->AddComponent<GUIScrollBundleItem>();
    // This item is given no type of its own: it is found through the bundleType of the bundle it
    // refers to.
    bundle->offerBundle = Vantor::Ref<GUIUniversalOfferBundle>(Bundle(rows[3], BundleType::NoAds));
    list->SetActive(true);
    Vantor::Player::Step(2);
    GUISnapScrollItem<MoneyType>* found = nullptr;
    ASSERT_TRUE(scroll->TryFindItem(MoneyType::Tickets, found));
    EXPECT_EQ(found->sceneObject(), rows[1]);
    EXPECT_TRUE(scroll->Snap(BundleType::NoAds));
    const float at = scroll->NormalizedPosition();
    // A position above 0 gives the last check its force: a failed snap that reset the scroll to 0
    // would be noticed.
    EXPECT_GT(at, 0.0f);
    EXPECT_FALSE(scroll->Snap(MoneyType::Hints));
    EXPECT_TRUE(Logged(capture, "Unable to find scroll item of type MoneyType with Hints value"));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), at);
}

TEST_F(GUIShopTest, ABundlePopupClosesOnlyWhenItsBundleIsBought) {
    auto* object = View("GUIPopupBundleLuxury");
    made.push_back(object);
    object->SetActive(false);
    auto* popup = object->AddComponent<GUIPopupBundleLuxury>();
    auto* animation = object->AddComponent<HeldAnimation>();
    // The held animation ends when the test calls Finish, so the test decides when showing and
    // hiding are over and checks the popup after that call.
    popup->popupAnimation = animation;
    popup->offerItem = Vantor::Ref<GUIShopOfferBundle>(Bundle(object, BundleType::Luxury));
    object->SetActive(true);
    Vantor::Player::Step(2);
    GUIPopup::Show<GUIPopupBundleLuxury>();
    animation->Finish();
    ASSERT_TRUE(popup->IsOpen());
    ProfileStoreOfferBundle* bound = nullptr;
    ASSERT_TRUE(popup->TryProfile(bound));
    EXPECT_EQ(bound->TypeBundle(), BundleType::Luxury);
    // Completion is raised for whatever was bought, so the popup has to compare the offer with its
    // own.
    AbstractStoreItem::OnComplete.Raise(Offer(BundleType::NoAds), CostValue::None);
    EXPECT_TRUE(popup->IsOpen());
    // The mark is set before the completion is raised, so a listener that looks at the statistics
    // already finds the bundle bought.
    Root()->Segment<ProfileStatistics>()->UpdateBundle(BundleType::Luxury, true);
    AbstractStoreItem::OnComplete.Raise(bound, CostValue::None);
    animation->Finish();
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(GUIShopTest, TheSpeedProposalOffersItsFreeUsesThenTheAdAndGrantsOncePerTap) {
    auto* object = View("GUIPopupProposal");
    made.push_back(object);
    object->SetActive(false);
    auto* popup = object->AddComponent<GUIPopupProposal>();
    auto* animation = object->AddComponent<HeldAnimation>();
    popup->popupAnimation = animation;
    popup->buttonFree = Vantor::Ref<GUIButton>(Make("ButtonFree", object)->AddComponent<GUIButton>());
    popup->buttonAd = Vantor::Ref<GUIButton>(Make("ButtonAd", object)->AddComponent<GUIButton>());
    object->SetActive(true);
    Vantor::Player::Step(2);
    ProfileStoreProposal* proposal = nullptr;
    ASSERT_TRUE(Store()->TryProposal(BoostType::CarSpeed, proposal));
    const auto show = [&] {
        GUIPopup::Show<GUIPopupProposal>([proposal](GUIPopupProposal* shown) { shown->Prepare(proposal); });
        animation->Finish();
    };
    show();
    // With no free use left the popup would start on the ad button, so the checks below need at
    // least one.
    ASSERT_GT(proposal->FreeBoostsRemains(), 0);
    EXPECT_TRUE(Active(popup->buttonFree.get()));
    EXPECT_FALSE(Active(popup->buttonAd.get()));
    while (proposal->FreeBoostsRemains() > 0) proposal->UseFreeBoost();
    // Setup redraws the open popup once the free uses are spent, which swaps the free button for
    // the ad button.
    popup->Setup(proposal);
    EXPECT_FALSE(Active(popup->buttonFree.get()));
    EXPECT_TRUE(Active(popup->buttonAd.get()));
    EXPECT_FALSE(popup->buttonAd->Interact());  // no ad, no tickets
    layer->rewardAllowed = layer->rewardLoaded = true;
    popup->Setup(proposal);
    ASSERT_TRUE(popup->buttonAd->Interact());
    // A double tap while the ad runs grants one boost.
    popup->buttonAd->PressClick(nullptr);
    // The first press started an ad that has no answer yet, so this one must not start another.
    popup->buttonAd->PressClick(nullptr);
    EXPECT_EQ(layer->watched.size(), 1u);
    layer->AnswerReward(true);
    ProfileBoost* boost = nullptr;
    ASSERT_TRUE(proposal->TryBoost(boost));
    EXPECT_TRUE(boost->IsActive());
    EXPECT_EQ(Events("boost_speed").size(), 1u);
    animation->Finish();
    EXPECT_FALSE(popup->IsOpen());
    // Once closed, the popup has let go of the proposal, so no stale one is left for a later show.
    EXPECT_EQ(popup->Proposal(), nullptr);
}
