#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/ProfileStoreOffer.h"
#include "Vantor/Events/Event.h"

// A platform offer that grants several things at once: its currencies, a timed boost, the bought
// mark in the statistics and the garage vehicles it unlocks. A full-price bundle and its
// discounted twin share one bought mark.
class ProfileStoreOfferBundle : public ProfileStoreOffer {
public:
    // Raised when a bought bundle grants the ad-free time: the bundle's product id, its price,
    // whether for life, and the seconds granted (0 for life); analytics listens.
    static inline Vantor::Event<std::string, float, bool, int32_t> OnNoAdsGranted;
    static std::vector<std::shared_ptr<ProfileStoreOfferBundle>> New(const std::vector<StoreSettings::StoreOfferBundle>& rows);
    explicit ProfileStoreOfferBundle(std::shared_ptr<StoreSettings::StoreOfferBundle> setup);

    BundleType TypeBundle() const { return setup->bundleType; }
    CostValue ProductValue() const override;
    bool IsActive() const override;
    int32_t GetNoAdsBoostTime() const;
    bool NoAdsBundleBought() const;
    bool TryGetBoostItem(BoostType& type, TimeSpan& span) const override;
    void CheckRewardBundle(BundleType type);
    // The grant keeps its own rule: a bundle that pays no money still marks, boosts and opens.
    bool ProcessPurchaseReward(bool complete, bool unique, CostValue& value) override;
    void DebugProcessPurchaseReward(bool complete) override;

    std::shared_ptr<StoreSettings::StoreOfferBundle> setup;
};
