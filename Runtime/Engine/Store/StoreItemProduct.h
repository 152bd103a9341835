#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Store/StoreItemPurchase.h"

namespace Quorvik::Engine {

// The platform side's view of one catalog product. The base knows nothing of a store: it
// exists nowhere and sells nothing; ownership comes from the book.
class StoreItemProduct {
public:
    // (unique: the mark is not set, writes the mark).
    using Mark = std::pair<bool, std::function<void(bool)>>;

    virtual ~StoreItemProduct() = default;

    virtual std::string ToString() const;
    virtual bool IsExists() const { return false; }
    virtual bool IsAvailable() const { return false; }
    virtual StoreProductType ProductType() const { return StoreProductType::Consumable; }
    // A non-consumable or subscription whose goods some transaction in the book granted.
    virtual bool ProductActive() const;
    virtual std::string ProductIdentifier() const { return {}; }
    virtual std::string CurrencyIsoCode() const { return {}; }
    virtual double CurrencyIsoPrice() const { return 0.0; }
    virtual std::string StorePrice() const { return {}; }
    virtual std::string StoreTitle() const { return {}; }
    virtual std::string StoreDescription() const { return {}; }
    virtual std::vector<std::string> TransactionsStore() const { return {}; }
    virtual std::vector<std::string> TransactionsPrefs() const;
    virtual Mark PrefsReceipts(const std::string& transactionId) const;
    virtual Mark PrefsCheques(const std::string& transactionId) const;

    // Builds the record and marks its receipt in the book at once, whatever follows.
    static StoreItemPurchase Purchase(StorePurchaseType purchaseType, std::string productIdentifier,
                                      StoreProductType productType, std::string currencyIsoCode, double currencyIsoPrice,
                                      std::string currencyCode, float currencyPrice, std::string storeIdentifier,
                                      StorePurchaseReceipt storeReceipt);

protected:
    static bool PrefsReceiptUnique(const std::string& productId, const std::string& transactionId);
    static void PrefsReceiptRelease(const std::string& productId, const std::string& transactionId, bool value);
    static bool PrefsChequesUnique(const std::string& productId, const std::string& transactionId);
    static void PrefsChequesRelease(const std::string& productId, const std::string& transactionId, bool value);
    static bool PrefsReceiptUnique(const std::string& productId);
};

}  // namespace Quorvik::Engine
