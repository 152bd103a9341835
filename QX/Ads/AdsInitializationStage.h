/*
 * Numbers the start-up stages from 0 to 6 in order of progress, so a later stage compares greater
 * than an earlier one, and specialises EnumNames to give each stage its text.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

// The controller's start-up stage; it only ever moves forward.
enum class AdsInitializationStage : int32_t { NotInitialized = 0, ConfigReady = 1, UnitsReady = 2, PreStepsReady = 3, NetworksReady = 4, PluginsReady = 5, AllReady = 6 };

}  // namespace QX::Ads

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::AdsInitializationStage> {
    using E = QX::Ads::AdsInitializationStage;
    static constexpr bool Flags = false;
    // A stage added to the enum needs its pair here as well.
    static constexpr EnumMember<E> Members[] = {{E::NotInitialized, "NotInitialized"}, {E::ConfigReady, "ConfigReady"}, {E::UnitsReady, "UnitsReady"}, {E::PreStepsReady, "PreStepsReady"}, {E::NetworksReady, "NetworksReady"}, {E::PluginsReady, "PluginsReady"}, {E::AllReady, "AllReady"}};
};
