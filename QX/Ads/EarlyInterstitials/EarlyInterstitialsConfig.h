#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::EarlyInterstitials {

enum class EarlyInterstitialUnitFlags : int32_t { None = 0, KeepWorkingAfterMute = 1, KeepWorkingAfterEarlyScopeOver = 2 };

// True when every bit of `flag` is set in `flags`.
inline bool Has(EarlyInterstitialUnitFlags flags, EarlyInterstitialUnitFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// The early-interstitials schedule: while the game progress is below the last stage's level the
// early units serve, each stage with its price floor; interstitials show from ActivationLevel on.
struct EarlyInterstitialsConfig {
    struct Stage {
        double PriceFloor = 0.0;
        int32_t MaxLevel = 0;  // exclusive
    };
    struct UnitFlagsEntry {
        std::string UnitId;
        EarlyInterstitialUnitFlags Flags = EarlyInterstitialUnitFlags::None;
    };
    struct UnitProperties {
        int32_t FromProgressToLoad = 0;
        int32_t FromProgressToShow = 0;
    };

    std::vector<std::string> EarlyUnitIds;
    std::vector<std::string> LateUnitIds;
    std::vector<Stage> Stages;
    double PriceFloorReductionMultiplier = 1.0;
    int32_t ActivationLevel = 0;
    std::optional<std::vector<UnitFlagsEntry>> UnitFlagsMap;
    std::optional<UnitProperties> EnabledProperties;
    std::optional<UnitProperties> DisabledProperties;

    void SortStages();
    // The first stage (sorted) whose MaxLevel is above `level`; null past every stage.
    const Stage* GetStage(int32_t level) const;
    bool IsEarlyLevel(int32_t level) const { return GetStage(level) != nullptr; }
    bool IsEarlyUnit(const std::string& id) const;
    bool IsLateUnit(const std::string& id) const;
    EarlyInterstitialUnitFlags GetUnitFlags(const std::string& id) const;
};

}  // namespace QX::Ads::EarlyInterstitials

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::EarlyInterstitials::EarlyInterstitialUnitFlags> {
    using E = QX::Ads::EarlyInterstitials::EarlyInterstitialUnitFlags;
    static constexpr bool Flags = true;
    static constexpr EnumMember<E> Members[] = {{E::None, "None"},
                                                {E::KeepWorkingAfterMute, "KeepWorkingAfterMute"},
                                                {E::KeepWorkingAfterEarlyScopeOver, "KeepWorkingAfterEarlyScopeOver"}};
};
