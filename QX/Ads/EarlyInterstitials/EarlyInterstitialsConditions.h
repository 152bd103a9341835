#pragma once

#include <cstdint>
#include <string>

#include "QX/Ads/Conditions/IAdsConditions.h"

namespace QX::Ads::EarlyInterstitials {

class EarlyInterstitialsPlugin;

// Which interstitial units may load and show at the current level, and from which level
// interstitials show at all.
class EarlyInterstitialsConditions : public Conditions::IAdsConditions {
public:
    enum class UnitType : int32_t { Unmanaged = 0, Early = 1, Late = 2 };

    explicit EarlyInterstitialsConditions(EarlyInterstitialsPlugin& plugin) : plugin_(plugin) {}

    bool CanShowInterstitial(const Placement& placement) override;
    bool CanShowDoubleInterstitial(const Placement&) override { return true; }
    bool CanShowAppOpenAd(const Placement&) override { return true; }
    bool CanPlayAudioAds(const Placement&) override { return true; }
    bool CanShowAdUnit(const std::string& adUnitId, const Tools::AdShowContext& context) override;
    bool CanAutoloadAdUnit(const std::string& adUnitId) override;
    void Configure() override {}

    UnitType GetUnitType(const std::string& adUnitId) const;
    // True when exactly one of the two levels is early.
    bool ShouldSyncConditions(int32_t previousLevel, int32_t nextLevel) const;

private:
    bool IsEarlyLevel() const;

    EarlyInterstitialsPlugin& plugin_;
};

}  // namespace QX::Ads::EarlyInterstitials

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::EarlyInterstitials::EarlyInterstitialsConditions::UnitType> {
    using E = QX::Ads::EarlyInterstitials::EarlyInterstitialsConditions::UnitType;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::Unmanaged, "Unmanaged"}, {E::Early, "Early"}, {E::Late, "Late"}};
};
