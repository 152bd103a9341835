#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Services/FakeDelivery.h"

namespace Vantor {

// A stand-in for the attribution SDK: calls are recorded in order, one text each ("InitSdk
// token=… environment=…", "TOKEN time=… product=…" for a tracked event, "TrackAdRevenue …",
// "TrackMeasurementConsent …", "TrackThirdPartySharing …", "SetPushToken"); the id, version
// and attribution are answered as scripted: a frame later on the main thread or, when asked,
// from the fake's worker thread; late by a number of frames; or never.
class AdjustFake : public FakeSdk {
public:
    static constexpr const char* TemplatePath = "Adjust/AdjustSdk";

    struct Config {
        std::string appToken;
        std::string environment;  // "sandbox" or "production"
        bool allowSuppressLogLevel = false;
        std::string logLevel;  // "Debug" or "Suppress"
    };
    struct Event {
        std::string token;
        std::map<std::string, std::string> callbackParameters;
        std::string productId;
    };
    struct AdRevenue {
        std::string source;
        double revenue = 0.0;
        std::string currency;
        std::optional<int32_t> adImpressionsCount;
        std::string adRevenueNetwork;
        std::string adRevenueUnit;
        std::string adRevenuePlacement;
        std::map<std::string, std::string> callbackParameters;
    };
    // The partner-sharing choice sent with TrackThirdPartySharing.
    struct ThirdPartySharing {
        std::optional<bool> isEnabled;
    };
    struct Attribution {
        std::string network;
        std::string campaign;
    };
    // An answer: its value (none: the callback is never called) and how many frames it waits.
    template <typename T>
    struct Script {
        std::optional<T> value;
        int32_t frames = 1;
    };

    void InitSdk(const Config& config);
    void TrackEvent(const Event& event);
    void TrackAdRevenue(const AdRevenue& revenue);
    // The COPPA mode, recorded as "EnableCoppaComplianceInDelay" / "DisableCoppaComplianceInDelay".
    void EnableCoppaComplianceInDelay();
    void DisableCoppaComplianceInDelay();
    // The last COPPA call: true enabled, false disabled, none before either.
    std::optional<bool> CoppaCompliance() const;
    // Recorded as "TrackMeasurementConsent true|false".
    void TrackMeasurementConsent(bool consent);
    // Recorded as "TrackThirdPartySharing enabled=true|false" (or "enabled=unset").
    void TrackThirdPartySharing(const ThirdPartySharing& sharing);
    // The token itself is never recorded.
    void SetPushToken(const std::string& token);
    void GetAdid(std::function<void(std::string)> callback);
    void GetSdkVersion(std::function<void(std::string)> callback);
    // The record may be absent (the service knows none).
    void GetAttribution(std::function<void(const Attribution*)> callback);

    void ScriptAdid(Script<std::string> script);
    void ScriptVersion(Script<std::string> script);
    // A value of none there answers with no record.
    void ScriptAttribution(Script<std::optional<Attribution>> script);
    bool Started() const;
    void Reset();
    static AdjustFake& Instance();
    // The SDK's scene component, whose template starts it manually.
    static void RegisterTemplate();

private:
    void Later(int32_t frames, std::function<void()> answer);

    Script<std::string> adid_{std::string("fake-adjust-id"), 1};
    Script<std::string> version_{std::string("unity5.0.0@android5.0.0"), 1};
    Script<std::optional<Attribution>> attribution_{std::optional<Attribution>(Attribution{"Organic", ""}), 1};
    bool started_ = false;
    std::optional<bool> coppa_;
};

// The SDK's scene component: with `startManually` it waits for InitSdk.
class AdjustSdk : public Behaviour {
public:
    bool startManually = true;
};

}  // namespace Vantor
