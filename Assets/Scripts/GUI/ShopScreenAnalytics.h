#pragma once

#include <optional>
#include <vector>

#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class GUIShopOfferItem;
class ProfileStoreOffer;

// Where the shop was opened from, reported with its opening and with every offer purchase of
// the items it is attached to.
class ShopScreenAnalytics {
public:
    ShopScreenAnalytics() = default;
    ShopScreenAnalytics(const ShopScreenAnalytics&) = delete;
    ShopScreenAnalytics& operator=(const ShopScreenAnalytics&) = delete;
    ~ShopScreenAnalytics() { Unsubscribe(); }

    void PrepareShopOpenEvent(const ShopOpenEventData& data) { openEventData = data; }
    void ClearShopOpenEventData() { openEventData.reset(); }
    void SendShopOpenEvent();
    // The prepared data; without it an error line and Unknown for both (not kept).
    ShopOpenEventData GetOpenEventData() const;
    const std::optional<ShopOpenEventData>& OpenEventData() const { return openEventData; }
    void Subscribe(const std::vector<GUIShopOfferItem*>& offerItems);
    void Unsubscribe();
    bool Subscribed() const { return !offerItems.empty(); }

private:
    void PurchaseCompleted(ProfileStoreOffer* offer, bool success);

    std::optional<ShopOpenEventData> openEventData;
    std::vector<std::pair<Vantor::Ref<GUIShopOfferItem>, Vantor::EventHandle>> offerItems;
};
