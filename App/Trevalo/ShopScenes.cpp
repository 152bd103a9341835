/*
 * Builds the interface of the shop: the shop tab, the shop layer, the bundle and gift popups, the
 * lobby's offer buttons and the bank's money widgets. Offers and bundles come from one template,
 * ShopItem, so the tab, the layer and the popups show items of the same structure. Each builder
 * creates the objects below the given parent and stores references to them in the fields and lists
 * of the owning component. Loops over BankCurrencies make one widget per currency, so the order of
 * that table sets the order of the counters.
 */
#include "App/Trevalo/SceneKit.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "App/Trevalo/PlayShopItems.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferLuxuryButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferNoAdsButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferPremiumButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferStarterButton.h"
#include "Assets/Scripts/GUI/GUIFeatureProposalButton.h"
#include "Assets/Scripts/GUI/GUIPopupBundleLuxury.h"
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"
#include "Assets/Scripts/GUI/GUIPopupBundlePremium.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarterDiscounted.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUIScrollBundleItem.h"
#include "Assets/Scripts/GUI/GUIScrollOfferItem.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/GUI/GUISnapScroll.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Components/ScheduleAnimation.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"
#include "Vantor/UI/ScrollRect.h"

namespace Trevalo::SceneKit {

using namespace Quorvik::Engine;

namespace {

// Over the shop layer: a gift claimed or a bundle bought there is presented above it.
void OverTheShop(GUIPopup* popup) {
    // For popups made by Popup, which gives them a group but no canvas; View and Layer already add
    // a canvas, so their results must not be passed here.
    auto* canvas = popup->sceneObject()->AddComponent<Vantor::Canvas>();
    // Without the override a nested canvas follows its parent's order and the number below would
    // have no effect. The value 30 lies above the shop layer's 20, so the reward is drawn over the
    // shop.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(30);
}

// The shop's bundle items, one per bundle type the store sells.
constexpr BundleType ShopBundles[] = {BundleType::NoAds,   BundleType::Starter,          BundleType::StarterDiscounted,
                                      BundleType::Luxury,  BundleType::LuxuryDiscounted, BundleType::Premium,
                                      BundleType::PremiumDiscounted};

// The tab and the layer both use this count, which gives either of them six coin offers and six
// ticket offers, numbered from 1.
constexpr int ShopPacks = 6;  // coin and ticket items each

// A shop offer item: a counter per bank currency for its contents, its price and its Buy
// button; a bundle item adds the price before the discount and the boost time with its icons.
template <class T>
T* ShopItem(Vantor::SceneObject* parent, const std::string& name) {
    // Everything the item refers to is a child of this one object, so hiding or moving the object
    // takes the whole offer along.
    Vantor::SceneObject* object = Rect(name, parent);
    T* item = object->AddComponent<T>();
    // The counters are stored in the table's order: index 0 is Coins, then Tickets, Cups, Hints
    // and Sirens. They are set to Manual, so the item's code has to write the contents instead of
    // the bank's updates.
    for (const auto& [type, currency] : BankCurrencies)
        item->textMoney.emplace_back(Money(currency, object, currency, GUIMoney::UpdateType::Manual));
    item->textCost = Written(object, "TextCost");
    item->rootAvailableStore = RectRef("Available", object);
    item->rootUnavailableStore = RectRef("Unavailable", object);
    item->buttonBuy = Vantor::Ref<GUIButton>(Rect("Buy", object)->AddComponent<GUIButton>());
    // Decided at compile time: for a plain offer item this block is not instantiated, so that type
    // need not have the discount and boost fields.
    if constexpr (std::is_base_of_v<::GUIShopOfferBundle, T>) {
        item->priceBeforeDiscount = Written(object, "PriceBeforeDiscount");
        item->textBoostTime = Written(object, "TextBoostTime");
        item->carBoostIcon = Vantor::Ref<Vantor::SceneObject>(Rect("CarBoostIcon", object));
        item->noAdsTimeIcon = Vantor::Ref<Vantor::SceneObject>(Rect("NoAdsTimeIcon", object));
    }
    return item;
}

// Play's gift and conversion items of a shop page, one per shipped gift and conversion.
void ShopExtras(Vantor::SceneObject* page) {
    // The gift and the conversions are gathered in the lists of this component, which is how they
    // are found again; nothing is stored on the page itself.
    auto* extras = Rect("Extras", page)->AddComponent<PlayShopItems>();
    auto* gift = Rect("GiftCoins", extras->sceneObject())->AddComponent<::GUIShopGiftItem>();
    gift->identifier = "gift_coins";
    gift->buttonAd = Vantor::Ref<GUIButton>(Rect("Claim", gift->sceneObject())->AddComponent<GUIButton>());
    gift->rectTimer = RectRef("Timer", gift->sceneObject());
    // The countdown lies below the timer's rectangle, and the two video icons lie below the ready
    // one. Switching between the waiting and the ready look thus takes two objects, with no need
    // to touch the parts.
    gift->textTimer = Written(gift->rectTimer->sceneObject(), "TextTimer");
    gift->rectReach = RectRef("Ready", gift->sceneObject());
    gift->rootAvailableVideo = RectRef("VideoReady", gift->rectReach->sceneObject());
    gift->rootUnavailableVideo = RectRef("VideoNotReady", gift->rectReach->sceneObject());
    extras->gifts.emplace_back(gift);
    // The identifier doubles as the object's name, so a conversion can be found in the scene by
    // the same text the shop knows it by.
    for (const char* id : {"tickets_to_coins", "coins_to_hints", "coins_to_sirens"}) {
        auto* conversion = Rect(id, extras->sceneObject())->AddComponent<::GUIShopConversionItem>();
        conversion->identifier = id;
        // As in an offer item, one counter per bank currency in table order, although a conversion
        // pays out in a single one.
        for (const auto& [type, currency] : BankCurrencies)
            conversion->textMoney.emplace_back(Money(currency, conversion->sceneObject(), currency, GUIMoney::UpdateType::Manual));
        conversion->textCost = Written(conversion->sceneObject(), "TextCost");
        conversion->buttonBuy = Vantor::Ref<GUIButton>(Rect("Convert", conversion->sceneObject())->AddComponent<GUIButton>());
        extras->conversions.emplace_back(conversion);
    }
}

// A bundle popup: its one bundle item and its back button.
template <class T>
T* BundlePopup(Vantor::SceneObject* root, const std::string& name, BundleType type) {
    // View supplies the canvas and the group. The popup is returned so that a caller can add parts
    // of its own, as the no-ads popup does with its timer.
    T* popup = View<T>(root, name);
    // The field has the base type, so any bundle popup can hold the universal item that ShopBundle
    // makes.
    popup->offerItem = Vantor::Ref<::GUIShopOfferBundle>(ShopBundle(popup->sceneObject(), type));
    popup->backButton = Control<GUIButton>(popup->sceneObject(), "ButtonBack");
    return popup;
}

}  // namespace

::GUIUniversalOfferBundle* ShopBundle(Vantor::SceneObject* parent, BundleType type) {
    // The object is named after the bundle type, so two items of one type need different parents
    // to be told apart by path.
    auto* bundle = ShopItem<::GUIUniversalOfferBundle>(parent, EnumUtils::Name(type));
    bundle->bundleType = type;
    return bundle;
}

// The gift box and the reward cards, one card per bank currency.
void BuildGiftPopups(Vantor::SceneObject* root) {
    // Both popups are sorted above the shop. The box holds a skip button; the cards popup gets a
    // grid with five cards, one per currency, all created up front and reused for whichever
    // rewards are shown.
    auto* box = Popup<::GUIPopupOpenGift>(root, "GUIPopupOpenGift");
    OverTheShop(box);
    box->skipButton = Vantor::Ref<GUIButton>(Button("SkipButton", box->sceneObject(), "button_skip"));
    auto* cards = Popup<::GUIPopupRewardMoney>(root, "GUIPopupRewardMoney");
    OverTheShop(cards);
    auto* grid = Rect("Grid", cards->sceneObject());
    cards->rootGrid = Vantor::Ref<Vantor::RectTransform>(grid->GetComponent<Vantor::RectTransform>());
    for (const auto& [type, name] : BankCurrencies) {
        auto* object = Rect(std::string("Card") + name, grid);
        auto* card = object->AddComponent<::GUIRewardMoneyCard>();
        // The type is what links a card to a reward; the object's name, such as CardCoins, is for
        // finding it in the scene.
        card->type = type;
        auto* header = Rect("Header", object);
        header->AddComponent<Vantor::RichText>();
        card->textHeader = Vantor::Ref<GUIText>(header->AddComponent<GUIText>());
        card->textValue = Vantor::Ref<GUIMoney>(Money("Value", object, name, GUIMoney::UpdateType::Manual));
        auto* image = Rect("Image", object);
        image->AddComponent<Vantor::Image>();
        card->imageReward = Vantor::Ref<GUIImage>(image->AddComponent<GUIImage>());
        // Hidden from the start, so currencies that are not part of a reward leave no empty card
        // in the grid.
        object->SetActive(false);
    }
    cards->nextButton = Vantor::Ref<GUIButton>(Button("NextButton", cards->sceneObject(), "button_next"));
    // Called once the grid, the cards and the button exist, since it works on the finished popup.
    cards->OnEditorBeforeSerialize();
}

// The shop tab: a snap list of the coin section, the ticket section and a row per bundle.
void BuildShopScreen(Vantor::SceneObject* lobby) {
    // Builds the list from the outside in: scroll, viewport, content, then the rows. The scroll
    // stays inactive throughout, and the content's height is set after the last row, when the
    // total is known.
    auto* shop = View<::GUIScreenShop>(lobby, "GUIScreenShop");
    Vantor::SceneObject* list = Rect("Scroll", shop->sceneObject());
    list->SetActive(false);  // the list takes its entries at awake
    // The cast holds because Rect creates its objects with a RectTransform as their transform. The
    // viewport gets the same size, so the list shows 1200 units of height at a time.
    static_cast<Vantor::RectTransform*>(list->transform())->SetSizeDelta({1000.0f, 1200.0f});
    auto* viewport = Rect("Viewport", list);
    static_cast<Vantor::RectTransform*>(viewport->transform())->SetSizeDelta({1000.0f, 1200.0f});
    auto* content = Rect("Content", viewport);
    auto* view = list->AddComponent<Vantor::ScrollRect>();
    view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
    view->content = static_cast<Vantor::RectTransform*>(content->transform());
    list->AddComponent<::GUISnapScroll>();
    float top = 0.0f;
    // Adds a row below the ones before it. The running height is captured by reference and grows
    // with each call, so the order of the calls is the order on screen. The coin section lies at
    // 0, the ticket section at -600 and the first bundle at -1200; y is negative because the list
    // runs downwards.
    auto row = [content, &top](const std::string& name, float height) {
        Vantor::SceneObject* at = Rect(name, content);
        static_cast<Vantor::RectTransform*>(at->transform())->SetSizeDelta({1000.0f, height});
        at->transform()->SetLocalPosition({0.0f, -top, 0.0f});
        at->AddComponent<Vantor::CanvasGroup>();
        top += height;
        return at;
    };
    // Each pair joins a currency with the address of the list its offers go into, so one loop body
    // fills both sections. The offers are named Coins1 to Coins6 and Tickets1 to Tickets6.
    for (auto [type, packs] : {std::pair{MoneyType::Coins, &shop->guiOfferCoins}, std::pair{MoneyType::Tickets, &shop->guiOfferTickets}}) {
        const std::string name = EnumUtils::Name(type);
        Vantor::SceneObject* section = row("Section" + name, 600.0f);
        section->AddComponent<::GUIScrollOfferItem>()->shopType = type;
        for (int i = 1; i <= ShopPacks; ++i) packs->emplace_back(ShopItem<::GUIShopOfferItem>(section, name + std::to_string(i)));
    }
    for (BundleType type : ShopBundles) {
        Vantor::SceneObject* at = row("Row" + EnumUtils::Name(type), 300.0f);
        // The same bundle is referenced twice: by the row's scroll item for snapping and by the
        // shop's list for its contents.
        auto* bundle = ShopBundle(at, type);
        at->AddComponent<::GUIScrollBundleItem>()->offerBundle = Vantor::Ref<::GUIUniversalOfferBundle>(bundle);
        shop->guiOfferBundles.emplace_back(bundle);
    }
    // Two sections of 600 and seven bundle rows of 300 add up to 3300. Set any earlier, the height
    // would leave out rows and the list could not scroll to them.
    static_cast<Vantor::RectTransform*>(content->transform())->SetSizeDelta({1000.0f, top});
    // The extras hang below the shop, not the content, so they do not scroll and do not count
    // towards its height.
    ShopExtras(shop->sceneObject());
    list->SetActive(true);
}

// The shop over the current screen: the bank's balances, the same items and the close button.
void BuildShopLayer(Vantor::SceneObject* root) {
    // Holds the same offers as the shop tab in items of its own, so the two never share an object.
    // The items lie in one plain container without a scroll, since here no row positions are
    // computed.
    auto* layer = Layer<::GUIShopLayer>(root, "GUIShopLayer", GUILayer::Behaviour::Hide);
    // Over the popups too: a revive short of coins opens it over the defeat popup.
    auto* canvas = layer->GetComponent<Vantor::Canvas>();
    canvas->SetOverrideSorting(true);
    // The order of 20 puts the shop above canvases with a lower order and leaves room for the gift
    // popups at 30.
    canvas->SetSortingOrder(20);
    layer->touchBlock = TouchBlock(layer);
    Vantor::SceneObject* at = layer->sceneObject();
    auto* balances = Rect("Balances", at);
    // Balances are Manual too, so the layer has to write them; they do not follow the bank by
    // themselves as the bank layer's widgets do.
    for (const auto& [type, currency] : BankCurrencies)
        layer->balanceGuiItems.emplace_back(Money(currency, balances, currency, GUIMoney::UpdateType::Manual));
    auto* items = Rect("Items", at);
    for (int i = 1; i <= ShopPacks; ++i) layer->guiOfferCoins.emplace_back(ShopItem<::GUIShopOfferItem>(items, "Coins" + std::to_string(i)));
    for (int i = 1; i <= ShopPacks; ++i)
        layer->guiOfferTickets.emplace_back(ShopItem<::GUIShopOfferItem>(items, "Tickets" + std::to_string(i)));
    // Seven bundles as in the tab, in the same order, so an index means the same bundle in both
    // lists.
    for (BundleType type : ShopBundles) layer->guiOfferBundles.emplace_back(ShopBundle(items, type));
    ShopExtras(at);
    layer->buttonClose = Control<GUIButton>(at, "ButtonClose");
}

// The bundle popups of the lobby, each with its one bundle item.
void BuildBundlePopups(Vantor::SceneObject* lobby) {
    // Five popups for seven bundle types: the discounted luxury and premium bundles get none here
    // and appear in the shop tab and the shop layer. The no-ads popup is the one that needs its
    // pointer afterwards, for the timer.
    auto* noAds = BundlePopup<::GUIPopupBundleNoAds>(lobby, "GUIPopupBundleNoAds", BundleType::NoAds);
    noAds->timerContainer = Vantor::Ref<Vantor::SceneObject>(Rect("Timer", noAds->sceneObject()));
    noAds->timerText = Written(noAds->timerContainer.get(), "TextTimer");
    BundlePopup<::GUIPopupBundleStarter>(lobby, "GUIPopupBundleStarter", BundleType::Starter);
    BundlePopup<::GUIPopupBundleStarterDiscounted>(lobby, "GUIPopupBundleStarterDiscounted", BundleType::StarterDiscounted);
    BundlePopup<::GUIPopupBundleLuxury>(lobby, "GUIPopupBundleLuxury", BundleType::Luxury);
    BundlePopup<::GUIPopupBundlePremium>(lobby, "GUIPopupBundlePremium", BundleType::Premium);
}

// The lobby's offer and boost proposal buttons, each with its button and label.
void ShopFeatures(Vantor::SceneObject* parent, std::vector<Vantor::Ref<::GUIFeatureButton>>* list) {
    // T occurs in none of the parameters and cannot be deduced, so the calls below name it through
    // operator(). The concrete type is returned, which lets a caller fill fields the base button
    // does not have.
    auto add = [parent, list]<class T>(const std::string& name, FeatureType type, const std::string& key) {
        auto feature = Control<T>(parent, name);
        feature->TypeFeature(type);
        // Cuts off the seven letters of Feature: FeatureOfferNoAds gives ButtonOfferNoAds. A name
        // has to start with that word, and one shorter than seven characters would make substr
        // throw.
        feature->button = Control<GUIButton>(feature->sceneObject(), "Button" + name.substr(7));
        Label(feature->button->sceneObject(), "Text", key);
        // The list is optional. With null the buttons are still built but are not collected;
        // otherwise they are appended in the order of the calls below, the four offers before the
        // two boosts.
        if (list != nullptr) list->push_back(Vantor::Ref<::GUIFeatureButton>(feature.get()));
        return feature;
    };
    auto noAds = add.template operator()<::GUIFeatureOfferNoAdsButton>("FeatureOfferNoAds", FeatureType::OfferNoAds, "feature_offer_no_ads");
    noAds->timerContainer = Vantor::Ref<Vantor::SceneObject>(Rect("Timer", noAds->sceneObject()));
    noAds->timerText = Written(noAds->timerContainer.get(), "TextTimer");
    auto starter = add.template operator()<::GUIFeatureOfferStarterButton>("FeatureOfferStarter", FeatureType::OfferStarter, "feature_offer_starter");
    starter->saleBadge = Vantor::Ref<Vantor::SceneObject>(Rect("SaleBadge", starter->sceneObject()));
    add.template operator()<::GUIFeatureOfferLuxuryButton>("FeatureOfferLuxury", FeatureType::OfferLuxury, "feature_offer_luxury");
    add.template operator()<::GUIFeatureOfferPremiumButton>("FeatureOfferPremium", FeatureType::OfferPremium, "feature_offer_premium");
    // Each tuple holds the object's name, the feature type, the proposal's identifier and the key
    // of the label. The identifier and the key are separate texts, and both must be given.
    for (auto [name, type, id, key] : {std::tuple{"FeatureBoostSpeed", FeatureType::BoosterSpeed, "boost_speed", "feature_boost_speed"},
                                       std::tuple{"FeatureBoostSeason", FeatureType::SeasonEvent, "boost_season_reward", "feature_boost_season"}}) {
        auto proposal = add.template operator()<::GUIFeatureProposalButton>(name, type, key);
        proposal->identifier = id;
        proposal->bubbleTimeHide = 1.8f;
        // Two looks of one button: the available one and the running one. The remaining time is
        // written below the running look, so it disappears along with it.
        proposal->availableContent = RectRef("Available", proposal->sceneObject());
        proposal->unavailableContent = RectRef("Running", proposal->sceneObject());
        proposal->textTimer = Written(proposal->unavailableContent->sceneObject(), "TextTimer");
        // The hint's text lies under its show animation, which the bubble hides with itself.
        auto* bubble = Rect("HintBubble", proposal->sceneObject())->AddComponent<::GUIBubble>();
        auto* shown = Rect("Animated", bubble->sceneObject());
        bubble->animation = Vantor::Ref<AbstractAnimation>(shown->AddComponent<ScheduleAnimation>());
        Label(shown, "Text", "feature_boost_running");
        // The bubble itself stays active and just the animated child is hidden, so the bubble's
        // component can go on working while no hint is shown.
        shown->SetActive(false);
        proposal->bubbleHint = Vantor::Ref<::GUIBubble>(bubble);
    }
}

// The layer over the lobby and the level with the bank's money widgets. It opens with neither:
// the widgets follow the bank all the same.
void BuildBankLayer(Vantor::SceneObject* root) {
    auto* bank = Layer<::GUIBankLayer>(root, "GUIBankLayer", GUILayer::Behaviour::None);
    auto& money = bank->moneyBank;
    // The slots are matched to BankCurrencies by index, so both must keep the same order and
    // length: index 2 is Cups in the table and moneyCups here. A currency added to the table
    // without a slot would make the loop read past the end of this array.
    Vantor::Ref<GUIMoney>* slots[] = {&money.moneyCoins, &money.moneyTickets, &money.moneyCups, &money.moneyHints, &money.moneySirens};
    for (std::size_t i = 0; i < std::size(BankCurrencies); ++i) {
        // The currency's name serves twice: with Money in front it names the object, as in
        // MoneyCoins, and alone it tells the widget which currency to show.
        const char* name = BankCurrencies[i].second;
        *slots[i] = Vantor::Ref<GUIMoney>(Money(std::string("Money") + name, bank->sceneObject(), name, GUIMoney::UpdateType::BankUpdate));
    }
}

}  // namespace Trevalo::SceneKit
