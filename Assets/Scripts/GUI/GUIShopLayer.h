#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/GUI/GUILayerAnimation.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/ShopScreenAnalytics.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUITextEffect.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

class ProfileStore;

// The shop opened over the current screen (a top-up, or a purchase that fell short): the shop's
// offers with the player's balances; it closes itself shortly after a purchase completes.
class GUIShopLayer : public GUILayerAnimation {
public:
    float claimEffectDelay = 1.5f;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonClose;
    GUIScreenShop::Items guiOfferCoins;
    GUIScreenShop::Items guiOfferTickets;
    GUIScreenShop::Bundles guiOfferBundles;
    std::vector<Vantor::Ref<::GUIMoney>> balanceGuiItems;
    std::vector<Vantor::Ref<Quorvik::Engine::GUITextEffect>> itemEffects;

    GUIShopLayer() = default;
    // A copy keeps the scene data; its analytics, subscriptions and routines start over.
    GUIShopLayer(const GUIShopLayer& other);
    ~GUIShopLayer() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIShopLayer>(*this); }

    void PrepareShopOpenEvent(const ShopOpenEventData& data) { analytics->PrepareShopOpenEvent(data); }
    const std::optional<ShopOpenEventData>& OpenEvent() const { return analytics->OpenEventData(); }
    ShopScreenAnalytics& Analytics() { return *analytics; }

    void ShowLayer(Action callback) override;
    void HideLayer(Action callback) override;
    void Setup(ProfileStore* store);
    void SetupProfileBalance();
    // The bank's balance of the currency; false without a bank or for the None currency.
    bool TryValue(const Quorvik::Engine::CurrencyValue::Ref& currency, Quorvik::Engine::MoneyValue& money) const;
    Vantor::Routine CloseWithDelay();
    bool ClosePending() const { return closePending; }

protected:
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();

    std::unique_ptr<ShopScreenAnalytics> analytics = std::make_unique<ShopScreenAnalytics>();
    Vantor::EventHandle handleComplete, handleClose, handleBank;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribedClose;
    bool closePending = false;
};
