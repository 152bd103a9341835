/*
 * Defines the ad kinds with fixed integer values and pairs each with its name for the engine's
 * enum utilities.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

// The ad kind.
enum class Ad : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2, Audio = 3, AppOpen = 4 };

}  // namespace QX::Ads

// A kind added to the enum needs an entry here too.
template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Ad> {
    using E = QX::Ads::Ad;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::Banner, "Banner"}, {E::Interstitial, "Interstitial"}, {E::Rewarded, "Rewarded"}, {E::Audio, "Audio"}, {E::AppOpen, "AppOpen"}};
};
