/*
 * Numbers the store's bundles, ties each number to its text, and answers which bundles count as
 * free of ads and which have a discounted twin. The enum and the EnumNames table must grow
 * together, because a member without a row there has no text to be written by. The discount
 * mapping runs one way, from full price to discounted.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The store's bundles; written by member name as the key of the statistics' bought marks.
enum class BundleType : int32_t {
    None = 0,
    VIP = 10,
    NoAds = 11,
    Starter = 12,
    Luxury = 13,
    Premium = 14,
    // Members state their own numbers, with 15 and 19 left out, so adding one shifts no other.
    LuxuryDiscounted = 16,
    PremiumDiscounted = 17,
    StarterDiscounted = 18,
    QuickStartPack = 20,
    SpeedUpPack = 21,
    NitroOnPack = 22,
    TurboBoostPack = 23,
    SupersonicPack = 24,
    LightSpeedPack = 25,
    LoseScreenOffer = 26
};

template <>
struct Quorvik::Engine::EnumNames<BundleType> {
    // The numbers are not bits to combine: VIP | NoAds is 10 | 11 = 11, which is just NoAds.
    static constexpr bool Flags = false;
    static constexpr EnumMember<BundleType> Members[] = {
        {BundleType::None, "None"},
        {BundleType::VIP, "VIP"},
        {BundleType::NoAds, "NoAds"},
        {BundleType::Starter, "Starter"},
        {BundleType::Luxury, "Luxury"},
        {BundleType::Premium, "Premium"},
        {BundleType::LuxuryDiscounted, "LuxuryDiscounted"},
        {BundleType::PremiumDiscounted, "PremiumDiscounted"},
        {BundleType::StarterDiscounted, "StarterDiscounted"},
        {BundleType::QuickStartPack, "QuickStartPack"},
        {BundleType::SpeedUpPack, "SpeedUpPack"},
        {BundleType::NitroOnPack, "NitroOnPack"},
        {BundleType::TurboBoostPack, "TurboBoostPack"},
        {BundleType::SupersonicPack, "SupersonicPack"},
        {BundleType::LightSpeedPack, "LightSpeedPack"},
        {BundleType::LoseScreenOffer, "LoseScreenOffer"}};
};

class BundleTypeExtension {
public:
    static bool HasNoAds(BundleType type) { return type == BundleType::VIP || type == BundleType::NoAds; }
    // The discounted twin of a full-price bundle that has one.
    static bool DiscountedBundleType(BundleType type, BundleType& discounted) {
        switch (type) {
            case BundleType::Starter: discounted = BundleType::StarterDiscounted; return true;
            case BundleType::Luxury: discounted = BundleType::LuxuryDiscounted; return true;
            case BundleType::Premium: discounted = BundleType::PremiumDiscounted; return true;
            // Overwrites the output too, so no earlier value lingers. Bundles that are already
            // discounted land here: StarterDiscounted gives None and false.
            default: discounted = BundleType::None; return false;
        }
    }
};
