/*
 * Reports the shop's opening and its purchases to analytics, both with the open data prepared
 * beforehand. Subscribe hooks into the items' purchase events and keeps a reference and a handle
 * for each; Unsubscribe needs both to unhook. The handlers capture this object, so they must be
 * gone before it is.
 */
#include "Assets/Scripts/GUI/ShopScreenAnalytics.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIShopOfferItem.h"
#include "Assets/Scripts/Profile/ProfileStoreOffer.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

void ShopScreenAnalytics::SendShopOpenEvent() { ::AnalyticsManager::ShopOpen(GetOpenEventData()); }

ShopOpenEventData ShopScreenAnalytics::GetOpenEventData() const {
    if (openEventData) return *openEventData;
    if (auto* log = Quorvik::Engine::Dev::Log())
        log->Error("ShopScreenAnalytics", "openEventData is null. Make sure to call PrepareShopOpenEvent when showing the shop.");
    return ShopOpenEventData(ShopOpenSource::Unknown, ShopOpenTrigger::Unknown);
}

void ShopScreenAnalytics::Subscribe(const std::vector<GUIShopOfferItem*>& items) {
    // Drops the earlier hooks first, so a second call does not report one purchase twice.
    Unsubscribe();
    for (GUIShopOfferItem* item : items) {
        if (item == nullptr) continue;
        auto handle = item->PurchaseCompleted.Add([this](ProfileStoreOffer* offer, bool success) { PurchaseCompleted(offer, success); });
        offerItems.emplace_back(Vantor::Ref<GUIShopOfferItem>(item), handle);
    }
}

void ShopScreenAnalytics::Unsubscribe() {
    // An item may have gone since it was hooked; its reference then gives null and nothing is
    // removed.
    for (auto& [item, handle] : offerItems)
        if (GUIShopOfferItem* live = item.get()) live->PurchaseCompleted.Remove(handle);
    offerItems.clear();
}

void ShopScreenAnalytics::PurchaseCompleted(ProfileStoreOffer* offer, bool success) {
    // Failed purchases are reported too, with success false; an event without an offer is dropped.
    if (offer == nullptr) return;
    ::AnalyticsManager::ShopPurchase(offer->Identifier(), success, offer->CurrencyPrice(), GetOpenEventData());
}
