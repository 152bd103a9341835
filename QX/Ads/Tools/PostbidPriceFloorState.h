#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Tools {

// The price floor of one postbid unit: a coefficient on the reference revenue, never below
// the smaller of the reduction limit and the reference. The configuration is read at every
// use, so a changed postbid tuning applies at once.
class PostbidPriceFloorState {
public:
    enum class Trigger : int32_t { ReferenceFill = 0, ReferenceNoFill = 1, PostbidFill = 2, PostbidNoFill = 3 };

    PostbidPriceFloorState(std::shared_ptr<AdsControllerConfig> config, Ad adType);

    Ad AdType() const { return adType_; }
    std::optional<double> ReferenceValue;
    double Coefficient = 0.0;
    bool CanDiscount = false;
    std::optional<double> CurrentValue;

    // ReferenceValue × DiscountThreshold, absent without a reference.
    std::optional<double> BurnThreshold() const;
    std::optional<double> CalculatePriceFloor() const;
    // Whether CurrentValue changed.
    bool RecalculatePriceFloor();
    // Moves the state, recalculates and tells whether the floor changed. An unknown trigger is
    // refused ("Check logic") and changes nothing.
    bool Update(Trigger trigger, std::optional<double> triggerRevenue);

    // Both absent, or both present and differing by less than the smallest positive double.
    static bool Same(std::optional<double> a, std::optional<double> b);

private:
    const Config::PostbidConfig& Postbid() const;
    std::optional<double> FallbackReference() const;
    double ReductionLimit() const;

    std::shared_ptr<AdsControllerConfig> config_;
    Ad adType_;
};

}  // namespace QX::Ads::Tools

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Tools::PostbidPriceFloorState::Trigger> {
    using E = QX::Ads::Tools::PostbidPriceFloorState::Trigger;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::ReferenceFill, "ReferenceFill"},
                                                {E::ReferenceNoFill, "ReferenceNoFill"},
                                                {E::PostbidFill, "PostbidFill"},
                                                {E::PostbidNoFill, "PostbidNoFill"}};
};
