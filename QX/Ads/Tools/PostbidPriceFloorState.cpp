/*
 * Adjusts a price floor as reference and postbid loads fill or fail. Update first changes the
 * reference, the coefficient or the discount permission, then recalculates the floor from them and
 * reports whether it moved. The permission acts with a delay: ReferenceNoFill grants it, but it
 * counts only when a later PostbidNoFill lowers the coefficient.
 */
#include "QX/Ads/Tools/PostbidPriceFloorState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Tools {

PostbidPriceFloorState::PostbidPriceFloorState(std::shared_ptr<AdsControllerConfig> config, Ad adType)
    : config_(std::move(config)), adType_(adType) {}

// The static keeps the disabled configuration alive, so callers get a valid reference even when
// none is set.
const Config::PostbidConfig& PostbidPriceFloorState::Postbid() const {
    static const auto disabled = Config::PostbidConfig::Disabled();
    return config_ && config_->Postbid() ? *config_->Postbid() : *disabled;
}

std::optional<double> PostbidPriceFloorState::FallbackReference() const {
    if (adType_ == Ad::Rewarded) return Postbid().DefaultRewardedPriceFloor;
    if (adType_ == Ad::Interstitial) return Postbid().DefaultInterstitialPriceFloor;
    return std::nullopt;
}

double PostbidPriceFloorState::ReductionLimit() const {
    if (adType_ == Ad::Rewarded) return Postbid().RewardedReductionLimit;
    if (adType_ == Ad::Interstitial) return Postbid().InterstitialReductionLimit;
    AdsDebug::CheckLogic("no postbid reduction limit for <" + Quorvik::Engine::EnumUtils::Name(adType_) + ">");
    return 0.0;
}

// Unlike CalculatePriceFloor, this does not turn to the default price floor when the reference is
// absent.
std::optional<double> PostbidPriceFloorState::BurnThreshold() const {
    if (!ReferenceValue) return std::nullopt;
    return *ReferenceValue * Postbid().DiscountThreshold;
}

std::optional<double> PostbidPriceFloorState::CalculatePriceFloor() const {
    std::optional<double> reference = ReferenceValue ? ReferenceValue : FallbackReference();
    if (!reference) return std::nullopt;
    // With reference 10 and limit 2, a coefficient of 0.5 gives 5, while 0.1 gives 1 and is raised
    // to 2. With reference 1.5 the inner min gives 1.5, so the limit cannot push the floor above
    // the reference.
    return std::max(Coefficient * *reference, std::min(ReductionLimit(), *reference));
}

bool PostbidPriceFloorState::Same(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return !a && !b;
    // Only a difference of zero is below this bound, so even a change in the last bit counts.
    return std::fabs(*a - *b) < std::numeric_limits<double>::denorm_min();
}

bool PostbidPriceFloorState::RecalculatePriceFloor() {
    auto old = CurrentValue;
    CurrentValue = CalculatePriceFloor();
    return !Same(old, CurrentValue);
}

bool PostbidPriceFloorState::Update(Trigger trigger, std::optional<double> triggerRevenue) {
    const auto& postbid = Postbid();
    switch (trigger) {
        case Trigger::ReferenceFill: {
            // Compared before the reference is overwritten. A fill without revenue keeps the old
            // reference but counts as different from it, so the coefficient is reset; a repeated
            // revenue leaves a lowered coefficient alone.
            bool same = Same(triggerRevenue, ReferenceValue);
            if (triggerRevenue) ReferenceValue = triggerRevenue;
            if (!same) Coefficient = postbid.PostbidCoefficient;
            CanDiscount = false;
            break;
        }
        case Trigger::ReferenceNoFill: CanDiscount = true; break;
        case Trigger::PostbidFill: Coefficient = postbid.PostbidCoefficient; break;
        case Trigger::PostbidNoFill:
            // From 0.75 with a reduction of 0.25 and a threshold of 0.625, the result is 0.625, or
            // 0.5 when CanDiscount is set. Once the permission is gone, a coefficient below the
            // threshold is lifted back to it.
            Coefficient = std::max(Coefficient - static_cast<double>(postbid.ReductionPercentage),
                                   CanDiscount ? 0.0 : postbid.DiscountThreshold);
            break;
        default:
            AdsDebug::CheckLogic("unknown postbid trigger <" + Quorvik::Engine::EnumUtils::Name(trigger) + ">");
            return false;
    }
    return RecalculatePriceFloor();
}

}  // namespace QX::Ads::Tools
