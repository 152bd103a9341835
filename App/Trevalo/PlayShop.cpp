#include "App/Trevalo/PlayShop.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreConversion.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferCoins.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferTickets.h"
#include "Assets/Scripts/Profile/StoreSettings.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/NetworkManager.h"
#include "Runtime/Engine/Store/StoreManagerFake.h"
#include "Vantor/Core/SceneObject.h"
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

void Shop(const Args&, Context& context) {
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

void Buy(const Args& args, Context& context) {
    if (args.size() != 2) {
        context.out << "buy needs a product id\n";
        return;
    }
    ProfileStore* store = Store(context);
    if (!store) return;
    ProfileStoreOffer* offer = nullptr;
    const std::string& id = args[1];
    if (!store->TryOffer(id, offer)) {
        // Asked of the store all the same: it refuses, and the waiting ends.
        StoreSettings::StoreOffer unknown;
        unknown.productId = id;
        Grant("Purchase " + id, context, [&unknown](GUIProfileLayer::Callback done) {
            Layer()->InitiatePurchase(unknown, std::move(done));
        });
        context.out << "Waiting: " << (Layer()->IsWaiting() ? "yes" : "no") << "\n";
        return;
    }
    if (!offer->IsActive()) {
        context.out << "Purchase " << id << ": already bought\n";
        return;
    }
    Grant("Purchase " + id, context, [offer](GUIProfileLayer::Callback done) { offer->InitiatePurchase(std::move(done)); });
}

void Gift(const Args&, Context& context) {
    ProfileStore* store = Store(context);
    if (!store) return;
    if (store->Gifts().empty()) {
        context.out << "No gifts\n";
        return;
    }
    ProfileStoreGift& gift = *store->Gifts().front();
    if (!gift.IsReached()) {
        context.out << "Gift " << gift.Identifier() << ": "
                    << (gift.IsWaiting() ? "waits " + Seconds(gift.Timer().Left()) : std::string("never ready")) << "\n";
        return;
    }
    if (!Layer()->AvailableStoreGift(gift)) {
        context.out << "Gift " << gift.Identifier() << ": no rewarded advertisement\n";
        return;
    }
    // The bank layer presents the gift: the player confirms its reward cards.
    Context confirming{context.out, context.frames, [&context](const std::function<bool()>& done) {
                           context.until([&done] {
                               if (!done()) PlayLobby::Confirm();
                               return done();
                           });
                       }};
    Grant("Gift " + gift.Identifier(), confirming,
          [&gift](GUIProfileLayer::Callback done) { Layer()->InitiateStoreGift(gift, std::move(done)); });
}

void Convert(const Args& args, Context& context) {
    if (args.size() != 2) {
        context.out << "convert needs a conversion id\n";
        return;
    }
    ProfileStore* store = Store(context);
    ProfileStoreConversion* conversion = nullptr;
    if (!store) return;
    if (!store->TryConversion(args[1], conversion)) {
        context.out << "Unknown conversion <" << args[1] << ">\n";
        return;
    }
    if (!Layer()->AvailableStoreConversion(*conversion)) {
        context.out << "Conversion " << args[1] << ": needs " << Text(conversion->Cost()) << "\n";
        return;
    }
    Grant("Conversion " + args[1], context, [conversion](GUIProfileLayer::Callback done) {
        Layer()->InitiateStoreConversion(*conversion, std::move(done));
    });
}

// The settings popup as the player opens it: the one on screen, else shown in the lobby's form
// over the lobby and in the level's form elsewhere.
GUIPopupSettings* Settings(Context& context) {
    GUIPopupSettings* popup = nullptr;
    if (GUIPopup::Active(popup) && popup->IsOpen()) return popup;
    const bool lobby = PlayLobby::Shown();
    GUIPopup::Show<GUIPopupSettings>([lobby](GUIPopupSettings* shown) {
        if (shown == nullptr) return;
        if (lobby) shown->Lobby();
        else shown->Game();
    });
    PlayInterface::Settle(context.frames);
    return GUIPopup::Active(popup) && popup->IsOpen() ? popup : nullptr;
}

// Presses Restore of the settings popup: a good restore closes the popup, a failed one leaves
// it open.
void Restore(const Args&, Context& context) {
    if (!Store(context)) return;
    PlayStoreManager* fake = Fake();
    if (fake == nullptr) {
        context.out << "Restore: no platform store\n";
        return;
    }
    GUIPopupSettings* popup = Settings(context);
    GUIButton* button = popup != nullptr ? popup->restorePurchasesButton.get() : nullptr;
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

}  // namespace

void PlayShop::Register() {
    Platform() = std::make_unique<Vantor::PlatformStoreFake>();
    StoreManagerFake::store = Platform().get();
    Scenes::AddManagers([](Vantor::Transform* managers) {
        Vantor::SceneObject::Create("StoreManager", managers)->AddComponent<PlayStoreManager>();
    });
    PlayVerbs::Add("shop", "shop", Shop);
    PlayVerbs::Add("buy", "buy ID", Buy);
    PlayVerbs::Add("gift", "gift", Gift);
    PlayVerbs::Add("convert", "convert ID", Convert);
    PlayVerbs::Add("restore", "restore", Restore);
}

}  // namespace Trevalo
