#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {
class AdsController;
class PostbidController;
}  // namespace QX::Ads

namespace QX::Ads::Tools {

// Picks among several ready units by revenue. For now it holds only what it picks from: the
// controller (registry and show gate) and the postbid controller (strategy).
class MultiUnitSelection {
public:
    enum class PostbidStrategy : int32_t { Disable = 0, Prioritize = 1, Compare = 2, Fallback = 3 };

    MultiUnitSelection(AdsController& adsController, PostbidController& postbidController)
        : adsController_(&adsController), postbidController_(&postbidController) {}

    AdsController& Controller() const { return *adsController_; }

private:
    AdsController* adsController_;
    [[maybe_unused]] PostbidController* postbidController_;
};

}  // namespace QX::Ads::Tools

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Tools::MultiUnitSelection::PostbidStrategy> {
    using E = QX::Ads::Tools::MultiUnitSelection::PostbidStrategy;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {
        {E::Disable, "Disable"}, {E::Prioritize, "Prioritize"}, {E::Compare, "Compare"}, {E::Fallback, "Fallback"}};
};
