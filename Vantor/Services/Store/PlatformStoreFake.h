#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

// A scriptable stand-in for a phone's platform store: a product list with localised ISO prices,
// buys that end completed, failed, cancelled or pending after some frames, and a restore list.
// Every answer arrives on a later frame on the main thread. Main thread only.
class PlatformStoreFake {
public:
    struct Product {
        std::string id;
        std::string isoCode = "USD";
        double isoPrice = 0.0;
        std::string price;  // the store's formatted price
        std::string title;
        std::string description;
        bool available = true;
    };
    struct Receipt {
        std::string store = "GooglePlay";
        std::string transactionId;
        std::string payload;
    };
    enum class BuyKind { Completed, Failed, Cancelled, Pending };
    struct BuyAnswer {
        BuyKind kind = BuyKind::Completed;
        Receipt receipt;
        std::string reason;
        int32_t frames = 1;  // frames until the answer (at least 1)

        static BuyAnswer Completed(std::string transactionId, std::string payload = "{}", std::string store = "GooglePlay") {
            return {BuyKind::Completed, {std::move(store), std::move(transactionId), std::move(payload)}, "", 1};
        }
        static BuyAnswer Failed(std::string reason) { return {BuyKind::Failed, {}, std::move(reason), 1}; }
        static BuyAnswer Cancelled() { return {BuyKind::Cancelled, {}, "", 1}; }
        static BuyAnswer Pending() { return {BuyKind::Pending, {}, "", 1}; }
        BuyAnswer After(int32_t n) && {
            frames = n;
            return std::move(*this);
        }
    };
    struct Restored {
        std::string productId;
        Receipt receipt;
    };

    PlatformStoreFake() = default;
    ~PlatformStoreFake();
    PlatformStoreFake(const PlatformStoreFake&) = delete;
    PlatformStoreFake& operator=(const PlatformStoreFake&) = delete;

    // Scripting.
    void AddProduct(Product product);
    // A buy without a queued answer completes with the transaction "fake-<n>".
    void QueueBuy(const std::string& productId, BuyAnswer answer);
    void AddRestore(const std::string& productId, Receipt receipt);
    void SetRestoreFails(bool fails);
    void SetLoadFails(bool fails);

    // The store side.
    // The product list after a frame; false (and no products) when loading is scripted to fail.
    void Load(std::function<void(bool ok, const std::vector<Product>& products)> done);
    bool TryProduct(const std::string& productId, Product& product) const;
    void Buy(const std::string& productId, std::function<void(const BuyAnswer&)> done);
    void Restore(std::function<void(bool ok, const std::vector<Restored>& restored)> done);

    // Completed transactions of a product, in order.
    std::vector<std::string> Transactions(const std::string& productId) const;
    int32_t BuyCount(const std::string& productId) const;

private:
    std::vector<Product> products_;
    std::map<std::string, std::deque<BuyAnswer>> buys_;
    std::map<std::string, std::vector<std::string>> transactions_;
    std::map<std::string, int32_t> buyCounts_;
    std::vector<Restored> restores_;
    bool restoreFails_ = false;
    bool loadFails_ = false;
    int32_t made_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantor
