/*
 * Answers ad loads and shows from scripts. A load looks up the unit's script and hands its
 * callback either an error or an ad holding its own copy of that script, which a later show plays
 * back as events. Each call is recorded at once, while callbacks and events go through Deliver.
 * The fake's lock_ guards the request configuration, and each ad has a separate lock_ for its
 * destroyed state.
 */
#include "Vantor/Services/Mediation/MobileAdsFake.h"

#include <cmath>

namespace Vantor {

namespace {
std::string Flag(bool value) { return value ? "true" : "false"; }
std::string Extras(const MobileAdsFake::AdRequest& request) {
    std::string text;
    // The map iterates in key order, so the text doesn't depend on insertion order: b=2 added
    // before a=1 still gives "a=1,b=2".
    for (const auto& [key, value] : request.Extras) text += (text.empty() ? "" : ",") + key + "=" + value;
    return text;
}
}  // namespace

bool MobileAdsFake::FullScreenAd::Destroyed() const {
    std::lock_guard guard(lock_);
    return destroyed_;
}

void MobileAdsFake::FullScreenAd::Destroy() {
    sdk_.Record("Destroy", adUnitId_);
    std::lock_guard guard(lock_);
    destroyed_ = true;
    // This is the one strong reference to the native response, so dropping it expires the weak
    // `native` in every copy of the ad's response info, while the strings there stay readable.
    native_.reset();
}

// The queued delivery holds the shared pointer, so the ad outlives a caller that drops it right
// after Show. shared_from_this needs an ad already owned by a shared_ptr, as Load makes it.
void MobileAdsFake::FullScreenAd::Show() { sdk_.ShowAd(shared_from_this(), nullptr); }
void MobileAdsFake::FullScreenAd::Show(std::function<void(const Reward&)> onReward) {
    sdk_.ShowAd(shared_from_this(), std::move(onReward));
}




void MobileAdsFake::Initialize(std::function<void()> onInitialized) {
    Record("Initialize", "");
    Deliver([onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized();
    });
}

std::optional<MobileAdsFake::RequestConfiguration> MobileAdsFake::GetRequestConfiguration() const {
    std::lock_guard guard(lock_);
    return requestConfiguration_;
}

void MobileAdsFake::SetRequestConfiguration(const RequestConfiguration& configuration) {
    // Indexed by the enum's value, so the order here must match UnderAgeTag.
    static const char* const tags[] = {"Unspecified", "True", "False"};
    Record("SetRequestConfiguration", tags[static_cast<int>(configuration.TagForUnderAgeOfConsent)]);
    std::lock_guard guard(lock_);
    requestConfiguration_ = configuration;
}

void MobileAdsFake::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    Record("SetRaiseAdEventsOnMainThread", Flag(onMainThread));
}

void MobileAdsFake::OpenAdInspector() { Record("OpenAdInspector", ""); }

void MobileAdsFake::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    Load("LoadInterstitialAd", adUnitId, request, std::move(callback));
}

void MobileAdsFake::LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    Load("LoadRewardedAd", adUnitId, request, std::move(callback));
}

void MobileAdsFake::Load(const std::string& kind, const std::string& adUnitId, const AdRequest& request,
                         LoadCallback callback) {
    Record(kind, adUnitId + (request.Extras.empty() ? "" : " " + Extras(request)));
    auto script = scripts_.Find(adUnitId);
    if (!script || script->kind == AdScript::Kind::Never || !callback) return;
    if (script->kind == AdScript::Kind::NoFill || script->kind == AdScript::Kind::Offline) {
        // Response stays empty for a failed load, whereas a failed show passes the ad's response
        // info.
        AdError error;
        error.Code = script->kind == AdScript::Kind::NoFill ? ErrorNoFill : ErrorNetwork;
        error.Message = script->kind == AdScript::Kind::NoFill ? "No fill." : "Network error.";
        Deliver([callback = std::move(callback), error] { callback(nullptr, error); });
        return;
    }
    Ad ad(new FullScreenAd(*this, adUnitId, {}, *script));
    ad->native_ = std::make_shared<const int>(0);
    auto adapter = std::make_shared<AdapterResponseInfo>();
    adapter->AdapterClassName = "com.google.ads.mediation.admob.AdMobAdapter";
    adapter->AdSourceName = "AdMob Network";
    adapter->LatencyMillis = 100;
    adapter->native = ad->native_;
    ad->response_.ResponseId = "response-" + adUnitId;
    ad->response_.MediationAdapterClassName = adapter->AdapterClassName;
    ad->response_.LoadedAdapterResponseInfo = adapter;
    ad->response_.AdapterResponses = {adapter};
    Deliver([callback = std::move(callback), ad] { callback(ad, std::nullopt); });
}

void MobileAdsFake::ShowAd(const Ad& ad, std::function<void(const Reward&)> onReward) {
    Record("Show", ad->AdUnitId());
    if (ad->Destroyed()) return;
    const AdScript script = ad->script_;
    Deliver([ad, script, onReward = std::move(onReward)] {
        if (script.kind == AdScript::Kind::ShowFail) {
            AdError error{ErrorInternal, "Internal error.", ad->GetResponseInfo()};
            ad->OnAdFullScreenContentFailed.Raise(error);
            return;
        }
        // Revenue becomes micro-units: 0.0125 gives 12500. Rounding keeps a product that lands
        // just under a whole number from losing a unit.
        ad->OnAdPaid.Raise(AdValue{static_cast<int64_t>(std::llround(script.revenue * 1000000.0)), "USD"});
        // A dismissed ad is still paid and closed but earns no reward. Show without a callback
        // passes null here.
        if (onReward && script.kind != AdScript::Kind::Dismiss) onReward(Reward{"coins", 1.0});
        ad->OnAdFullScreenContentClosed.Raise();
    });
}




void MobileAdsFake::Reset() {
    ResetSdk();
    scripts_.Clear();
    std::lock_guard guard(lock_);
    requestConfiguration_.reset();
}

MobileAdsFake& MobileAdsFake::Instance() {
    // Never destroyed: providers still leave its events while the process exits.
    static auto* instance = new MobileAdsFake();
    return *instance;
}

}  // namespace Vantor
