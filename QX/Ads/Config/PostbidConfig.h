/*
 * Holds the postbid numbers as plain public values that can be built in code or read from JSON.
 * The constructors store what they are given without range checks, so whoever fills the record
 * answers for the numbers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace QX::Ads::Config {

// The postbid tuning.
class PostbidConfig {
public:
    // A default-made record starts from these initialisers, and FromJson then fills over them.
    bool Enabled = false;
    double PostbidCoefficient = 0.0;
    int32_t ConsecutiveShowLimit = 0;
    float ReductionPercentage = 0.0f;
    double RewardedReductionLimit = 0.0;
    double InterstitialReductionLimit = 0.0;
    // Empty means no default floor, which is not the same as a floor of 0.
    std::optional<double> DefaultRewardedPriceFloor;
    std::optional<double> DefaultInterstitialPriceFloor;
    double DiscountThreshold = 1.0;

    PostbidConfig() = default;
    // Neighbouring number parameters convert into each other silently, so a swapped pair still
    // compiles; check the order at each call.
    PostbidConfig(bool enabled, double postbidCoefficient, int32_t consecutiveShowLimit, float reductionPercentage,
                  double rewardedReductionLimit, double interstitialReductionLimit,
                  std::optional<double> defaultRewardedPriceFloor, std::optional<double> defaultInterstitialPriceFloor,
                  double discountThreshold)
        : Enabled(enabled),
          PostbidCoefficient(postbidCoefficient),
          ConsecutiveShowLimit(consecutiveShowLimit),
          ReductionPercentage(reductionPercentage),
          RewardedReductionLimit(rewardedReductionLimit),
          InterstitialReductionLimit(interstitialReductionLimit),
          DefaultRewardedPriceFloor(defaultRewardedPriceFloor),
          DefaultInterstitialPriceFloor(defaultInterstitialPriceFloor),
          DiscountThreshold(discountThreshold) {}

    // A new record: off, every number 0, no default floors, threshold 1.
    static std::shared_ptr<PostbidConfig> Disabled();

    // Fills the keys present over `out`; false (and `out` unchanged) on a value of the wrong kind.
    static bool FromJson(const nlohmann::ordered_json& json, PostbidConfig& out, std::string& error);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace QX::Ads::Config
