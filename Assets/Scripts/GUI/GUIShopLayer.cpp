/*
 * Runs the shop as a layer that shows balances and offers and closes itself after a purchase.
 * ShowLayer subscribes to purchases, bank changes and the close button, then fills the content;
 * HideLayer undoes this and stops the pending close. A completed store item starts a delayed
 * close, and the closePending flag keeps further completions from starting another.
 */
#include "Assets/Scripts/GUI/GUIShopLayer.h"

#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Profile/IProfileBank.h"

using namespace Quorvik::Engine;

GUIShopLayer::GUIShopLayer(const GUIShopLayer& other)
    : GUILayerAnimation(other),
      claimEffectDelay(other.claimEffectDelay),
      buttonClose(other.buttonClose),
      guiOfferCoins(other.guiOfferCoins),
      guiOfferTickets(other.guiOfferTickets),
      guiOfferBundles(other.guiOfferBundles),
      balanceGuiItems(other.balanceGuiItems),
      itemEffects(other.itemEffects) {}

GUIShopLayer::~GUIShopLayer() { Unsubscribe(); }

void GUIShopLayer::OnLifecycleDestroy() {
    Unsubscribe();
    StopAllCoroutines();
    GUILayerAnimation::OnLifecycleDestroy();
}

// The output is set to zero of the requested currency first, so a false result still leaves a
// defined amount. False means no bank, no usable currency, or a currency the bank does not hold.
bool GUIShopLayer::TryValue(const CurrencyValue::Ref& currency, MoneyValue& money) const {
    money = MoneyValue::Zero(currency);
    auto* bank = ::ProfileManager::Segment<ProfileBank>();
    if (bank == nullptr) return false;
    if (currency == nullptr || CurrencyValue::Same(currency, CurrencyValue::None())) {
        if (auto* log = Dev::Log())
            log->Warning("GUIShopLayer", "Bank value type = " + (currency ? currency->Type() : std::string("None")) + " cannot be found");
        return false;
    }
    for (const MoneyValue& held : bank->Value())
        if (CurrencyValue::Same(held.Currency(), currency)) {
            money = held;
            return true;
        }
    return false;
}

void GUIShopLayer::SetupProfileBalance() {
    // Text effects are off while the balances are written, so filling in the opening amounts does
    // not play them as if money had been gained.
    for (const auto& effect : itemEffects)
        if (GUITextEffect* live = effect.get()) live->SetEnabled(false);
    for (const auto& widget : balanceGuiItems) {
        ::GUIMoney* live = widget.get();
        MoneyValue money;
        // A widget whose currency is not found keeps its present text rather than showing zero.
        if (live != nullptr && TryValue(live->Type(), money)) live->UpdateValue(money, true, nullptr);
    }
    for (const auto& effect : itemEffects)
        if (GUITextEffect* live = effect.get()) live->SetEnabled(true);
}

void GUIShopLayer::Setup(ProfileStore* store) {
    // A null store leaves the balances alone but is still passed on, so the offers are set up
    // either way.
    if (store != nullptr) SetupProfileBalance();
    GUIScreenShop::SetupItems(guiOfferCoins, guiOfferTickets, guiOfferBundles, store);
}

Vantor::Routine GUIShopLayer::CloseWithDelay() {
    // Set before the wait, so a second purchase during the delay does not queue a second close.
    closePending = true;
    co_await Vantor::WaitForSeconds{claimEffectDelay};
    closePending = false;
    GUILayer::Hide<GUIShopLayer>();
}

void GUIShopLayer::ShowLayer(Action callback) {
    Vantor::Ref<GUIShopLayer> self(this);
    GUILayerAnimation::ShowLayer([self, callback = std::move(callback)] {
        if (callback) callback();
        if (GUIShopLayer* live = self.get()) live->analytics->SendShopOpenEvent();
    });
    // Clears earlier handlers in case the layer is shown twice in a row. It also ends the
    // analytics subscription, so it must come before the analytics Subscribe below.
    Unsubscribe();
    handleComplete = AbstractStoreItem::OnComplete.Add([self](AbstractStoreItem*, CostValue) {
        GUIShopLayer* live = self.get();
        if (live == nullptr || !live->IsOpen() || live->closePending) return;
        live->StartCoroutine(live->CloseWithDelay());
    });
    if (GUIButton* close = buttonClose.get()) {
        handleClose = close->OnClick.Add([](Vantor::PointerEventData*) { GUILayer::Hide<GUIShopLayer>(); });
        // The subscribed button is remembered separately, so the handler is removed from the right
        // one even if buttonClose is reassigned.
        subscribedClose = buttonClose;
    }
    handleBank = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue before, MoneyValue after) {
        GUIShopLayer* live = self.get();
        if (live == nullptr) return;
        // Only counters of the changed currency move, and they get both the old and the new
        // amount, unlike the opening fill, which sets one value.
        for (const auto& widget : live->balanceGuiItems)
            if (::GUIMoney* money = widget.get(); money != nullptr && CurrencyValue::Same(money->Type(), after.Currency()))
                money->UpdateValue(before, after, false, nullptr);
    });
    analytics->Subscribe(GUIScreenShop::AllItems(guiOfferCoins, guiOfferTickets, guiOfferBundles));
    Setup(::ProfileManager::Segment<ProfileStore>());
}

void GUIShopLayer::HideLayer(Action callback) {
    Unsubscribe();
    analytics->ClearShopOpenEventData();
    StopAllCoroutines();
    // Stopping the coroutine mid-wait skips its own reset; left true, the flag would block
    // automatic closing the next time the shop is shown.
    closePending = false;
    GUILayerAnimation::HideLayer(std::move(callback));
}

void GUIShopLayer::Unsubscribe() {
    AbstractStoreItem::OnComplete.Remove(handleComplete);
    IProfileBank::OnValueChange().Remove(handleBank);
    if (GUIButton* close = subscribedClose.get()) close->OnClick.Remove(handleClose);
    subscribedClose = nullptr;
    handleComplete = handleClose = handleBank = {};
    if (analytics) analytics->Unsubscribe();
}
