/*
 * Creates one MAX banner and shows or hides it on request, while the SDK's load and revenue events
 * keep its details current. The constructor subscribes, Load creates the banner once, and Show and
 * Hide do nothing before that. Event work is posted with the unit's Alive flag and not run inside
 * the SDK's call.
 */
#include "QX/Ads/AppLovin/ApplovinBannerAdUnit.h"

#include <climits>
#include <cmath>

#include "QX/Ads/AppLovin/MaxSdkAdInfoUtils.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace QX::Ads::Providers {

namespace {
using Sdk = Vantor::MediationNetworkFake;

void PlatformLog(const std::string& text) {
    if (auto* log = Quorvik::Engine::Dev::Log()) log->Message("ApplovinBannerAdUnit", text);
}

// The SDK's name of a MAX error code.
std::string CodeName(int32_t code) {
    // Serves the log text only; the failure passed to listeners is built from the number. A code
    // not listed prints as itself, so 500 gives "500".
    switch (code) {
        case 204: return "NoFill";
        case -1000: return "NetworkError";
        case -1001: return "NetworkTimeout";
        case -1009: return "NoNetwork";
        default: return std::to_string(code);
    }
}
}  // namespace

ApplovinBannerAdUnit::ApplovinBannerAdUnit(const Config::AdUnitSettings& adUnitSettings,
                                           std::shared_ptr<IApplovinAdsSettings> settings)
    : SdkAdUnit(adUnitSettings.Id(), adUnitSettings.Channel), settingsAsset_(std::move(settings)) {
    auto& events = Sdk::Max()->Events(Sdk::MaxFormat::Banner);
    auto post = [alive = Alive()](std::function<void()> work) { PostWhileAlive(alive, std::move(work)); };
    // The one banner of the system takes every banner load report.
    failedHandle_ = events.OnAdLoadFailedEvent += [this, post](const std::string&, const Sdk::MaxErrorInfo& error) {
        post([this, error] {
            PlatformLog("[ads] banner load failed " + CodeName(error.Code) + ", " + error.Message);
            // Details and failure are updated before the events are raised, so listeners that
            // query the unit see the new state. status_ is left as it was.
            loadedAdDetails_.reset();
            AdFailure failure = MaxSdkAdInfoUtils::LoadFailure(error.Code, AdFailureReason::FailedToLoad);
            lastFailure_ = failure;
            LoadFailed.Raise(*this, failure);
            BannerLoadFailed.Raise(*this, placement_, AdCallbackResult::FromFailure(failure));
        });
    };
    loadedHandle_ = events.OnAdLoadedEvent += [this, post](const std::string&, const Sdk::MaxAdInfo& info) {
        post([this, info] {
            PlatformLog("[ads] banner loaded " + info.NetworkName);
            loadedAdDetails_ = MaxSdkAdInfoUtils::ToAdDetails(info);
            lastFailure_.reset();
            Loaded.Raise(*this);
        });
    };
    // Copied into the handler so that the filter, which runs before the work is posted, reads no
    // member of the unit.
    std::string id = adUnitId_;
    revenueHandle_ = events.OnAdRevenuePaidEvent += [this, post, id](const std::string& unitId, const Sdk::MaxAdInfo& info) {
        if (unitId != id || !MaxSdkAdInfoUtils::IsReportableRevenue(info.Revenue)) return;
        post([this, info] {
            // With no listener there is no point in building the revenue record. The placement is
            // read when this work runs, so it is that of the latest Show.
            if (RevenuePaid.Count() == 0) return;
            RevenuePaid.Raise(MaxSdkAdInfoUtils::ToRevenuePaidInfo(info, Ad::Banner, placement_, std::nullopt));
        });
    };
}

// Stops new reports; work already queued is covered by the flag it carries.
ApplovinBannerAdUnit::~ApplovinBannerAdUnit() {
    auto& events = Sdk::Max()->Events(Sdk::MaxFormat::Banner);
    events.OnAdLoadFailedEvent -= failedHandle_;
    events.OnAdLoadedEvent -= loadedHandle_;
    events.OnAdRevenuePaidEvent -= revenueHandle_;
}

void ApplovinBannerAdUnit::Load() {
    // A second call is ignored, so a price floor has an effect only if SetPriceFloor ran before
    // the first Load.
    if (isCreated_) return;
    isCreated_ = true;
    // Filled from the moment of creation, without waiting for the load report, so the banner may
    // be shown while its first ad is still on the way.
    status_ = AdUnitStatus::Filled;
    loadedAdDetails_.reset();
    auto& sdk = *Sdk::Max();
    // Sent before CreateBanner so that it is in place for the first request. An unset floor sends
    // nothing, as this runs once and there is no earlier value to replace.
    if (cpm_) sdk.SetBannerExtraParameter(adUnitId_, "jC7Fp", MaxSdkAdInfoUtils::CpmText(*cpm_));
    sdk.CreateBanner(adUnitId_, "BottomCenter");
    sdk.SetBannerBackgroundColor(adUnitId_, 0.0f, 0.0f, 0.0f, 0.0f);
}

bool ApplovinBannerAdUnit::SetPriceFloor(std::optional<double> cpi) {
    cpm_ = MaxSdkAdInfoUtils::FloorCpm(cpi, adUnitId_);
    return true;
}

void ApplovinBannerAdUnit::Show(const Placement& placement) {
    // Leaves placement and status unchanged when there is no banner yet.
    if (!isCreated_) return;
    placement_ = placement;
    status_ = AdUnitStatus::Showing;
    auto& sdk = *Sdk::Max();
    // Set ahead of ShowBanner so that the banner appears under the new placement.
    sdk.SetBannerPlacement(adUnitId_, placement);
    sdk.ShowBanner(adUnitId_);
}

void ApplovinBannerAdUnit::Hide() {
    if (!isCreated_) return;
    // Back to Filled and not Empty: the SDK's banner still exists, and a later Show needs no new
    // Load.
    status_ = AdUnitStatus::Filled;
    Sdk::Max()->HideBanner(adUnitId_);
}

void ApplovinBannerAdUnit::SetRefreshRate(Quorvik::Engine::TimeSpan refreshRate) {
    // Whole seconds, ties to even, held to the 32-bit range.
    double seconds = std::nearbyint(AdsControllerConfig::TotalSeconds(refreshRate));
    // Has to precede the clamp: fmax ignores a NaN and would turn it into INT32_MIN.
    if (!std::isfinite(seconds)) seconds = 0.0;
    // Converting a double outside the 32-bit range to int32_t is undefined, so the clamp comes
    // before the cast; 3000000000 becomes 2147483647.
    seconds = std::fmin(std::fmax(seconds, static_cast<double>(INT32_MIN)), static_cast<double>(INT32_MAX));
    // With the default rounding mode, 30.5 s gives "30" and 31.5 s gives "32".
    const std::string text = std::to_string(static_cast<int32_t>(seconds));
    Tools::AdsDebug::Log("Setting Applovin banner refresh rate to " + text + "s");
    Sdk::Max()->SetBannerExtraParameter(adUnitId_, "ad_refresh_seconds", text);
}

}  // namespace QX::Ads::Providers
