/*
 * Shows one store offer and runs its purchase. Setup binds the offer and works out once whether it
 * can be bought; that result drives the button and the two availability roots until the next
 * Setup. While enabled, the item listens to its buy button and to the store's initialization,
 * which repeats Setup for the bound offer. Purchase answers and refused taps both leave through
 * PurchaseCompleted.
 */
#include "Assets/Scripts/GUI/GUIShopOfferItem.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileStoreOffer.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Store/StoreManager.h"

using namespace Quorvik::Engine;

// The subscription handles stay behind on purpose: a copy holding them would remove the source's
// listeners when it is destroyed. Listeners of PurchaseCompleted are not carried over either.
GUIShopOfferItem::GUIShopOfferItem(const GUIShopOfferItem& other)
    : GUIBehaviour(other),
      textCost(other.textCost),
      buttonBuy(other.buttonBuy),
      rootAvailableStore(other.rootAvailableStore),
      rootUnavailableStore(other.rootUnavailableStore),
      textMoney(other.textMoney) {}

GUIShopOfferItem::~GUIShopOfferItem() { Unsubscribe(); }

// A null offer is valid: it clears the price and contents and leaves the item not buyable.
void GUIShopOfferItem::Setup(const std::shared_ptr<ProfileStoreOffer>& offer) {
    profile = offer;
    std::vector<::GUIMoney*> counters;
    for (const auto& money : textMoney) counters.push_back(money.get());
    canBuy = false;
    if (!offer) {
        if (GUIText* text = textCost.get()) text->Text("");
        GUIMoneyExtenstion::SetupValues(counters, CostValue::None, false);
    } else {
        StoreManager* store = nullptr;
        // The order matters: Manager fills the store pointer, and IsConnect may be called only
        // once that succeeded.
        canBuy = offer->IsAvailable() && GameLauncher::Manager(store) && store->IsConnect();
        // Without the product there is no store price to show.
        if (GUIText* text = textCost.get())
            text->Text(offer->IsAvailable() ? FormatUtils::FormatCurrency(offer->CurrencyIsoPrice(), offer->CurrencyIsoCode())
                                            : std::string());
        GUIMoneyExtenstion::SetupValues(counters, offer->ProductValue(), false);
    }
    if (GUIButton* buy = buttonBuy.get()) buy->Interact(canBuy);
    GUIExtensions::GuiSetActive(rootAvailableStore.get(), canBuy);
    GUIExtensions::GuiSetActive(rootUnavailableStore.get(), !canBuy);
}

void GUIShopOfferItem::ButtonBuy_OnClick() {
    // A local share keeps the offer alive through the call even if Setup rebinds the item
    // meanwhile; the callback holds its own.
    std::shared_ptr<ProfileStoreOffer> offer = profile;
    if (!offer) return;
    // The answer may come after the item was pooled away or destroyed: it then touches no view.
    Vantor::Ref<GUIShopOfferItem> self(this);
    offer->InitiatePurchase([self, offer](bool success) {
        // Comparing the offer as well drops a late answer: if A was bought and Setup has since
        // bound B, nothing is raised.
        if (GUIShopOfferItem* live = self.get(); live != nullptr && live->profile == offer)
            live->PurchaseCompleted.Raise(offer.get(), success);
    });
}

void GUIShopOfferItem::ButtonBuy_NonClick() {
    // The failure is raised only with an offer bound, while the message below appears in either
    // case.
    if (std::shared_ptr<ProfileStoreOffer> offer = profile) PurchaseCompleted.Raise(offer.get(), false);
    GUIProfileLayer::MessagePurchaseNotAvailable();
}

void GUIShopOfferItem::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Drops earlier subscriptions first, so enabling twice does not make one tap start two
    // purchases.
    Unsubscribe();
    Vantor::Ref<GUIShopOfferItem> self(this);
    if (GUIButton* buy = buttonBuy.get()) {
        handleClick = buy->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIShopOfferItem* live = self.get()) live->ButtonBuy_OnClick();
        });
        handleNonClick = buy->NonClick.Add([self](Vantor::PointerEventData*) {
            if (GUIShopOfferItem* live = self.get()) live->ButtonBuy_NonClick();
        });
        subscribed = buttonBuy;
    }
    handleInitialize = StoreManager::OnInitializeComplete().Add([self] {
        // Setup is virtual, so a subclass refreshes its own views here as well.
        if (GUIShopOfferItem* live = self.get(); live != nullptr && live->profile) live->Setup(live->profile);
    });
}

void GUIShopOfferItem::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIShopOfferItem::OnLifecycleDestroy() {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDestroy();
}

void GUIShopOfferItem::Unsubscribe() {
    // Uses the button remembered at subscription, because buttonBuy may point elsewhere by now.
    // Clearing it lets the disable, destroy and destructor calls follow one another.
    if (GUIButton* buy = subscribed.get()) {
        buy->OnClick.Remove(handleClick);
        buy->NonClick.Remove(handleNonClick);
    }
    subscribed = nullptr;
    StoreManager::OnInitializeComplete().Remove(handleInitialize);
    handleClick = handleNonClick = handleInitialize = {};
}
