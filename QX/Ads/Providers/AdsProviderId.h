/*
 * Numbers the ad networks and gives the table of their names.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Providers {

// The network behind a provider.
enum class AdsProviderId : int32_t { Unknown = 0, Applovin = 1, AdMob = 2, LevelPlay = 3, Odeeo = 4, Meta = 5 };

}  // namespace QX::Ads::Providers

// A specialization must be declared before its first use, so it sits beside the enum.
template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Providers::AdsProviderId> {
    using E = QX::Ads::Providers::AdsProviderId;
    static constexpr bool Flags = false;
    // A new network needs an entry here too, under its exact enumerator.
    static constexpr EnumMember<E> Members[] = {{E::Unknown, "Unknown"}, {E::Applovin, "Applovin"}, {E::AdMob, "AdMob"}, {E::LevelPlay, "LevelPlay"}, {E::Odeeo, "Odeeo"}, {E::Meta, "Meta"}};
};
