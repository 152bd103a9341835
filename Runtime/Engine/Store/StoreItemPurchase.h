#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Runtime/Engine/Store/StoreProductType.h"
#include "Runtime/Engine/Store/StorePurchaseReceipt.h"
#include "Runtime/Engine/Store/StorePurchaseType.h"

namespace Quorvik::Engine {

class StoreItemProduct;

// One completed purchase as OnPurchaseComplete delivers it, with its two grant-once marks.
class StoreItemPurchase {
public:
    // (goods not granted yet, writes the transaction's cheque mark without a commit: the granter
    // commits it with the goods).
    using Cheque = std::pair<bool, std::function<void(bool)>>;

    StorePurchaseType PurchaseType() const { return purchaseType; }
    const std::string& ProductIdentifier() const { return productIdentifier; }
    StoreProductType ProductType() const { return productType; }
    const std::string& CurrencyIsoCode() const { return currencyIsoCode; }
    double CurrencyIsoPrice() const { return currencyIsoPrice; }
    const std::string& CurrencyCode() const { return currencyCode; }
    float CurrencyPrice() const { return currencyPrice; }
    const std::string& StoreIdentifier() const { return storeIdentifier; }
    const StorePurchaseReceipt& StoreReceipt() const { return storeReceipt; }
    bool UniqueReceipt() const { return uniqueReceipt; }
    const Cheque& UniqueCheque() const { return uniqueCheque; }

    // Takes every field in order; StoreItemProduct::Purchase builds the records with it.
    static StoreItemPurchase Purchase(StorePurchaseType purchaseType, std::string productIdentifier,
                                      StoreProductType productType, std::string currencyIsoCode, double currencyIsoPrice,
                                      std::string currencyCode, float currencyPrice, std::string storeIdentifier,
                                      StorePurchaseReceipt storeReceipt, bool uniqueReceipt, Cheque uniqueCheque);

    std::string ToString() const;

private:
    StoreItemPurchase() = default;

    StorePurchaseType purchaseType = StorePurchaseType::Default;
    std::string productIdentifier;
    StoreProductType productType = StoreProductType::Consumable;
    std::string currencyIsoCode;
    double currencyIsoPrice = 0.0;
    std::string currencyCode;
    float currencyPrice = 0.0f;
    std::string storeIdentifier;
    StorePurchaseReceipt storeReceipt;
    bool uniqueReceipt = false;
    Cheque uniqueCheque{false, nullptr};
};

// A failed purchase; the product identifier is never none.
struct StorePurchaseFailure {
    StorePurchaseType purchaseType = StorePurchaseType::Default;
    std::string productIdentifier;
    std::string failureReason;

    static StorePurchaseFailure Failure(std::string failureReason, StorePurchaseType purchaseType,
                                        const char* productIdentifier) {
        return {purchaseType, productIdentifier ? std::string(productIdentifier) : std::string(), std::move(failureReason)};
    }
    static StorePurchaseFailure Failure(std::string failureReason, StorePurchaseType purchaseType,
                                        std::string productIdentifier) {
        return {purchaseType, std::move(productIdentifier), std::move(failureReason)};
    }
    const std::string& ProductIdentifier() const { return productIdentifier; }
};

}  // namespace Quorvik::Engine
