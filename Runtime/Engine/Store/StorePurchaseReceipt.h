#pragma once

#include <string>

namespace Quorvik::Engine {

// The Google store's payload: the purchase data, its signature and the product.
struct StorePurchasePayloadGoogle {
    std::string purchaseData;
    std::string purchaseSignature;
    std::string purchaseSku;

    static StorePurchasePayloadGoogle Empty() { return {}; }
    // A JSON object's three texts (empty when absent or when the payload is not an object);
    // false, all empty, when the payload does not read.
    static bool TryJson(const std::string& payload, StorePurchasePayloadGoogle& value);
};

// The Apple store's payload: the receipt text itself.
struct StorePurchasePayloadApple {
    std::string purchaseReceipt;

    static StorePurchasePayloadApple Empty() { return {}; }
    static bool TryJson(const std::string& payload, StorePurchasePayloadApple& value) {
        value.purchaseReceipt = payload;
        return true;
    }
};

// A store's proof of one transaction.
struct StorePurchaseReceipt {
    static constexpr const char* StoreGoogle = "GooglePlay";
    static constexpr const char* StoreApple = "AppleAppStore";
    static constexpr const char* PayloadPrefix = "payload-";
    static constexpr const char* UniquePrefix = "unique-";

    std::string store;
    std::string transactionID;
    std::string payload;

    StorePurchaseReceipt() = default;
    StorePurchaseReceipt(std::string store, std::string transactionID, std::string payload)
        : store(std::move(store)), transactionID(std::move(transactionID)), payload(std::move(payload)) {}

    // A receipt a platform side delivers: one without a transaction identifier is filed under
    // "payload-" and the SHA-256 hex of its store name and payload, or under a fresh unique
    // identifier when both are empty (logged), so such a purchase is neither lost nor merged
    // with another one. The book's own entries are replayed under their identifiers instead.
    static StorePurchaseReceipt Delivered(std::string store, std::string transactionID, std::string payload);

    const std::string& TransactionID() const { return transactionID; }
    bool IsStoreGoogle() const { return store == StoreGoogle; }
    bool IsStoreApple() const { return store == StoreApple; }
    bool TryPayloadGoogle(StorePurchasePayloadGoogle& value) const;
    bool TryPayloadApple(StorePurchasePayloadApple& value) const;
    // "store<…>:transactionID<…>:payload<…>".
    std::string ToString() const;
};

}  // namespace Quorvik::Engine
