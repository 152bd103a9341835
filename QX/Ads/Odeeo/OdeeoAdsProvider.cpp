/*
 * Starts the SDK and, once it reports success, passes its placement events to the audio unit that
 * owns the placement id. Initialize hooks a success and a failure handler; success leads to
 * Subscribe, whose handlers go through Route to find the unit in the map that CreateAudioAdUnit
 * fills. Work is posted together with the shared alive flag, which the destructor clears so that
 * work still queued can be dropped. No placement event is hooked before initialization succeeds.
 */
#include "QX/Ads/Odeeo/OdeeoAdsProvider.h"

#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Ads/Providers/SdkAdUnit.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"

namespace QX::Ads::Providers {

namespace {
using Tools::AdsDebug;
using Sdk = Vantor::OdeeoFake;

}  // namespace

OdeeoAdsProvider::OdeeoAdsProvider(std::shared_ptr<OdeeoSdkSettings> settings) : settings(std::move(settings)) {}

// The alive flag is cleared first, so work already queued for this object finds it false before
// any member is destroyed.
OdeeoAdsProvider::~OdeeoAdsProvider() {
    *alive = false;
    DropInitializationHandlers();
    auto& sdk = Sdk::Instance();
    // The list does not record which event a handle came from, so each handle is taken off all
    // eight events hooked in Subscribe. An event added there needs a line here too, or its handler
    // would keep a dangling this.
    for (auto handle : routeHandles) {
        sdk.OnAvailabilityChanged -= handle;
        sdk.OnShow -= handle;
        sdk.OnShowFailed -= handle;
        sdk.OnClick -= handle;
        sdk.OnClose -= handle;
        sdk.OnPause -= handle;
        sdk.OnResume -= handle;
        sdk.OnMute -= handle;
    }
}

void OdeeoAdsProvider::DropInitializationHandlers() {
    auto& sdk = Sdk::Instance();
    sdk.OnInitializationSuccess -= successHandle;
    sdk.OnInitializationFailed -= failureHandle;
}

void OdeeoAdsProvider::Initialize(std::shared_ptr<AdsControllerConfig>, std::function<void(bool)> initializeCallback) {
    auto& sdk = Sdk::Instance();
    // A weak copy is captured beside this, so the handlers can pass the flag on without reading a
    // member of a provider that may be gone.
    std::weak_ptr<bool> live = alive;
    successHandle = sdk.OnInitializationSuccess += [this, live, initializeCallback] {
        PostWhileAlive(live, [this, initializeCallback] {
            // Both handlers go at the first outcome, which keeps a later success event from
            // subscribing again and doubling each route.
            DropInitializationHandlers();
            Subscribe();
            AdsDebug::Log("Initialized Odeeo SDK");
            if (initializeCallback) initializeCallback(true);
        });
    };
    failureHandle = sdk.OnInitializationFailed += [this, live, initializeCallback](int32_t code, const std::string& message) {
        PostWhileAlive(live, [this, initializeCallback, code, message] {
            DropInitializationHandlers();
            AdsDebug::LogError("Failed to initialize Odeeo SDK: " + std::to_string(code) + " - " + message);
            if (initializeCallback) initializeCallback(false);
        });
    };
    AdsDebug::Log("Initializing Odeeo SDK");
    // Called last, because both handlers must be in place for an outcome raised during the call.
    sdk.Initialize(settings ? settings->AppKey() : std::string());
}

// The lookup happens when the posted task runs, not when the event arrives. The placement is
// copied into the task, but event is kept as a bare pointer, so callers must pass a string literal
// or other lasting text.
void OdeeoAdsProvider::Route(const char* event, const std::string& placement, std::function<void(OdeeoAudioAdUnit&)> work) {
    PostWhileAlive(alive, [this, event, placement, work = std::move(work)] {
        auto it = audioIconAdUnits.find(placement);
        if (it == audioIconAdUnits.end() || !it->second) {
            AdsDebug::LogError(std::string("Received Odeeo call ") + event + " for unknown placement: " + placement);
            return;
        }
        work(*it->second);
    });
}

void OdeeoAdsProvider::Subscribe() {
    auto& sdk = Sdk::Instance();
    routeHandles.push_back(sdk.OnAvailabilityChanged += [this](const std::string& id, bool available, const Sdk::AdData& data) {
        Route("OnAdAvailabilityChanged", id, [available, data](OdeeoAudioAdUnit& u) { u.OnAvailabilityChanged(available, data.eCPM); });
    });
    routeHandles.push_back(sdk.OnShow += [this](const std::string& id) { Route("OnShow", id, [](OdeeoAudioAdUnit&) {}); });
    routeHandles.push_back(sdk.OnShowFailed += [this](const std::string& id, int32_t reason, const std::string& description) {
        Route("OnShowFailed", id, [reason, description](OdeeoAudioAdUnit& u) { u.OnShowFailed(reason, description); });
    });
    routeHandles.push_back(sdk.OnClick += [this](const std::string& id) { Route("OnClick", id, [](OdeeoAudioAdUnit& u) { u.OnClick(); }); });
    routeHandles.push_back(sdk.OnClose += [this](const std::string& id, int32_t reason) {
        Route("OnClose", id, [reason](OdeeoAudioAdUnit& u) { u.OnClose(reason); });
    });
    routeHandles.push_back(sdk.OnPause += [this](const std::string& id, int32_t reason) {
        Route("OnPause", id, [reason](OdeeoAudioAdUnit&) { AdsDebug::Log("Odeeo audio ad paused: " + Sdk::ReasonName(reason)); });
    });
    routeHandles.push_back(sdk.OnResume += [this](const std::string& id, int32_t reason) {
        Route("OnResume", id, [reason](OdeeoAudioAdUnit&) { AdsDebug::Log("Odeeo audio ad resumed: " + Sdk::ReasonName(reason)); });
    });
    routeHandles.push_back(sdk.OnMute += [this](const std::string& id, bool muted) {
        Route("OnMute", id, [muted](OdeeoAudioAdUnit&) { AdsDebug::Log(std::string("Odeeo audio ad ") + (muted ? "muted" : "unmuted")); });
    });
}

std::shared_ptr<IAudioAdUnit> OdeeoAdsProvider::CreateAudioAdUnit(Settings adUnitSettings) {
    if (!adUnitSettings) return nullptr;
    const std::string& id = adUnitSettings->Id();
    // Events are routed by id alone, so a second unit would take over the events of the first.
    if (audioIconAdUnits.count(id) != 0) {
        AdsDebug::LogError("Odeeo audio unit " + id + " already exists; the second one is refused");
        return nullptr;
    }
    auto unit = std::make_shared<OdeeoAudioAdUnit>(adUnitSettings);
    // The provider shares ownership and never removes the entry, so events still find the unit
    // after the caller lets go of it.
    audioIconAdUnits[id] = unit;
    return unit;
}

void OdeeoAdsProvider::SetUserId(const std::string& userId) { Sdk::Instance().SetExtendedUserId("adjust", userId); }
void OdeeoAdsProvider::SetDoNotSell(bool doNotSell) { Sdk::Instance().SetDoNotSell(doNotSell); }
void OdeeoAdsProvider::SetIsAgeRestrictedUser(bool flag) { Sdk::Instance().SetIsChildDirected(flag); }
void OdeeoAdsProvider::OnApplicationPause(bool paused) { Sdk::Instance().onApplicationPause(paused); }

}  // namespace QX::Ads::Providers
