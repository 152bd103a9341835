#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Engine/Analytics/AnalyticsManager.h"

// The game's analytics manager. So far it gives the bank's source texts and reports ad-free
// grants; each grant is also kept for the run, as the analytics services would receive it.
class AnalyticsManager : public Quorvik::Engine::AnalyticsManager {
public:
    struct NoAdsGrant {
        std::string sourceBundleId;
        float priceUsd = 0.0f;
        bool isLifetime = false;
        int32_t duration = 0;
    };

    static std::string EventGainGiftShop() { return "gift_shop"; }
    static std::string EventGainShopPurchase() { return "shop_purchase"; }
    static std::string EventGainShopConversion() { return "shop_conversion"; }
    static std::string EventSpendShopConversion() { return "shop_conversion"; }
    static std::string EventSpendGarageOpenVehicle(const std::string& name) { return "garage_open_" + name; }

    // "no_ads_granted" when the manager is ready.
    static void NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration);
    // The grants reported in this run, oldest first.
    static const std::vector<NoAdsGrant>& Granted();
    static void ClearGranted();
};
