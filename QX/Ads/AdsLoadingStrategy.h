/*
 * Declares the two loading strategies, Parallel as 0 and Sequential as 1, and specialises
 * EnumNames so that each value is paired with its text.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

// Which loader the controller builds.
enum class AdsLoadingStrategy : int32_t { Parallel = 0, Sequential = 1 };

}  // namespace QX::Ads

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::AdsLoadingStrategy> {
    using E = QX::Ads::AdsLoadingStrategy;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::Parallel, "Parallel"}, {E::Sequential, "Sequential"}};
};
