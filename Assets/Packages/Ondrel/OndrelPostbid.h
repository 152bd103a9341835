/*
 * Carries the postbid settings in the engine's JSON form and copies them onto the ad core's own
 * record. The two default price floors travel as a flag with a number, and ApplyTo turns them into
 * the optionals the target holds.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "QX/Ads/Config/PostbidConfig.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

// An optional double in the engine's JSON form.
struct SerializableNullableDouble {
    bool hasValue = false;
    double value = 0.0;

    // The flag alone decides: hasValue true with value 0.0 gives a floor of 0.0, not an empty
    // optional.
    std::optional<double> Value() const { return hasValue ? std::optional<double>(value) : std::nullopt; }
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SerializableNullableDouble>& table);
};

// "postbid_config": copied over the postbid part of the controller configuration on every read.
struct PostbidConfigWrapper : Quorvik::Engine::SettingValue,
                              Quorvik::Engine::SettingAsset::ImportBundleJsonOf<PostbidConfigWrapper> {
    static constexpr const char* FullTypeName = "Quorvik.Third.PostbidConfigWrapper";

    // These defaults reach the target too: a wrapper left untouched still sets Enabled to false
    // and ConsecutiveShowLimit to 7.
    bool Enabled = false;
    double PostbidCoefficient = 1.0;
    int32_t ConsecutiveShowLimit = 7;
    float ReductionPercentage = 0.1f;
    double RewardedReductionLimit = 0.0001;
    double InterstitialReductionLimit = 0.0001;
    double DiscountThreshold = 1.0;
    SerializableNullableDouble DefaultRewardedPriceFloor;
    SerializableNullableDouble DefaultInterstitialPriceFloor;

    Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
    // Null target: nothing.
    void ApplyTo(QX::Ads::Config::PostbidConfig* target) const;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<PostbidConfigWrapper>& table);
};

}  // namespace Quorvik::Third
