/*
 * Declares the common base of the offers sold for real money. The row is shared and read in place,
 * while prices in the buyer's currency come from the store at each call. Derived offers change
 * what is granted by overriding ProductValue or ProcessPurchaseReward.
 */
#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Profile/IProfileExternalStore.h"

// An offer sold through the platform store: its row names the product and what it grants.
class ProfileStoreOffer : public AbstractStoreItem {
public:
    explicit ProfileStoreOffer(std::shared_ptr<StoreSettings::StoreOffer> offer);

    std::string Identifier() const { return offer->productId; }
    Quorvik::Engine::StoreProductType ProductType() const { return offer->productType; }
    // The price written in the row, readable without the store; CurrencyIsoPrice asks the store's
    // product instead.
    float CurrencyPrice() const { return offer->currencyPrice; }
    std::string CurrencyIsoCode() const;
    double CurrencyIsoPrice() const;
    MoneyType ResourceType() const;
    int32_t ResourceValue() const;
    CostValue ProductValue() const override;
    // The reference is valid only while something still holds the row.
    const StoreSettings::StoreOffer& Offer() const { return *offer; }

    bool IsAvailable() const;
    bool TryStoreItem(std::shared_ptr<Quorvik::Engine::StoreItemProduct>& product) const;
    bool TryExternal(Quorvik::Engine::IProfileExternalStore*& external) const;
    void InitiatePurchase(Callback callback);
    bool ProcessPurchaseReward(bool complete, bool unique, CostValue& value) override;
    virtual void DebugProcessPurchaseReward(bool complete);

protected:
    std::shared_ptr<StoreSettings::StoreOffer> offer;
};
