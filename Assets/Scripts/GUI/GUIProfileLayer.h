#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/Profile/IProfileExternalStore.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Events/EventHandle.h"

class ProfileStoreConversion;
class ProfileStoreGift;
class ProfileStoreProposal;

// The flow controller's profile layer, in the least form the store needs until the layer base
// lands: the external store of the profile (platform purchases through the store facade), the
// completion of those purchases into the store section, and the store and bank operations the
// screens call.
class GUIProfileLayer : public Quorvik::Engine::IProfileExternalStore {
public:
    using CostValue = Quorvik::Engine::CostValue;

    GUIProfileLayer();
    ~GUIProfileLayer() override;
    GUIProfileLayer(const GUIProfileLayer&) = delete;
    GUIProfileLayer& operator=(const GUIProfileLayer&) = delete;

    // Registers the layer as the current profile's external store and hands the store facade
    // the profile's catalog, connected; false without a profile.
    bool Attach();

    bool AvailablePurchase(const Quorvik::Engine::IStoreItemCatalog& item,
                           std::shared_ptr<Quorvik::Engine::StoreItemProduct>& product) override;
    void InitiatePurchase(const Quorvik::Engine::IStoreItemCatalog& item, Callback callback) override;
    void StoreManager_OnPurchaseComplete(const Quorvik::Engine::StoreItemPurchase& purchase);
    // The waiting layer is up while a platform purchase runs.
    bool IsWaiting() const { return waiting; }
    // The next return from the background shows no advertisement.
    bool SkipBackgroundAdvertisement() const { return skipBackgroundAdvertisement; }

    bool AvailableStoreGift(const ProfileStoreGift& gift) const;
    void InitiateStoreGift(ProfileStoreGift& gift, Callback callback);
    bool AvailableStoreConversion(const ProfileStoreConversion& conversion) const;
    void InitiateStoreConversion(ProfileStoreConversion& conversion, Callback callback);
    bool InitiateStoreProposal(ProfileStoreProposal& proposal, Callback callback);

    bool BankEnoughBuy(const CostValue& cost, CostValue& missing) const;
    bool BankBuy(const CostValue& cost, const std::string& source, CostValue& missing);
    void BankReward(const CostValue& cost, const std::string& source);
    CostValue BankValue() const;

private:
    void Finish(bool result);

    Callback pending;
    bool waiting = false;
    bool skipBackgroundAdvertisement = false;
    Vantor::EventHandle completeHandle;
    std::weak_ptr<Quorvik::Engine::ProfileUser<>> attached;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
