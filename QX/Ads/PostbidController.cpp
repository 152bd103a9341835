/*
 * Reacts to ad loads and shows by moving a price floor per postbid unit and by deciding how
 * postbid takes part in the next show. InitializeAdUnits has to run first, since UpdateState skips
 * units without a floor state. A main unit's result gives a reference revenue that goes to the
 * postbid units of the same kind, while a postbid result updates its own unit. UpdateState then
 * pushes the floor, starts an empty unit or burns a weak ad. Show counts live in the session
 * values and feed GetPostbidStrategy.
 */
#include "QX/Ads/PostbidController.h"

#include <cmath>

#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

using Quorvik::Engine::EnumUtils;
using Quorvik::Engine::StringExtension;
using Tools::AdsDebug;
using Strategy = Tools::MultiUnitSelection::PostbidStrategy;

std::optional<double> PostbidController::UsableRevenue(const std::optional<double>& revenue) {
    // The finite check is needed because NaN is not below zero and would pass the last test. Zero
    // counts as usable.
    if (!revenue || !std::isfinite(*revenue) || *revenue < 0.0) return std::nullopt;
    return revenue;
}

std::optional<double> PostbidController::UsdRevenue(const Providers::IAdUnit& adUnit) {
    auto details = adUnit.LoadedAdDetails();
    if (!details || details->RevenueCurrency != std::optional<std::string>("USD")) return std::nullopt;
    return UsableRevenue(details->Revenue);
}

void PostbidController::InitializeAdUnits() {
    for (Ad type : {Ad::Interstitial, Ad::Rewarded}) {
        for (const auto& unit : Units(type, AdChannel::Postbid)) {
            if (!unit) continue;
            Tools::PostbidPriceFloorState state(config_, type);
            state.Coefficient = config_ && config_->Postbid() ? config_->Postbid()->PostbidCoefficient : 0.0;
            state.CanDiscount = false;
            state.RecalculatePriceFloor();
            // The state is stored after its floor is calculated. A second call overwrites it, so a
            // floor moved by earlier loads starts over.
            priceFloorStates_.insert_or_assign(unit->AdUnitId(), state);
            unit->SetPriceFloor(state.CurrentValue);
        }
    }
}

// The pointer refers to the map entry itself, so it shows later floor changes; entries are not
// erased while the controller lives.
const Tools::PostbidPriceFloorState* PostbidController::State(const std::string& adUnitId) const {
    auto it = priceFloorStates_.find(adUnitId);
    return it == priceFloorStates_.end() ? nullptr : &it->second;
}

std::optional<double> PostbidController::HighestReferenceRevenue(Ad type) const {
    std::optional<double> best;
    for (const auto& unit : Units(type, AdChannel::Main)) {
        if (!unit || !unit->IsReady()) continue;
        auto revenue = UsdRevenue(*unit);
        // With ready units at 0.8 USD, 1.2 USD and 5 EUR the result is 1.2, as the EUR unit yields
        // no revenue to compare.
        if (revenue && (!best || *revenue > *best)) best = revenue;
    }
    return best;
}

bool PostbidController::Satisfies(const Providers::IAdUnit& adUnit, double floor) {
    auto details = adUnit.LoadedAdDetails();
    // Tested before the currency, so an ad without usable revenue fails in any currency. For a
    // floor of 0.01, 0.01 USD passes, 0.009 USD fails and 0.001 EUR passes.
    if (!details || !UsableRevenue(details->Revenue)) return false;
    // Another currency cannot be compared: the ad is kept.
    if (details->RevenueCurrency != std::optional<std::string>("USD")) return true;
    return *details->Revenue >= floor;
}

void PostbidController::TryStartupAdUnit(Providers::IAdUnit& adUnit) {
    if (!Enabled()) return;
    // Ids are never taken out of the set, so this path loads a unit at most once. Enabled is
    // checked first so that a disabled controller does not use up that one start.
    if (!startedPostbidUnits_.insert(adUnit.AdUnitId()).second) return;
    adUnit.Load();
}

void PostbidController::UpdateState(Providers::IAdUnit& adUnit, Trigger trigger, std::optional<double> triggerRevenue) {
    auto it = priceFloorStates_.find(adUnit.AdUnitId());
    if (it == priceFloorStates_.end()) {
        AdsDebug::CheckLogic("postbid unit " + adUnit.AdUnitId() + " has no price floor state, skipped");
        return;
    }
    auto& state = it->second;
    // Done before any start below, so the first Load already has the updated floor.
    if (state.Update(trigger, triggerRevenue)) adUnit.SetPriceFloor(state.CurrentValue);
    if (!state.CurrentValue) return;
    if ((trigger == Trigger::ReferenceFill || trigger == Trigger::ReferenceNoFill) &&
        adUnit.Status() == Providers::AdUnitStatus::Empty) {
        TryStartupAdUnit(adUnit);
        return;
    }
    // A reference fill is the one trigger that can burn an ad; a unit's own results just move its
    // floor.
    if (trigger != Trigger::ReferenceFill || !adUnit.LoadedAdDetails()) return;
    auto threshold = state.BurnThreshold();
    if (!threshold || Satisfies(adUnit, *threshold)) return;
    auto revenue = adUnit.LoadedAdDetails()->Revenue;
    AdsDebug::Log("Burning ad of " + adUnit.AdUnitId() + " as it no longer fulfills floor CPI. Revenue=" +
                  (revenue ? StringExtension::ExtToString(*revenue) : std::string("none")) +
                  ", Floor=" + StringExtension::ExtToString(*state.CurrentValue) +
                  ", Burn Threshold=" + StringExtension::ExtToString(*threshold));
    adUnit.Burn();
}

void PostbidController::OnAdLoaded(Providers::IAdUnit* loadedUnit) {
    if (!loadedUnit) {
        AdsDebug::CheckLogic("postbid told of a load of no unit");
        return;
    }
    Ad type = loadedUnit->Type();
    if (type != Ad::Interstitial && type != Ad::Rewarded) return;
    noFillUnits_.erase(loadedUnit->AdUnitId());
    if (loadedUnit->Channel() == AdChannel::Main) {
        // The best ready unit counts, not the one just loaded: a 0.8 load beside a ready 1.2 still
        // gives 1.2.
        auto reference = HighestReferenceRevenue(type);
        for (const auto& unit : Units(type, AdChannel::Postbid))
            if (unit) UpdateState(*unit, Trigger::ReferenceFill, reference);
        return;
    }
    if (loadedUnit->Channel() == AdChannel::Postbid) UpdateState(*loadedUnit, Trigger::PostbidFill, UsdRevenue(*loadedUnit));
}

void PostbidController::OnAdLoadFailed(Providers::IAdUnit* failedUnit, const AdFailure& failure) {
    if (!failedUnit) {
        AdsDebug::CheckLogic("postbid told of a failed load of no unit");
        return;
    }
    Ad type = failedUnit->Type();
    if (type != Ad::Interstitial && type != Ad::Rewarded) return;
    // A lost connection or a time-out says nothing about demand.
    if (failure.Reason == AdFailureReason::NoConnection || failure.Reason == AdFailureReason::Timeout) return;
    // Marked before the scan below, so the failed unit itself counts as a no-fill there.
    noFillUnits_.insert(failedUnit->AdUnitId());
    if (failedUnit->Channel() == AdChannel::Main) {
        bool allFailed = true;
        // Units still Empty are ignored. If A has failed and B is Empty, all have failed; if B is
        // loading and has no mark, the trigger is ReferenceFill even though this call reports a
        // failure.
        for (const auto& unit : Units(type, AdChannel::Main))
            if (unit && unit->Status() != Providers::AdUnitStatus::Empty && !IsNoFill(unit->AdUnitId())) allFailed = false;
        auto trigger = allFailed ? Trigger::ReferenceNoFill : Trigger::ReferenceFill;
        auto reference = HighestReferenceRevenue(type);
        for (const auto& unit : Units(type, AdChannel::Postbid))
            if (unit) UpdateState(*unit, trigger, reference);
        return;
    }
    if (failedUnit->Channel() == AdChannel::Postbid) UpdateState(*failedUnit, Trigger::PostbidNoFill, std::nullopt);
}

// A main show sets the count to zero, which lets postbid compete again after its limit. Channels
// other than Postbid and Main leave the count as it is.
void PostbidController::OnInterstitialAdShown(Providers::IAdUnit& adUnit) {
    if (adUnit.Channel() == AdChannel::Postbid)
        sessionValues_.SetPostbidConsecutiveInterstitialShows(sessionValues_.PostbidConsecutiveInterstitialShows() + 1);
    else if (adUnit.Channel() == AdChannel::Main)
        sessionValues_.SetPostbidConsecutiveInterstitialShows(0);
}

void PostbidController::OnRewardedAdShown(Providers::IAdUnit& adUnit) {
    if (adUnit.Channel() == AdChannel::Postbid)
        sessionValues_.SetPostbidConsecutiveRewardShows(sessionValues_.PostbidConsecutiveRewardShows() + 1);
    else if (adUnit.Channel() == AdChannel::Main)
        sessionValues_.SetPostbidConsecutiveRewardShows(0);
}

void PostbidController::TryStartupLoading(std::string* report) {
    if (!Enabled()) return;
    if (report) *report += "Postbid units:\n";
    for (Ad type : {Ad::Interstitial, Ad::Rewarded}) {
        // The reference decides whether the kind is started and appears in the report; floors are
        // not changed here.
        auto reference = HighestReferenceRevenue(type);
        if (!reference) {
            if (report) *report += "\tSkip " + EnumUtils::Name(type) + " postbid units: reference revenue is not ready.\n";
            continue;
        }
        for (const auto& unit : Units(type, AdChannel::Postbid)) {
            if (!unit || unit->Status() != Providers::AdUnitStatus::Empty) continue;
            auto settings = unit->Settings();
            if (report)
                *report += "\tUnit " + unit->AdUnitId() + " (" + (settings ? settings->Name : std::string("null")) +
                           "). Scheduled with reference revenue " + StringExtension::ExtToString(*reference) + ".\n";
            TryStartupAdUnit(*unit);
        }
    }
}

bool PostbidController::IsSupported(Ad adType) const {
    if (adType == Ad::Interstitial || adType == Ad::Rewarded) return true;
    AdsDebug::CheckLogic(EnumUtils::Name(adType) + " ad type is not supported by postbid.");
    return false;
}

bool PostbidController::ShouldUsePostbid(Ad adType) const {
    if (!IsSupported(adType)) return false;
    if (!Enabled() || Units(adType, AdChannel::Postbid).empty()) return false;
    // config_ can be read here because Enabled has already checked it and Postbid() for null.
    return AdsSessionValuesExtensions::GetPostbidConsecutiveShows(sessionValues_, adType) <
           config_->Postbid()->ConsecutiveShowLimit;
}

// With a limit of 2, counts 0 and 1 give Compare, and 2 gives Fallback until a main show resets
// the count. ShouldUsePostbid is true just in the Compare case, so the two must change together.
Tools::MultiUnitSelection::PostbidStrategy PostbidController::GetPostbidStrategy(Ad adType) const {
    if (!IsSupported(adType)) return Strategy::Disable;
    if (!Enabled() || Units(adType, AdChannel::Postbid).empty()) return Strategy::Disable;
    if (AdsSessionValuesExtensions::GetPostbidConsecutiveShows(sessionValues_, adType) >=
        config_->Postbid()->ConsecutiveShowLimit)
        return Strategy::Fallback;
    return Strategy::Compare;
}

}  // namespace QX::Ads
