#include "App/Trevalo/PlayShop.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayShopItems.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUIScrollBundleItem.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/GUI/GUISnapScroll.h"
#include "Assets/Scripts/GUI/GUITab.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferCoins.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferTickets.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Store/StoreManagerFake.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;
using Context = PlayVerbs::Context;
using Args = std::vector<std::string>;

// Transactions of every run get their own ids, so a receipt of an earlier run is never taken
// for a new purchase.
constexpr const char* TransactionsKey = "trevalo.play.store.transactions";

std::unique_ptr<Vantor::PlatformStoreFake>& Platform() {
    static std::unique_ptr<Vantor::PlatformStoreFake> platform;
    return platform;
}

// The platform side of play over the fake store: the catalog's products at their authored
// prices, the non-consumables of the book to restore, and buys that complete after a few frames.
class PlayStoreManager : public StoreManagerFake {
public:
    bool ConnectStore(bool connect) override {
        if (connect && store && Catalog()) Script();
        return StoreManagerFake::ConnectStore(connect);
    }

    void TryBuy(const IStoreItemCatalog& item, Callback callback) override {
        if (!store) {
            StoreManagerFake::TryBuy(item, std::move(callback));
            return;
        }
        const int32_t number = Vantor::Prefs::GetInt(TransactionsKey) + 1;
        Vantor::Prefs::SetInt(TransactionsKey, number);
        Vantor::Prefs::Save();
        const std::string id = item.ProductIdentifier();
        const std::string transaction = "play-" + std::to_string(number);
        store->QueueBuy(id, Vantor::PlatformStoreFake::BuyAnswer::Completed(transaction).After(PlayShop::BuyFrames));
        // The platform keeps what it sold that lasts, to restore it later.
        const bool lasting = item.ProductType() != StoreProductType::Consumable;
        Vantor::PlatformStoreFake* platform = store;
        StoreManagerFake::TryBuy(item, [=](bool ok) {
            if (ok && lasting && platform == store) platform->AddRestore(id, {"GooglePlay", transaction, "{}"});
            if (callback) callback(ok);
        });
    }

    // Counts the restores answered, so the verb that pressed Restore knows when it is over.
    void RestoreBuy(Callback callback) override {
        Vantor::Ref<PlayStoreManager> self(this);
        StoreManagerFake::RestoreBuy([self, callback](bool ok) {
            if (PlayStoreManager* live = self.get()) {
                ++live->restoreAnswers;
                live->restoreResult = ok;
            }
            if (callback) callback(ok);
        });
    }

    int32_t restoreAnswers = 0;
    bool restoreResult = false;

private:
    void Script() {
        for (const auto& item : Catalog()->Items()) {
            const std::string id = item->ProductIdentifier();
            Vantor::PlatformStoreFake::Product product;
            product.id = id;
            product.isoPrice = item->CurrencyPrice();
            product.price = Price(item->CurrencyPrice(), "USD");
            product.title = id;
            store->AddProduct(product);
            if (item->ProductType() == StoreProductType::Consumable) continue;
            for (const auto& transaction : StoreItemProductFake(product, item->ProductType(), store).TransactionsPrefs())
                store->AddRestore(id, {"GooglePlay", transaction, "{}"});
        }
    }

public:
    static std::string Price(double price, const std::string& code) {
        const auto cents = static_cast<long long>(std::llround(price * 100.0));
        const std::string fraction = std::to_string(cents % 100);
        return std::to_string(cents / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction + " " + code;
    }
};

// Two decimals: "1.50".
std::string Fixed(double value) {
    const std::string text = PlayStoreManager::Price(value, "");
    return text.substr(0, text.size() - 1);
}

// The interface scene's flow controller; the store verbs check it is there first.
GUIProfileLayer* Layer() { return GUIProfileLayer::Instance(); }

// "500 Coins + 10 Tickets"; "nothing" when empty.
std::string Text(const CostValue& cost) {
    const std::string text = PlayBoard::Money(cost, " + ");
    return text.empty() ? "nothing" : text;
}

std::string Seconds(TimeSpan span) {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(span).count()) + " s";
}

// The store section after the layer has taken the profile; null (with the line) without one.
PlayStoreManager* Fake() {
    StoreManager* manager = nullptr;
    return GameLauncher::Manager(manager) ? dynamic_cast<PlayStoreManager*>(manager) : nullptr;
}

// The store section after the layer has taken the profile and the store has listed its
// products; null (with the line) without a profile.
ProfileStore* Store(Context& context) {
    ProfileStore* store = Layer() && Layer()->Attach() ? ::ProfileManager::Segment<ProfileStore>() : nullptr;
    if (!store) {
        context.out << "No profile with a store\n";
        return nullptr;
    }
    if (PlayStoreManager* fake = Fake(); fake && !fake->loaded) context.until([fake] { return fake->loaded; });
    return store;
}

// Saves the profile at once, as the game saves after a purchase returns from the store.
void Save(Context& context) {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    auto* network = GameLauncher::Manager<NetworkManager>();
    const auto profile = profiles ? profiles->CurrentUser() : nullptr;
    if (!network || !profile) return;
    bool saved = false;
    network->SaveUser(profile->UserId(), profile, true, [&saved] { saved = true; });
    context.until([&saved] { return saved; });
}

void Bank(Context& context) {
    if (!Layer()) return;
    context.out << "Bank: " << Text(Layer()->BankValue()) << "\n";
}

std::string BundleState(const ProfileStoreOfferBundle& bundle) {
    if (!StoreSettings::IsBundleTypeEnabled(bundle.TypeBundle())) return "not on sale";
    if (!bundle.IsActive()) return "bought";
    return bundle.IsAvailable() ? "available" : "not available";
}

void Snap(const std::string& key, Context& context);

void Shop(const Args& args, Context& context) {
    if (args.size() == 3 && args[1] == "snap") return Snap(args[2], context);
    if (args.size() != 1) {
        context.out << "shop takes nothing, or snap KEY\n";
        return;
    }
    ProfileStore* store = Store(context);
    if (!store) return;
    context.out << (Fake() ? "Store: the fake platform store (scripted; a purchase completes after " +
                                 std::to_string(PlayShop::BuyFrames) + " frames)\n"
                           : std::string("Store: no platform store; nothing is sold\n"));
    Bank(context);
    context.out << "Gifts:\n";
    for (const auto& gift : store->Gifts()) {
        context.out << "  " << gift->Identifier() << ": " << Text(gift->ProductValue()) << ", ";
        if (gift->IsReached()) context.out << (Layer()->AvailableStoreGift(*gift) ? "ready" : "ready, no rewarded ad");
        else if (gift->IsWaiting()) context.out << "waits " << Seconds(gift->Timer().Left());
        else context.out << "never ready";
        context.out << "\n";
    }
    context.out << "Conversions:\n";
    for (const auto& conversion : store->Conversions())
        context.out << "  " << conversion->Identifier() << ": " << Text(conversion->Cost()) << " for "
                    << Text(conversion->ProductValue()) << ", "
                    << (Layer()->AvailableStoreConversion(*conversion) ? "affordable" : "not affordable") << "\n";
    context.out << "Offers:\n";
    const auto offer = [&context](const ProfileStoreOffer& item, const std::string& state) {
        context.out << "  " << item.Identifier() << ": " << Text(item.ProductValue()) << ", "
                    << PlayStoreManager::Price(item.CurrencyPrice(), item.Offer().currencyCode) << ", " << state << "\n";
    };
    for (const auto& item : store->OffersCoins()) offer(*item, item->IsAvailable() ? "available" : "not available");
    for (const auto& item : store->OffersTickets()) offer(*item, item->IsAvailable() ? "available" : "not available");
    context.out << "Bundles:\n";
    for (const auto& item : store->OffersBundles())
        offer(*item, EnumUtils::Name(item->TypeBundle()) + ", " + BundleState(*item));
    context.out << "Boosts:\n";
    for (const auto& boost : store->Boosts())
        context.out << "  " << EnumUtils::Name(boost->Type()) << ": "
                    << (boost->IsActive() ? "running, " + Seconds(boost->Timer().Left()) + " left" : std::string("idle"))
                    << "\n";
}

// Runs one grant and prints what it gave; the profile is saved after a grant.
template <typename Start>
void Grant(const std::string& name, Context& context, Start start) {
    CostValue granted = CostValue::None;
    bool done = false, result = false;
    const auto handle = AbstractStoreItem::OnComplete.Add([&granted](AbstractStoreItem*, CostValue value) { granted = value; });
    start([&done, &result](bool ok) {
        done = true;
        result = ok;
    });
    context.until([&done] { return done; });
    AbstractStoreItem::OnComplete.Remove(handle);
    if (!done) context.out << name << ": no answer\n";
    else if (!result) context.out << name << ": not granted\n";
    else context.out << name << ": granted " << Text(granted) << "\n";
    if (result) Save(context);
    if (done) Bank(context);
}

// The shop the player sees: the open shop layer, else the shop tab.
GUIShopLayer* OpenLayer() {
    GUIShopLayer* layer = GUILayer::Layer<GUIShopLayer>();
    return layer != nullptr && layer->IsOpen() ? layer : nullptr;
}

GUIScreenShop* ShopTab() {
    GUIScreen* screen = nullptr;
    auto* shop = GUIScreen::Active(screen) && screen->IsOpen() ? dynamic_cast<GUIScreenShop*>(screen) : nullptr;
    return shop;
}

// A button under an open popup is not pressed: the line names it and its cover as `press` does.
bool Covered(const GUIButton* button, Context& context) {
    const std::string covered = PlayInterface::CoveredBy(button);
    if (covered.empty()) return false;
    context.out << button->sceneObject()->name() << " is covered by " << covered << "\n";
    return true;
}

// The shop a press goes to: the open layer, else the shop tab (pressed first in the lobby),
// else, outside the lobby and with no popup open, the shop layer opened over the screen as a
// currency bar's top-up opens it. Null, with the line, when there is none.
GUIBehaviour* OpenShop(Context& context) {
    if (GUIShopLayer* layer = OpenLayer()) return layer;
    if (GUIScreenShop* tab = ShopTab()) return tab;
    if (PlayLobby::Shown()) {
        GUIHudLobby* hud = nullptr;
        GUIHud* active = nullptr;
        if (GUIHud::Active(active)) hud = dynamic_cast<GUIHudLobby*>(active);
        if (hud != nullptr)
            for (const auto& tab : hud->guiTabs)
                if (GUITab* at = tab.get(); at != nullptr && at->type == GUITab::TabType::Shop) {
                    if (Covered(at->button.get(), context)) return nullptr;
                    if (PlayInterface::Press(at->button.get())) PlayInterface::Settle(context.frames);
                }
        if (GUIScreenShop* tab = ShopTab()) return tab;
        context.out << "The shop tab does not open\n";
        return nullptr;
    }
    // A popup's own top-up (the defeat popup's) opens the layer over it; nothing else reaches it.
    if (const std::string cover = PlayInterface::Cover(); !cover.empty()) {
        context.out << "No shop to open here: covered by " << cover << "\n";
        return nullptr;
    }
    GUIProfileLayer::OpenShopLayer(ShopOpenSource::TopbarCurrencyButton, ShopOpenTrigger::UserAction);
    PlayInterface::Settle(context.frames);
    if (GUIShopLayer* layer = OpenLayer()) return layer;
    context.out << "No shop to open here\n";
    return nullptr;
}

std::vector<GUIShopOfferItem*> OfferItems(GUIBehaviour* shop) {
    if (auto* layer = dynamic_cast<GUIShopLayer*>(shop))
        return GUIScreenShop::AllItems(layer->guiOfferCoins, layer->guiOfferTickets, layer->guiOfferBundles);
    if (auto* screen = dynamic_cast<GUIScreenShop*>(shop))
        return GUIScreenShop::AllItems(screen->guiOfferCoins, screen->guiOfferTickets, screen->guiOfferBundles);
    return {};
}

// The bundle views embedded in the open defeat popup (its lose-screen offer).
std::vector<GUIShopOfferItem*> PopupOffers() {
    std::vector<GUIShopOfferItem*> items;
    GUIPopup* popup = nullptr;
    if (!GUIPopup::Active(popup) || !popup->IsOpen()) return items;
    auto* defeat = dynamic_cast<GUIPopupDefeatCore*>(popup);
    if (GUILoseScreenOffer* offer = defeat != nullptr ? defeat->loseScreenOffer.get() : nullptr)
        for (const auto& view : offer->guiOfferBundles) items.push_back(view.get());
    return items;
}

PlayShopItems* Extras(GUIBehaviour* shop) {
    return shop != nullptr ? shop->sceneObject()->GetComponentInChildren<PlayShopItems>(true) : nullptr;
}

bool Shown(const Vantor::Component* item) {
    return item != nullptr && item->sceneObject() != nullptr && item->sceneObject()->activeInHierarchy();
}
bool Shown(const Vantor::SceneObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Presses Buy of the shown item of that product and waits for the store's answer; over a
// level the layer then closes by itself, which is waited for too.
void Buy(const Args& args, Context& context) {
    if (args.size() != 2) {
        context.out << "buy needs a product id\n";
        return;
    }
    ProfileStore* store = Store(context);
    if (!store) return;
    const std::string& id = args[1];
    // An ID the store does not sell opens no shop.
    ProfileStoreOffer* offer = nullptr;
    if (!store->TryOffer(id, offer)) {
        context.out << "Purchase " << id << ": not on the shop\n";
        return;
    }
    auto find = [&id](const std::vector<GUIShopOfferItem*>& items) {
        GUIShopOfferItem* item = nullptr;
        for (GUIShopOfferItem* candidate : items)
            if (candidate != nullptr && Shown(candidate) && candidate->Profile() != nullptr && candidate->Profile()->Identifier() == id)
                item = candidate;
        return item;
    };
    // The open popup's own offer is bought on it; any other product needs a shop.
    GUIBehaviour* shop = nullptr;
    GUIShopOfferItem* item = find(PopupOffers());
    if (item == nullptr) {
        shop = OpenShop(context);
        if (shop == nullptr) return;
        item = find(OfferItems(shop));
    }
    if (item == nullptr) {
        context.out << "Purchase " << id << ": not on the shop\n";
        return;
    }
    GUIButton* button = item->buttonBuy.get();
    if (button != nullptr && Covered(button, context)) return;
    if (button != nullptr && !button->Interact()) {
        PlayInterface::Press(button);
        PlayInterface::Settle(context.frames);
        context.out << "Purchase " << id << ": refused, the store is not connected\n";
        return;
    }
    Vantor::EventHandle answer;
    float completed = Vantor::Time::time();
    const auto completion =
        AbstractStoreItem::OnComplete.Add([&completed](AbstractStoreItem*, CostValue) { completed = Vantor::Time::time(); });
    Grant("Purchase " + id, context, [&](GUIProfileLayer::Callback done) {
        answer = item->PurchaseCompleted.Add([done](ProfileStoreOffer*, bool ok) { done(ok); });
        if (!PlayInterface::Press(button)) done(false);
    });
    AbstractStoreItem::OnComplete.Remove(completion);
    if (Vantor::Object::IsAlive(item)) item->PurchaseCompleted.Remove(answer);
    if (auto* layer = dynamic_cast<GUIShopLayer*>(shop); layer != nullptr && layer->ClosePending()) {
        context.until([layer] { return !layer->IsOpen(); });
        // To a tenth: the close waits for the first frame past its delay.
        const double waited = std::floor((Vantor::Time::time() - completed) * 10.0) / 10.0;
        if (!layer->IsOpen()) context.out << "The shop layer closes " << Fixed(waited).substr(0, Fixed(waited).size() - 1) << " s after the purchase\n";
    }
}

GUIShopGiftItem* GiftItem(GUIBehaviour* shop) {
    if (PlayShopItems* extras = Extras(shop))
        for (const auto& gift : extras->gifts)
            if (GUIShopGiftItem* item = gift.get(); item != nullptr && item->Profile() != nullptr) return item;
    return nullptr;
}

// Presses the gift item's ad button; the bank layer presents the gift and the player confirms it.
void Gift(const Args& args, Context& context) {
    if (args.size() != 1) {
        context.out << "gift takes nothing\n";
        return;
    }
    if (!Store(context)) return;
    GUIBehaviour* shop = OpenShop(context);
    if (shop == nullptr) return;
    GUIShopGiftItem* item = GiftItem(shop);
    if (item == nullptr) {
        context.out << "No gifts\n";
        return;
    }
    ProfileStoreGift& gift = *item->Profile();
    // The layer over a popup does not offer its gift: the gift's presentation would replace it.
    if (!Shown(item)) {
        const std::string under = PlayShopItems::PopupUnder();
        context.out << "Gift " << gift.Identifier() << ": not offered " << (under.empty() ? "here" : "over " + under) << "\n";
        return;
    }
    GUIButton* button = item->buttonAd.get();
    if (button != nullptr && Covered(button, context)) return;
    if (button == nullptr || !button->Interact()) {
        if (button != nullptr) PlayInterface::Press(button);
        if (!gift.IsReached())
            context.out << "Gift " << gift.Identifier() << ": "
                        << (gift.IsWaiting() ? "waits " + Seconds(gift.Timer().Left()) : std::string("never ready")) << "\n";
        else
            context.out << "Gift " << gift.Identifier() << ": no rewarded advertisement\n";
        return;
    }
    // An ad not watched to its end completes no item: once the flow is done with it and the
    // alert it raised has been told (a frame on), that is the answer.
    GUIProfileLayer::Callback answered;
    bool unrewarded = false;
    int32_t framesAfter = 0;
    const Vantor::EventHandle ended = AdvertisementManager::IReward::OnAdvertisement().Add(
        [&unrewarded](AdvertisementManager*, const AdvertisementConst::TypesInfo&, const std::string&, bool rewarded) {
            unrewarded = !rewarded;
        });
    Context confirming{context.out, context.frames, [&](const std::function<bool()>& done) {
                           context.until([&] {
                               GUIProfileLayer* flow = GUIProfileLayer::Instance();
                               if (unrewarded && answered && (flow == nullptr || !flow->IsRewardShowing()) && ++framesAfter > 2)
                                   answered(false);
                               if (!done()) PlayLobby::Confirm();
                               return done();
                           });
                       }};
    Vantor::EventHandle answer;
    Grant("Gift " + gift.Identifier(), confirming, [&](GUIProfileLayer::Callback done) {
        answered = done;
        answer = AbstractStoreItem::OnComplete.Add([&gift, done](AbstractStoreItem* completed, CostValue) {
            if (completed == &gift) done(true);
        });
        if (!PlayInterface::Press(button)) done(false);
    });
    AbstractStoreItem::OnComplete.Remove(answer);
    AdvertisementManager::IReward::OnAdvertisement().Remove(ended);
}

// Presses Buy of the conversion item of that identifier.
void Convert(const Args& args, Context& context) {
    if (args.size() != 2) {
        context.out << "convert needs a conversion id\n";
        return;
    }
    if (!Store(context)) return;
    GUIBehaviour* shop = OpenShop(context);
    if (shop == nullptr) return;
    GUIShopConversionItem* item = nullptr;
    if (PlayShopItems* extras = Extras(shop))
        for (const auto& held : extras->conversions)
            if (GUIShopConversionItem* at = held.get(); at != nullptr && at->Profile() != nullptr && at->Identifier() == args[1]) item = at;
    if (item == nullptr) {
        context.out << "Unknown conversion <" << args[1] << ">\n";
        return;
    }
    ProfileStoreConversion& conversion = *item->Profile();
    GUIButton* button = item->buttonBuy.get();
    if (button != nullptr && Covered(button, context)) return;
    if (button == nullptr || !button->Interact()) {
        if (button != nullptr) PlayInterface::Press(button);
        context.out << "Conversion " << args[1] << ": needs " << Text(conversion.Cost()) << "\n";
        return;
    }
    Vantor::EventHandle answer;
    Grant("Conversion " + args[1], context, [&](GUIProfileLayer::Callback done) {
        answer = AbstractStoreItem::OnComplete.Add([&conversion, done](AbstractStoreItem* completed, CostValue) {
            if (completed == &conversion) done(true);
        });
        if (!PlayInterface::Press(button)) done(false);
    });
    AbstractStoreItem::OnComplete.Remove(answer);
}

// `shop snap KEY`: the shop tab's list brings the coins, tickets or a bundle type into view.
void Snap(const std::string& key, Context& context) {
    GUIScreenShop* tab = ShopTab();
    GUISnapScroll* scroll = tab != nullptr ? tab->sceneObject()->GetComponentInChildren<GUISnapScroll>(true) : nullptr;
    if (scroll == nullptr) {
        context.out << "The shop tab is not open: tab shop\n";
        return;
    }
    MoneyType money = MoneyType::None;
    BundleType bundle = BundleType::None;
    bool found = false;
    // An item found but hidden (a bundle not on sale) is not snapped to: the list stays.
    const auto hidden = [&key, &context](const GUISnapScrollItem<MoneyType>* coins, const GUISnapScrollItem<BundleType>* offer) {
        const auto* item = coins != nullptr ? static_cast<const Vantor::Component*>(coins) : offer;
        const auto* row = dynamic_cast<const GUIScrollBundleItem*>(offer);
        const bool shown = item != nullptr && Shown(item) && (row == nullptr || Shown(row->offerBundle.get()));
        if (item == nullptr || shown) return false;
        context.out << key << " is not shown in the shop\n";
        return true;
    };
    if (EnumUtils::TryParse(key, money) && money != MoneyType::None) {
        GUISnapScrollItem<MoneyType>* item = nullptr;
        if (scroll->TryFindItem(money, item) && hidden(item, nullptr)) return;
        found = scroll->Snap(money);
    } else if (EnumUtils::TryParse(key, bundle) && bundle != BundleType::None) {
        GUISnapScrollItem<BundleType>* item = nullptr;
        if (scroll->TryFindItem(bundle, item) && hidden(nullptr, item)) return;
        found = scroll->Snap(bundle);
    } else {
        context.out << "shop snap needs Coins, Tickets or a bundle type\n";
        return;
    }
    PlayInterface::Settle(context.frames);
    if (found) context.out << "Shop snapped to " << key << ": list at " << Fixed(scroll->NormalizedPosition()) << "\n";
    else context.out << GUISnapScroll::Missing(money != MoneyType::None ? "MoneyType" : "BundleType", key) << "\n";
}

// Presses Restore of the settings popup, opened by its button when it is not open: a good
// restore closes the popup, a failed one leaves it open.
void Restore(const Args&, Context& context) {
    if (!Store(context)) return;
    PlayStoreManager* fake = Fake();
    if (fake == nullptr) {
        context.out << "Restore: no platform store\n";
        return;
    }
    std::string covered;
    GUIPopupSettings* popup = PlayInterface::Settings(context.frames, &covered);
    if (!covered.empty()) {
        context.out << "ButtonSettings is covered by " << covered << "\n";
        return;
    }
    GUIButton* button = popup != nullptr ? popup->restorePurchasesButton.get() : nullptr;
    if (button != nullptr && Covered(button, context)) return;
    int32_t granted = 0;
    const auto handle = AbstractStoreItem::OnComplete.Add([&granted](AbstractStoreItem*, CostValue) { ++granted; });
    const int32_t asked = fake->restoreAnswers;
    const bool pressed = PlayInterface::Press(button);
    if (pressed) {
        context.until([fake, asked] { return fake->restoreAnswers > asked; });
        PlayInterface::Settle(context.frames);
    }
    AbstractStoreItem::OnComplete.Remove(handle);
    if (!pressed) {
        context.out << "Restore: no settings popup to press it on\n";
        return;
    }
    const bool result = fake->restoreAnswers > asked && fake->restoreResult;
    context.out << "Restore: " << (result ? "done" : "failed") << ", " << granted << " restored\n";
    if (granted > 0) Save(context);
}

std::string Words(GUIText* text) {
    return Vantor::Object::IsAlive(text) && Shown(text) ? PlayInterface::Plain(text->Text()) : std::string();
}

std::string State(const GUIButton* button) {
    if (!Shown(button)) return "hidden";
    return button->Interact() ? "ready" : "refused";
}

}  // namespace

void PlayShop::DrawOffer(const GUIShopOfferItem& item, std::ostream& out) {
    const ProfileStoreOffer* offer = item.Profile();
    if (offer == nullptr) return;
    out << "  " << offer->Identifier() << "  " << Text(offer->ProductValue());
    if (const std::string price = Words(item.textCost.get()); !price.empty()) out << "  " << price;
    if (const auto* bundle = dynamic_cast<const GUIShopOfferBundle*>(&item)) {
        if (const std::string before = Words(bundle->priceBeforeDiscount.get()); !before.empty()) out << ", was " << before;
        if (const std::string boost = Words(bundle->textBoostTime.get()); !boost.empty()) {
            out << "  boost " << boost;
            if (Shown(bundle->carBoostIcon.get())) out << " (speed)";
            if (Shown(bundle->noAdsTimeIcon.get())) out << " (no ads)";
        }
    }
    out << "  Buy " << State(item.buttonBuy.get()) << "\n";
}

namespace {

void DrawShop(GUIBehaviour* shop, std::ostream& out) {
    for (GUIShopOfferItem* item : OfferItems(shop))
        if (item != nullptr && Shown(item)) PlayShop::DrawOffer(*item, out);
    PlayShopItems* extras = Extras(shop);
    if (extras == nullptr) return;
    for (const auto& held : extras->gifts)
        if (const GUIShopGiftItem* item = held.get(); item != nullptr && item->Profile() != nullptr && Shown(item)) {
            out << "  gift " << item->Identifier() << "  " << Text(item->Profile()->ProductValue());
            if (Shown(item->rectReach.get())) out << "  ready" << (Shown(item->rootAvailableVideo.get()) ? "" : ", no ad loaded");
            else if (const std::string timer = Words(item->textTimer.get()); !timer.empty()) out << "  in " << timer;
            out << "  Claim " << State(item->buttonAd.get()) << "\n";
        }
    for (const auto& held : extras->conversions)
        if (const GUIShopConversionItem* item = held.get(); item != nullptr && item->Profile() != nullptr && Shown(item))
            out << "  convert " << item->Identifier() << "  " << Words(item->textCost.get()) << " for "
                << Text(item->Profile()->ProductValue()) << "  Buy " << State(item->buttonBuy.get()) << "\n";
}

}  // namespace

void PlayShop::Draw(std::ostream& out) {
    if (GUIShopLayer* layer = OpenLayer()) {
        out << "Shop layer  (press ButtonClose to close)\n  Balances";
        for (const auto& widget : layer->balanceGuiItems)
            if (const ::GUIMoney* money = widget.get(); money != nullptr && money->text.get() != nullptr)
                out << "  " << (money->Type() ? money->Type()->Type() : std::string()) << " " << Words(money->text.get());
        out << "\n";
        DrawShop(layer, out);
    }
    if (GUIScreenShop* tab = ShopTab()) {
        out << "Shop\n";
        DrawShop(tab, out);
    }
}

void PlayShop::Register() {
    Platform() = std::make_unique<Vantor::PlatformStoreFake>();
    StoreManagerFake::store = Platform().get();
    Scenes::AddManagers([](Vantor::Transform* managers) {
        Vantor::SceneObject::Create("StoreManager", managers)->AddComponent<PlayStoreManager>();
    });
    PlayVerbs::Add("shop", "shop [snap KEY]", Shop);
    PlayVerbs::Add("buy", "buy ID", Buy);
    PlayVerbs::Add("gift", "gift", Gift);
    PlayVerbs::Add("convert", "convert ID", Convert);
    PlayVerbs::Add("restore", "restore", PlayVerbs::Bare("restore", Restore));
}

}  // namespace Trevalo
