/*
 * Drives a fake platform store through the same steps a real one would need. A resolved connect
 * starts `Initialize`, which waits for catalog and connection, loads the product list and then
 * sets `loaded`. From then on `GetBuy` can build products, and `TryBuy` depends on it. Buying and
 * restoring are answered through callbacks that may come after the manager is gone, so they hold a
 * `Ref` and test it before touching the manager. Successful answers become purchase events first
 * and callback results second.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Store/StoreItemProductFake.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Services/Store/PlatformStoreFake.h"

namespace Quorvik::Engine {

// The platform side over the fake store, as a bridge would be: initialises once prepared and
// connected, buys and restores only while connected.
class StoreManagerFake : public StoreManager {
public:
    // Shared by all managers of this type and not owned here. While it is null, buying answers
    // false, restoring falls back to the book and initialisation ends without raising either
    // event.
    static inline Vantor::PlatformStoreFake* store = nullptr;

    using StoreManager::AwakeManager;
    using StoreManager::DestroyManager;
    using StoreManager::Dev_OnDebug;

    bool ConnectStore(bool connect) override {
        // The base goes first because it sets the flag that `Initialize` waits for and decides
        // whether a catalog is present.
        const bool resolve = StoreManager::ConnectStore(connect);
        if (resolve) {
            StartCoroutine(Initialize());
        } else if (!connect) {
            // A disconnect ends an initialisation still under way and closes `GetBuy` through
            // `loaded`. The product list itself stays until the next load replaces it.
            StopAllCoroutines();
            loaded = false;
        }
        return resolve;
    }

    bool GetBuy(const IStoreItemCatalog& item, std::shared_ptr<StoreItemProduct>& product) override {
        product = nullptr;
        Vantor::PlatformStoreFake::Product listed;
        // On failure `product` stays null. Both conditions matter: the list may be filled while
        // `loaded` is still false.
        if (!loaded || !Find(item.ProductIdentifier(), listed)) return false;
        product = std::make_shared<StoreItemProductFake>(listed, item.ProductType(), store);
        return true;
    }

    void TryBuy(const IStoreItemCatalog& item, Callback callback) override {
        std::shared_ptr<StoreItemProduct> product;
        // The order carries the null check: `product` is dereferenced only after `GetBuy` has
        // returned true and filled it.
        if (!IsConnect() || !store || !GetBuy(item, product) || !product->IsAvailable()) {
            if (callback) callback(false);
            return;
        }
        // Everything the answer needs is copied now, since `item` is a reference and may no longer
        // be valid when the store replies.
        const std::string id = item.ProductIdentifier();
        const StoreProductType type = item.ProductType();
        const std::string code = item.CurrencyCode();
        const float price = item.CurrencyPrice();
        const std::string isoCode = product->CurrencyIsoCode();
        const double isoPrice = product->CurrencyIsoPrice();
        Vantor::Ref<StoreManagerFake> self(this);
        store->Buy(id, [=](const Vantor::PlatformStoreFake::BuyAnswer& answer) {
            using Kind = Vantor::PlatformStoreFake::BuyKind;
            StoreManagerFake* live = self.get();
            if (answer.kind == Kind::Completed && live) {
                const auto& receipt = answer.receipt;
                // `Delivered` gives the receipt an identifier when the store sent none, so the
                // purchase can still be filed in the book.
                StoreItemPurchase purchase = StoreItemProduct::Purchase(
                    StorePurchaseType::User, id, type, isoCode, isoPrice, code, price, id,
                    StorePurchaseReceipt::Delivered(receipt.store, receipt.transactionId, receipt.payload));
                live->FireOnPurchaseComplete(purchase);
                // Reports true after the subscribers have run. If the manager is gone, a completed
                // purchase raises no event and the callback gets false at the end.
                if (callback) callback(true);
                return;
            }
            if (answer.kind == Kind::Failed && live)
                live->FireOnPurchaseFailure(StorePurchaseFailure::Failure(answer.reason, StorePurchaseType::User, id));
            // Cancelled and pending purchases raise nothing.
            if (callback) callback(false);
        });
    }

    void RestoreBuy(Callback callback) override {
        if (!IsConnect() || !store) {
            StoreManager::RestoreBuy(std::move(callback));
            return;
        }
        Vantor::Ref<StoreManagerFake> self(this);
        store->Restore([self, callback](bool ok, const std::vector<Vantor::PlatformStoreFake::Restored>& restored) {
            StoreManagerFake* live = self.get();
            if (!live) {
                if (callback) callback(false);
                return;
            }
            for (const auto& each : restored) {
                StoreCatalog::Item item;
                // Purchases of products that the current catalog does not list are passed over;
                // the catalog entry supplies the type and price of the event.
                if (!live->Catalog() || !live->Catalog()->TryItem(each.productId, item)) continue;
                Vantor::PlatformStoreFake::Product listed;
                live->Find(each.productId, listed);
                live->FireOnPurchaseComplete(StoreItemProduct::Purchase(
                    StorePurchaseType::Restore, each.productId, item->ProductType(), listed.isoCode, listed.isoPrice,
                    item->CurrencyCode(), item->CurrencyPrice(), each.productId,
                    StorePurchaseReceipt::Delivered(each.receipt.store, each.receipt.transactionId, each.receipt.payload)));
            }
            // Runs after the store's own list and even when `ok` is false, so the book is replayed
            // in either case. The callback gets true only if both succeeded: a good answer with no
            // catalog set gives false.
            const bool prefs = live->RestorePrefs();
            if (callback) callback(ok && prefs);
        });
    }

    // True from a successful load until a disconnect; `GetBuy` refuses while it is false.
    bool loaded = false;
    std::string failure;

private:
    bool Find(const std::string& id, Vantor::PlatformStoreFake::Product& product) const {
        for (const auto& each : products)
            if (each.id == id) {
                product = each;
                return true;
            }
        return false;
    }

    Vantor::Routine Initialize() {
        co_await WaitStorePrepare();
        co_await WaitStoreConnect();
        if (!store) co_return;
        bool answered = false;
        bool ok = false;
        // The store's callback writes to locals of this coroutine by reference. If the coroutine
        // ends before the answer, `Guard` clears this shared flag, and a late answer returns
        // before touching variables that no longer exist.
        auto alive = std::make_shared<bool>(true);
        store->Load([&, alive](bool done, const std::vector<Vantor::PlatformStoreFake::Product>& listed) {
            if (!*alive) return;
            answered = true;
            ok = done;
            products = listed;
        });
        struct Guard {
            std::shared_ptr<bool> alive;
            ~Guard() { *alive = false; }
        } guard{alive};
        while (!answered) co_await Vantor::NextFrame{};
        if (!ok) {
            FireOnInitializeFailure("products did not load");
            co_return;
        }
        // Set before the event is raised, so a subscriber can already get products and buy from
        // its handler.
        loaded = true;
        FireOnInitializeComplete();
    }

    std::vector<Vantor::PlatformStoreFake::Product> products;
};

}  // namespace Quorvik::Engine
