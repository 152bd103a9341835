/*
 * Builds bundle offers from their rows, decides whether each may still be shown, and grants a
 * bought one. The grant pays money and a boost only for a unique receipt, then marks the bundle as
 * bought and opens matching vehicles for a repeated one too. The bought marks in ProfileStatistics
 * are the shared state: IsActive and the choice of boost read them, and the grant writes them.
 */
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"

#include <chrono>

#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;

std::vector<std::shared_ptr<ProfileStoreOfferBundle>> ProfileStoreOfferBundle::New(
    const std::vector<StoreSettings::StoreOfferBundle>& rows) {
    std::vector<std::shared_ptr<ProfileStoreOfferBundle>> list;
    // Each bundle gets its own copy of the row, so later changes to the settings list do not reach
    // it.
    for (const auto& row : rows)
        list.push_back(std::make_shared<ProfileStoreOfferBundle>(std::make_shared<StoreSettings::StoreOfferBundle>(row)));
    return list;
}

// The base is built first and takes a copy of the pointer, then setup takes the original by move,
// so both refer to one row. Moving into the base instead would leave setup null.
ProfileStoreOfferBundle::ProfileStoreOfferBundle(std::shared_ptr<StoreSettings::StoreOfferBundle> row)
    : ProfileStoreOffer(row), setup(std::move(row)) {}

CostValue ProfileStoreOfferBundle::ProductValue() const {
    return CostValue::New({MoneyValue::New(ResourceType(), ResourceValue()), MoneyValue::New(MoneyType::Tickets, setup->ticketsValue),
                           MoneyValue::New(MoneyType::Hints, setup->hintsValue),
                           MoneyValue::New(MoneyType::Sirens, setup->sirensValue)});
}

bool ProfileStoreOfferBundle::IsActive() const {
    auto* statistics = Section<ProfileStatistics>();
    if (!statistics) return false;
    // Consumables can be bought again, so no bought mark hides them.
    if (setup->productType == StoreProductType::Consumable) return true;
    const auto bought = [statistics](BundleType type) { return statistics->BundlePurchased(type); };
    // Either half of a pair hides both: buying LuxuryDiscounted also removes Luxury.
    switch (setup->bundleType) {
        case BundleType::Luxury:
        case BundleType::LuxuryDiscounted: return !bought(BundleType::Luxury) && !bought(BundleType::LuxuryDiscounted);
        case BundleType::Premium:
        case BundleType::PremiumDiscounted: return !bought(BundleType::Premium) && !bought(BundleType::PremiumDiscounted);
        case BundleType::Starter:
        case BundleType::StarterDiscounted: return !bought(BundleType::Starter) && !bought(BundleType::StarterDiscounted);
        // VIP hides NoAds as well, but not the other way round: VIP falls to the default case and
        // looks only at its own mark.
        case BundleType::NoAds: return !bought(BundleType::VIP) && !bought(BundleType::NoAds);
        default: return !bought(setup->bundleType);
    }
}

int32_t ProfileStoreOfferBundle::GetNoAdsBoostTime() const { return StoreSettings::GetNoAdsBoostTime(setup->bundleType); }

bool ProfileStoreOfferBundle::NoAdsBundleBought() const {
    auto* statistics = Section<ProfileStatistics>();
    return statistics && statistics->NoAdsBundle();
}

bool ProfileStoreOfferBundle::TryGetBoostItem(BoostType& type, TimeSpan& span) const {
    const int32_t seconds = GetNoAdsBoostTime();
    // The ad-free time comes first and only one boost is returned. With 3600 seconds ad-free and
    // speedBoostTimeMin 30, the result is NoAds for 3600 seconds; once a no-ads bundle is owned,
    // it is CarSpeed for 30 minutes.
    if (seconds >= 1 && !NoAdsBundleBought()) {
        type = BoostType::NoAds;
        span = std::chrono::seconds(seconds);
        return true;
    }
    if (setup->speedBoostTimeMin >= 1) {
        type = BoostType::CarSpeed;
        span = std::chrono::minutes(setup->speedBoostTimeMin);
        return true;
    }
    return AbstractStoreItem::TryGetBoostItem(type, span);
}

void ProfileStoreOfferBundle::CheckRewardBundle(BundleType type) {
    auto* garage = Section<ProfileGarage>();
    if (!garage) return;
    // A copy: opening may change the garage's views.
    const auto vehicles = garage->Vehicles();
    // Vehicles already open are skipped, so a repeated call does not open them again.
    for (const auto& vehicle : vehicles) {
        BundleType condition{};
        if (!vehicle || vehicle->IsOpen() || vehicle->ConditionType() != AccessCondition::Bundle ||
            !EnumUtils::TryParse(vehicle->ConditionValue(), condition))
            continue;
        // The twin is looked up from the vehicle's condition, so a vehicle that names the
        // full-price bundle also opens for its discounted form.
        BundleType discounted{};
        const bool twin = BundleTypeExtension::DiscountedBundleType(condition, discounted) && discounted == type;
        if (condition == type || twin) garage->OpenVehicle(vehicle.get());
    }
}

bool ProfileStoreOfferBundle::ProcessPurchaseReward(bool complete, bool unique, CostValue& value) {
    auto* bank = Section<ProfileBank>();
    auto* statistics = Section<ProfileStatistics>();
    auto* store = Section<ProfileStore>();
    // Every section is checked before anything changes, so a missing one cannot leave the bundle
    // half granted.
    if (!complete || !Root() || !bank || !statistics || !store) return false;
    value = ProductValue();
    const std::string name = EnumUtils::Name(setup->bundleType);
    if (auto* log = Dev::Log()) log->Message("Purchase Offer Bundle", "<" + name + ": " + value.Format(false) + ">");
    if (unique) {
        bank->Reward(value, "shop_purchase", !IsRestore());
        BoostType type{};
        TimeSpan span{};
        ProfileBoost* boost = nullptr;
        // The boost must be chosen before the bundle is marked below, because TryGetBoostItem
        // reads the same statistics.
        if (TryGetBoostItem(type, span) && store->TryBoost(type, boost)) {
            boost->Append(span);
            if (type == BoostType::NoAds && !IsRestore())
                OnNoAdsGranted.Raise(setup->productId, setup->currencyPrice, false, GetNoAdsBoostTime());
        }
    }
    statistics->UpdateBundle(setup->bundleType, true);
    CheckRewardBundle(setup->bundleType);
    if (BundleTypeExtension::HasNoAds(setup->bundleType) && !IsRestore())
        OnNoAdsGranted.Raise(setup->productId, setup->currencyPrice, true, 0);
    return true;
}

void ProfileStoreOfferBundle::DebugProcessPurchaseReward(bool complete) {
    if (complete) {
        ProcessPurchase(true, true, nullptr);
        return;
    }
    // Takes back only the bought mark; money, boosts and opened vehicles stay.
    if (auto* statistics = Section<ProfileStatistics>()) statistics->UpdateBundle(setup->bundleType, false);
}
