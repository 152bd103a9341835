/*
 * Defines the load states of an ad unit and the table of their names.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Providers {

// The load state of one unit.
enum class AdUnitStatus : int32_t { Empty = 0, LoadingScheduled = 1, Loading = 2, Filled = 3, Showing = 4 };

}  // namespace QX::Ads::Providers

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Providers::AdUnitStatus> {
    using E = QX::Ads::Providers::AdUnitStatus;
    // The values are single states, not bits: Filled is 3, not LoadingScheduled (1) combined with
    // Loading (2).
    static constexpr bool Flags = false;
    // Add a new state here as well.
    static constexpr EnumMember<E> Members[] = {{E::Empty, "Empty"}, {E::LoadingScheduled, "LoadingScheduled"}, {E::Loading, "Loading"}, {E::Filled, "Filled"}, {E::Showing, "Showing"}};
};
