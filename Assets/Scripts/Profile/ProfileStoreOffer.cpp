/*
 * Connects a shop row to the platform store and to the player's bank. Questions about price and
 * availability go from the root to the external store and on to its product, and they fall back to
 * an empty text, 0 or false when a link is absent. A purchase has two halves: InitiatePurchase
 * hands the row to the store, and ProcessPurchaseReward later turns the row's type and value into
 * money. Starting a purchase grants nothing by itself.
 */
#include "Assets/Scripts/Profile/ProfileStoreOffer.h"

#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;

// The row must not be null, since the methods here read through the pointer directly.
ProfileStoreOffer::ProfileStoreOffer(std::shared_ptr<StoreSettings::StoreOffer> row) : offer(std::move(row)) {}

std::string ProfileStoreOffer::CurrencyIsoCode() const {
    std::shared_ptr<StoreItemProduct> product;
    return TryStoreItem(product) && product ? product->CurrencyIsoCode() : std::string();
}

// A result of 0.0 means the store gave no product, so it must not be shown as a price.
double ProfileStoreOffer::CurrencyIsoPrice() const {
    std::shared_ptr<StoreItemProduct> product;
    return TryStoreItem(product) && product ? product->CurrencyIsoPrice() : 0.0;
}

// Text that names no MoneyType becomes None, whatever the failed parse left in the local. With
// itemType "Tickets" and itemValue "50" the offer grants 50 tickets; with itemValue "abc" the
// amount is 0.
MoneyType ProfileStoreOffer::ResourceType() const {
    MoneyType type = MoneyType::None;
    return EnumUtils::TryParse(offer->itemType, type) ? type : MoneyType::None;
}

int32_t ProfileStoreOffer::ResourceValue() const {
    int32_t value = 0;
    return StringExtension::ExtTryToInt(offer->itemValue, value) ? value : 0;
}

CostValue ProfileStoreOffer::ProductValue() const {
    return CostValue::New({MoneyValue::New(ResourceType(), ResourceValue())});
}

// The out pointer is cleared first, so a failed call leaves null and not the caller's earlier
// value. A success that delivers null counts as a failure.
bool ProfileStoreOffer::TryExternal(IProfileExternalStore*& external) const {
    external = nullptr;
    auto* root = Root();
    return root && root->TryExternal(external) && external;
}

// The result is the store's own answer and does not prove that product is set, which is why the
// callers here test the pointer as well.
bool ProfileStoreOffer::TryStoreItem(std::shared_ptr<StoreItemProduct>& product) const {
    product = nullptr;
    IProfileExternalStore* external = nullptr;
    return TryExternal(external) && external->AvailablePurchase(*offer, product);
}

bool ProfileStoreOffer::IsAvailable() const {
    std::shared_ptr<StoreItemProduct> product;
    return TryStoreItem(product) && product && product->IsAvailable();
}

void ProfileStoreOffer::InitiatePurchase(Callback callback) {
    IProfileExternalStore* external = nullptr;
    // A refused purchase answers through the callback before this method returns, so the caller
    // must be ready for an immediate false.
    if (!IsAvailable() || !TryExternal(external)) {
        if (callback) callback(false);
        return;
    }
    external->InitiatePurchase(*offer, std::move(callback));
}

bool ProfileStoreOffer::ProcessPurchaseReward(bool complete, bool unique, CostValue& value) {
    auto* bank = Section<ProfileBank>();
    // For a plain offer a repeated receipt is refused here, before value is touched, so the same
    // purchase cannot pay twice.
    if (!complete || !unique || !bank) return false;
    value = ProductValue();
    // A paid offer that grants nothing is a broken row, not a sale: the receipt stays unconfirmed.
    if (value.IsEmpty()) {
        if (auto* log = Dev::Log()) log->Error("Purchase Offer", "<" + offer->productId + "> grants nothing");
        value = CostValue::None;
        return false;
    }
    if (auto* log = Dev::Log()) log->Message("Purchase Offer", "<" + value.Format(false) + ">");
    // The last argument is false while purchases are being restored and true for a new sale.
    bank->Reward(value, "shop_purchase", !IsRestore());
    return true;
}

void ProfileStoreOffer::DebugProcessPurchaseReward(bool complete) {
    if (complete) ProcessPurchase(true, true, nullptr);
}
