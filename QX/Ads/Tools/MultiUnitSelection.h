#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Tools {

// Picks among several ready units by revenue; this item holds only its postbid strategy.
class MultiUnitSelection {
public:
    enum class PostbidStrategy : int32_t { Disable = 0, Prioritize = 1, Compare = 2, Fallback = 3 };
};

}  // namespace QX::Ads::Tools

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Tools::MultiUnitSelection::PostbidStrategy> {
    using E = QX::Ads::Tools::MultiUnitSelection::PostbidStrategy;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {
        {E::Disable, "Disable"}, {E::Prioritize, "Prioritize"}, {E::Compare, "Compare"}, {E::Fallback, "Fallback"}};
};
