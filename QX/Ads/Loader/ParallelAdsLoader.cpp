/*
 * Loads ad units independently of each other, spreading the first loads over time and reloading
 * after shows and failures. Startup walks from groups to units and either loads at once or
 * schedules. Later events end in TryReload, which asks the controller's gate before it schedules.
 * Retry delays come from a back-off per unit in states_, keyed by ad unit id, which
 * InitializeAdUnits must fill before load events arrive.
 */
#include "QX/Ads/Loader/ParallelAdsLoader.h"

#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Loader {

using Quorvik::Engine::EnumUtils;
using Tools::AdsDebug;

std::string ParallelAdsLoader::Seconds(TimeSpan span) {
    return Quorvik::Engine::StringExtension::ExtToString(AdsControllerConfig::TotalSeconds(span));
}

void ParallelAdsLoader::StartupAll(bool useStartupDelays, std::string* report) {
    auto config = controller_.Config();
    if (!config) {
        AdsDebug::CheckLogic("ads loader started without a configuration");
        return;
    }
    for (const auto& [type, channel] : AdUnits::ValidGroups()) {
        if (!config->IsAdChannelEnabled(channel)) continue;
        // StartupGroup is virtual, so a derived loader can take over single groups while this walk
        // stays the same.
        StartupGroup(type, channel, useStartupDelays ? config->GetStartupLoadingDelay(type, channel) : TimeSpan::zero(),
                     report);
    }
}

void ParallelAdsLoader::StartupGroup(Ad type, AdChannel channel, TimeSpan delay, std::string* report) {
    auto* units = controller_.AdUnits();
    auto config = controller_.Config();
    if (!units || !config) {
        AdsDebug::CheckLogic("ads loader started before the ad units exist");
        return;
    }
    for (const auto& unit : units->Get(type, channel)) {
        // The delay grows only after a unit that was really started, so refused units leave no
        // gap. With a delay of 5 s, an interval of 2 s and the second of three units refused, the
        // first loads at 5 s and the third at 7 s.
        if (unit && StartupAdUnit(*unit, delay, report)) delay += config->AdUnitsPreloadInterval();
    }
}

bool ParallelAdsLoader::StartupAdUnit(Providers::IAdUnit& adUnit, TimeSpan delay, std::string* report) {
    auto settings = adUnit.Settings();
    if (report)
        *report += "\tUnit " + adUnit.AdUnitId() + " (" + (settings ? settings->Name : std::string("null")) +
                   ") status=" + EnumUtils::Name(adUnit.Status()) + ". ";
    auto [allowed, reason] = CanStartup(adUnit);
    if (!allowed) {
        if (report) *report += "Didn't schedule. " + reason + "\n";
        return false;
    }
    // A zero delay skips the scheduler. In a group started with zero delay and a positive
    // interval, only the first accepted unit loads at once and the later ones are scheduled.
    if (delay > TimeSpan::zero()) {
        adUnit.ScheduleLoad(delay);
        if (report) *report += "Scheduled in " + Seconds(delay) + "s.\n";
    } else {
        adUnit.Load();
        if (report) *report += "Load immediately.\n";
    }
    return true;
}

// Postbid units are held back at startup only; CanRetry has no such check, so they can reload
// after a show or a failure.
IAdsLoader::Gate ParallelAdsLoader::CanStartup(Providers::IAdUnit& adUnit) {
    if (adUnit.Channel() == AdChannel::Postbid)
        return {false, "Postbid units loading will start when reference eCPM is ready."};
    return controller_.CanLoadAdUnit(&adUnit);
}

IAdsLoader::Gate ParallelAdsLoader::CanRetry(Providers::IAdUnit& adUnit) { return controller_.CanLoadAdUnit(&adUnit); }

void ParallelAdsLoader::OverrideRetryDelay(float minDelay, float maxDelay) {
    // Reaches only states that already exist, so it has no effect before InitializeAdUnits.
    for (auto& [id, state] : states_)
        if (state.CanOverrideRetryDelay) state.RetryBackoff.Configure(minDelay, maxDelay);
}

void ParallelAdsLoader::InitializeAdUnits() {
    auto* units = controller_.AdUnits();
    auto config = controller_.Config();
    if (!units) {
        AdsDebug::CheckLogic("ads loader given no ad units");
        return;
    }
    for (const auto& unit : units->AllFullscreenAdUnits()) {
        if (!unit) continue;
        PerUnitState state;
        auto settings = config && config->AdUnits() ? config->AdUnits()->FindById(unit->AdUnitId()) : nullptr;
        // A unit without settings, or a missing configuration, keeps the default retry delays.
        state.CanOverrideRetryDelay = settings && settings->CanOverrideRetryDelay;
        // Running this again replaces the state, which drops the failure count and any overridden
        // delays.
        states_[unit->AdUnitId()] = state;
    }
}

// The pointer stays valid while other units are added, since std::map does not move its nodes.
ParallelAdsLoader::PerUnitState* ParallelAdsLoader::State(Providers::IAdUnit& adUnit) {
    auto it = states_.find(adUnit.AdUnitId());
    if (it != states_.end()) return &it->second;
    AdsDebug::CheckLogic("ads loader doesn't know ad unit " + adUnit.AdUnitId());
    return nullptr;
}

void ParallelAdsLoader::OnAdLoaded(Providers::IAdUnit& adUnit) {
    if (auto* state = State(adUnit)) state->RetryBackoff.RecordSuccessfulAttempt();
}

void ParallelAdsLoader::OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure&) {
    auto* state = State(adUnit);
    if (!state) return;
    // Recorded before the delay is calculated, so that this failure already counts in the wait. A
    // unit without a state has returned above and is not retried.
    state->RetryBackoff.RecordFailedAttempt();
    TryReload(adUnit, state->RetryBackoff.CalculateDelay());
}

void ParallelAdsLoader::OnAdShown(Providers::IAdUnit& adUnit, const AdCallbackResult&) {
    // The ad has been used up, so the next one is requested without a wait; no back-off state is
    // needed, and the unit reloads even if it is unknown.
    TryReload(adUnit, TimeSpan::zero());
}

void ParallelAdsLoader::OnAdShowFailed(Providers::IAdUnit& adUnit, const AdFailure&) {
    // The raised count only lengthens the wait after the next failed load.
    if (auto* state = State(adUnit)) state->RetryBackoff.RecordFailedAttempt();
    TryReload(adUnit, TimeSpan::zero());
}

// The gate is asked now, not when the delay ends. A refusal drops the reload, and nothing here
// tries again later.
void ParallelAdsLoader::TryReload(Providers::IAdUnit& adUnit, TimeSpan delay) {
    auto [allowed, reason] = CanRetry(adUnit);
    if (!allowed) {
        AdsDebug::Log("Didn't reload ad unit " + adUnit.AdUnitId() + ": " + reason);
        return;
    }
    AdsDebug::Log("Reload " + adUnit.AdUnitId() + " in " + Seconds(delay) + "s");
    adUnit.ScheduleLoad(delay);
}

void ParallelAdsLoader::FlushScheduledLoading(Ad type, AdChannel channel, std::string* report) {
    auto* units = controller_.AdUnits();
    if (!units) return;
    for (const auto& unit : units->Get(type, channel)) {
        // Units in another status are skipped, so a unit that is loading or loaded is not asked to
        // load again.
        if (!unit || unit->Status() != Providers::AdUnitStatus::LoadingScheduled) continue;
        if (report) *report += "Load " + unit->AdUnitId() + " immediately";
        unit->Load();
    }
}

}  // namespace QX::Ads::Loader
