#include "Runtime/Engine/Store/StoreItemProduct.h"

#include <cstdio>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"
#include "Runtime/Engine/Store/StorePrefs.h"

namespace Quorvik::Engine {

namespace {
std::string Fixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return text;
}
}  // namespace

bool StoreItemProduct::ProductActive() const {
    switch (ProductType()) {
        case StoreProductType::NonConsumable:
        case StoreProductType::Subscription:
            return StorePrefs::Cheques::Has(ProductIdentifier());
        default:
            return false;
    }
}

std::vector<std::string> StoreItemProduct::TransactionsPrefs() const { return StorePrefs::Transactions(ProductIdentifier()); }

StoreItemProduct::Mark StoreItemProduct::PrefsReceipts(const std::string& transactionId) const {
    const std::string product = ProductIdentifier();
    return {PrefsReceiptUnique(product, transactionId),
            [product, transactionId](bool value) { PrefsReceiptRelease(product, transactionId, value); }};
}

StoreItemProduct::Mark StoreItemProduct::PrefsCheques(const std::string& transactionId) const {
    const std::string product = ProductIdentifier();
    return {PrefsChequesUnique(product, transactionId),
            [product, transactionId](bool value) { PrefsChequesRelease(product, transactionId, value); }};
}

bool StoreItemProduct::PrefsReceiptUnique(const std::string& productId, const std::string& transactionId) {
    return !StorePrefs::Receipts::Has(productId, transactionId);
}
void StoreItemProduct::PrefsReceiptRelease(const std::string& productId, const std::string& transactionId, bool value) {
    StorePrefs::Receipts::Set(productId, transactionId, value);
}
bool StoreItemProduct::PrefsChequesUnique(const std::string& productId, const std::string& transactionId) {
    return !StorePrefs::Cheques::Has(productId, transactionId);
}
void StoreItemProduct::PrefsChequesRelease(const std::string& productId, const std::string& transactionId, bool value) {
    StorePrefs::Cheques::Set(productId, transactionId, value);
}
bool StoreItemProduct::PrefsReceiptUnique(const std::string& productId) { return !StorePrefs::Receipts::Has(productId); }

StoreItemPurchase StoreItemProduct::Purchase(StorePurchaseType purchaseType, std::string productIdentifier,
                                             StoreProductType productType, std::string currencyIsoCode,
                                             double currencyIsoPrice, std::string currencyCode, float currencyPrice,
                                             std::string storeIdentifier, StorePurchaseReceipt storeReceipt) {
    const std::string transaction = storeReceipt.TransactionID();
    const bool seen = StorePrefs::Receipts::Has(productIdentifier, transaction);
    StorePrefs::Receipts::Set(productIdentifier, transaction, true);
    const bool granted = StorePrefs::Cheques::Has(productIdentifier, transaction);
    return StoreItemPurchase::Purchase(purchaseType, productIdentifier, productType, std::move(currencyIsoCode),
                                       currencyIsoPrice, std::move(currencyCode), currencyPrice, std::move(storeIdentifier),
                                       std::move(storeReceipt), !seen,
                                       {!granted, [productIdentifier, transaction](bool value) {
                                            // Uncommitted: the grant commits it with the goods it stands for.
                                            StorePrefs::Cheques::Write(productIdentifier, transaction, value);
                                        }});
}

StoreItemPurchase StoreItemPurchase::Purchase(StorePurchaseType purchaseType, std::string productIdentifier,
                                              StoreProductType productType, std::string currencyIsoCode,
                                              double currencyIsoPrice, std::string currencyCode, float currencyPrice,
                                              std::string storeIdentifier, StorePurchaseReceipt storeReceipt,
                                              bool uniqueReceipt, Cheque uniqueCheque) {
    StoreItemPurchase purchase;
    purchase.purchaseType = purchaseType;
    purchase.productIdentifier = std::move(productIdentifier);
    purchase.productType = productType;
    purchase.currencyIsoCode = std::move(currencyIsoCode);
    purchase.currencyIsoPrice = currencyIsoPrice;
    purchase.currencyCode = std::move(currencyCode);
    purchase.currencyPrice = currencyPrice;
    purchase.storeIdentifier = std::move(storeIdentifier);
    purchase.storeReceipt = std::move(storeReceipt);
    purchase.uniqueReceipt = uniqueReceipt;
    purchase.uniqueCheque = std::move(uniqueCheque);
    return purchase;
}

std::string StoreItemProduct::ToString() const {
    auto lease = PoolStackBuilder::Stack();
    std::string& text = lease.Unit();
    text.clear();
    auto line = [&](const std::string& value) { text += "Product Item = " + value + "\n"; };
    line("IsExists<" + StringExtension::ExtToString(IsExists()) + ">");
    line("IsAvailable<" + StringExtension::ExtToString(IsAvailable()) + ">");
    line("ProductType<" + EnumUtils::Name(ProductType()) + ">");
    line("ProductActive<" + StringExtension::ExtToString(ProductActive()) + ">");
    line("ProductIdentifier<" + ProductIdentifier() + ">");
    line("CurrencyIsoCode<" + CurrencyIsoCode() + ">");
    line("CurrencyIsoPrice<" + Fixed2(CurrencyIsoPrice()) + ">");
    line("StorePrice<" + StorePrice() + ">");
    line("StoreTitle<" + StoreTitle() + ">");
    line("StoreDescription<" + StoreDescription() + ">");
    for (const auto& id : TransactionsStore()) line("+TransactionsStore<" + id + ">");
    for (const auto& id : TransactionsPrefs()) line("+TransactionsPrefs<" + id + ">");
    return text;
}

std::string StoreItemPurchase::ToString() const {
    std::string text;
    auto line = [&](const std::string& value) { text += "Purchase Item = " + value + "\n"; };
    line("purchaseType<" + EnumUtils::Name(purchaseType) + ">");
    line("productIdentifier<" + productIdentifier + ">");
    line("productType<" + EnumUtils::Name(productType) + ">");
    line("currencyIsoCode<" + currencyIsoCode + ">");
    line("currencyIsoPrice<" + Fixed2(currencyIsoPrice) + ">");
    line("currencyCode<" + currencyCode + ">");
    line("currencyPrice<" + Fixed2(currencyPrice) + ">");
    line("storeIdentifier<" + storeIdentifier + ">");
    line("storeReceipt<" + storeReceipt.ToString() + ">");
    line("uniqueReceipt<" + StringExtension::ExtToString(uniqueReceipt) + ">");
    line("uniqueCheque<" + StringExtension::ExtToString(uniqueCheque.first) + ">");
    return text;
}

}  // namespace Quorvik::Engine
