#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileStoreOffer;

// A platform offer of the shop: its contents, its price in the store's currency and the buy
// button that starts the purchase on the offer itself. A refused buy reports a failed purchase.
class GUIShopOfferItem : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> textCost;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBuy;
    Vantor::Ref<Vantor::RectTransform> rootAvailableStore;
    Vantor::Ref<Vantor::RectTransform> rootUnavailableStore;
    std::vector<Vantor::Ref<::GUIMoney>> textMoney;

    // (offer, success), once the store answered the buy or a refused buy.
    Vantor::Event<ProfileStoreOffer*, bool> PurchaseCompleted;

    GUIShopOfferItem() = default;
    // A copy keeps the scene data; its offer and subscriptions start over.
    GUIShopOfferItem(const GUIShopOfferItem& other);
    ~GUIShopOfferItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopOfferItem>(*this); }

    virtual void Setup(const std::shared_ptr<ProfileStoreOffer>& offer);
    ProfileStoreOffer* Profile() const { return profile.get(); }
    // Whether the last setup found the offer purchasable.
    bool CanBuy() const { return canBuy; }

    void ButtonBuy_OnClick();
    void ButtonBuy_NonClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;

    std::shared_ptr<ProfileStoreOffer> profile;

private:
    void Unsubscribe();

    bool canBuy = false;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick, handleNonClick, handleInitialize;
};
