/*
 * Answers whether interstitials and single ad units may show or load, from the plugin's mute
 * state, its current level and its config. Nothing is cached, so a changed level or config counts
 * from the next call. The unit checks first sort the id into early, late or unmanaged, and
 * unmanaged units pass.
 */
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsConditions.h"

#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPlugin.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::EarlyInterstitials {

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

bool EarlyInterstitialsConditions::IsEarlyLevel() const { return plugin_.Config().IsEarlyLevel(plugin_.CurrentLevel()); }

EarlyInterstitialsConditions::UnitType EarlyInterstitialsConditions::GetUnitType(const std::string& adUnitId) const {
    // The early list is tested first, so an id named in both lists counts as early.
    if (plugin_.Config().IsEarlyUnit(adUnitId)) return UnitType::Early;
    if (plugin_.Config().IsLateUnit(adUnitId)) return UnitType::Late;
    return UnitType::Unmanaged;
}

bool EarlyInterstitialsConditions::ShouldSyncConditions(int32_t previousLevel, int32_t nextLevel) const {
    // With a last MaxLevel of 10, going from 3 to 9 gives false and from 9 to 10 gives true.
    return plugin_.Config().IsEarlyLevel(previousLevel) != plugin_.Config().IsEarlyLevel(nextLevel);
}

bool EarlyInterstitialsConditions::CanShowInterstitial(const Placement&) {
    // Mute opens the level gate. Otherwise the bound is inclusive: an ActivationLevel of 5 blocks
    // level 4 and admits level 5.
    return plugin_.Mute() || plugin_.CurrentLevel() >= plugin_.Config().ActivationLevel;
}

bool EarlyInterstitialsConditions::CanShowAdUnit(const std::string& adUnitId, const Tools::AdShowContext& context) {
    // Rewarded use leaves before the unit rules and the log line.
    if (context.Usage == Tools::AdShowContext::UsagePurpose::RewardedAd) return true;
    const bool mute = plugin_.Mute();
    const bool early = IsEarlyLevel();
    const UnitType type = GetUnitType(adUnitId);
    bool result = true;
    // A late unit waits for the early levels to end unless muted. An early unit has no level test
    // here, so without mute it may still show after the last stage.
    if (type == UnitType::Late) result = mute || !early;
    else if (type == UnitType::Early)
        result = !mute || Has(plugin_.Config().GetUnitFlags(adUnitId), EarlyInterstitialUnitFlags::KeepWorkingAfterMute);
    Tools::AdsDebug::Log("[EarlyInterstitialsConditions] CanShowAdUnit " + adUnitId + " => " + Flag(result) +
                         " (unitType=" + Quorvik::Engine::EnumUtils::Name(type) + ", isEarlyLevel=" + Flag(early) +
                         ", mute=" + Flag(mute) + ")");
    return result;
}

bool EarlyInterstitialsConditions::CanAutoloadAdUnit(const std::string& adUnitId) {
    const bool mute = plugin_.Mute();
    const bool early = IsEarlyLevel();
    const UnitType type = GetUnitType(adUnitId);
    bool result = true;
    if (type == UnitType::Early) {
        const auto flags = plugin_.Config().GetUnitFlags(adUnitId);
        // Mute decides first: while muted, an early level does not help and KeepWorkingAfterMute
        // alone counts. Late units are not held back here, so they may load at levels where they
        // cannot show yet.
        result = mute ? Has(flags, EarlyInterstitialUnitFlags::KeepWorkingAfterMute)
                      : early || Has(flags, EarlyInterstitialUnitFlags::KeepWorkingAfterEarlyScopeOver);
    }
    Tools::AdsDebug::Log("[EarlyInterstitialsConditions] CanAutoloadAdUnit " + adUnitId + " => " + Flag(result) +
                         " (unitType=" + Quorvik::Engine::EnumUtils::Name(type) + ", isEarlyLevel=" + Flag(early) +
                         ", mute=" + Flag(mute) + ")");
    return result;
}

}  // namespace QX::Ads::EarlyInterstitials
