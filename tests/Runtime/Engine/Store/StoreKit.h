#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Store/StoreManager.h"
#include "Runtime/Engine/Store/StorePrefs.h"
#include "Vantor/Services/Store/PlatformStoreFake.h"
#include "tests/Runtime/Engine/Launcher/GameSceneKit.h"

namespace StoreTests {

using namespace Quorvik::Engine;

// One offer of the game's shop.
class TestItem : public IStoreItemCatalog {
public:
    TestItem(std::string id, StoreProductType type = StoreProductType::Consumable, std::string code = "coins",
             float price = 0.99f)
        : id(std::move(id)), type(type), code(std::move(code)), price(price) {}
    StoreProductType ProductType() const override { return type; }
    std::string ProductIdentifier() const override { return id; }
    std::string CurrencyCode() const override { return code; }
    float CurrencyPrice() const override { return price; }

    std::string id;
    StoreProductType type;
    std::string code;
    float price;
};

// A store product as the fake store lists it.
class FakeProduct : public StoreItemProduct {
public:
    FakeProduct(Vantor::PlatformStoreFake::Product product, StoreProductType type, const Vantor::PlatformStoreFake* store)
        : product(std::move(product)), type(type), store(store) {}
    bool IsExists() const override { return true; }
    bool IsAvailable() const override { return product.available; }
    StoreProductType ProductType() const override { return type; }
    std::string ProductIdentifier() const override { return product.id; }
    std::string CurrencyIsoCode() const override { return product.isoCode; }
    double CurrencyIsoPrice() const override { return product.isoPrice; }
    std::string StorePrice() const override { return product.price; }
    std::string StoreTitle() const override { return product.title; }
    std::string StoreDescription() const override { return product.description; }
    std::vector<std::string> TransactionsStore() const override {
        return store ? store->Transactions(product.id) : std::vector<std::string>{};
    }

    Vantor::PlatformStoreFake::Product product;
    StoreProductType type;
    const Vantor::PlatformStoreFake* store;
};

// The platform side over the fake store, as a bridge would be: initialises once prepared and
// connected, buys and restores only while connected.
class FakeStoreManager : public StoreManager {
public:
    static inline Vantor::PlatformStoreFake* store = nullptr;

    using StoreManager::AwakeManager;
    using StoreManager::DestroyManager;
    using StoreManager::Dev_OnDebug;

    bool ConnectStore(bool connect) override {
        const bool resolve = StoreManager::ConnectStore(connect);
        if (resolve) {
            StartCoroutine(Initialize());
        } else if (!connect) {
            StopAllCoroutines();
            loaded = false;
        }
        return resolve;
    }

    bool GetBuy(const IStoreItemCatalog& item, std::shared_ptr<StoreItemProduct>& product) override {
        product = nullptr;
        Vantor::PlatformStoreFake::Product listed;
        if (!loaded || !Find(item.ProductIdentifier(), listed)) return false;
        product = std::make_shared<FakeProduct>(listed, item.ProductType(), store);
        return true;
    }

    void TryBuy(const IStoreItemCatalog& item, Callback callback) override {
        std::shared_ptr<StoreItemProduct> product;
        if (!IsConnect() || !store || !GetBuy(item, product) || !product->IsAvailable()) {
            if (callback) callback(false);
            return;
        }
        const std::string id = item.ProductIdentifier();
        const StoreProductType type = item.ProductType();
        const std::string code = item.CurrencyCode();
        const float price = item.CurrencyPrice();
        const std::string isoCode = product->CurrencyIsoCode();
        const double isoPrice = product->CurrencyIsoPrice();
        Vantor::Ref<FakeStoreManager> self(this);
        store->Buy(id, [=](const Vantor::PlatformStoreFake::BuyAnswer& answer) {
            using Kind = Vantor::PlatformStoreFake::BuyKind;
            FakeStoreManager* live = self.get();
            if (answer.kind == Kind::Completed && live) {
                const auto& receipt = answer.receipt;
                StoreItemPurchase purchase = StoreItemProduct::Purchase(
                    StorePurchaseType::User, id, type, isoCode, isoPrice, code, price, id,
                    StorePurchaseReceipt::Delivered(receipt.store, receipt.transactionId, receipt.payload));
                live->FireOnPurchaseComplete(purchase);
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
        Vantor::Ref<FakeStoreManager> self(this);
        store->Restore([self, callback](bool ok, const std::vector<Vantor::PlatformStoreFake::Restored>& restored) {
            FakeStoreManager* live = self.get();
            if (!live) {
                if (callback) callback(false);
                return;
            }
            for (const auto& each : restored) {
                StoreCatalog::Item item;
                if (!live->Catalog() || !live->Catalog()->TryItem(each.productId, item)) continue;
                Vantor::PlatformStoreFake::Product listed;
                live->Find(each.productId, listed);
                live->FireOnPurchaseComplete(StoreItemProduct::Purchase(
                    StorePurchaseType::Restore, each.productId, item->ProductType(), listed.isoCode, listed.isoPrice,
                    item->CurrencyCode(), item->CurrencyPrice(), each.productId,
                    StorePurchaseReceipt::Delivered(each.receipt.store, each.receipt.transactionId, each.receipt.payload)));
            }
            const bool prefs = live->RestorePrefs();
            if (callback) callback(ok && prefs);
        });
    }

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
        loaded = true;
        FireOnInitializeComplete();
    }

    std::vector<Vantor::PlatformStoreFake::Product> products;
};

// A catalog of the given items.
inline std::shared_ptr<StoreCatalog> Catalog(const std::vector<std::shared_ptr<TestItem>>& items) {
    return StoreCatalog::Load<TestItem>(items);
}

inline std::string Book() { return Vantor::Prefs::GetString(StorePrefs::BookKey); }

}  // namespace StoreTests
