#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Events/Event.h"
#include "Vantor/Services/FakeDelivery.h"
#include "Vantor/Services/Mediation/AdScript.h"

namespace Vantor {

// A stand-in for the Google Mobile Ads SDK: calls are recorded in order; its answers come a
// frame later, on the main thread or, when asked, from the fake's worker thread. Units answer by
// their script, else by the default (none unless set: no answer).
class MobileAdsFake : public FakeSdk {
public:

    // The SDK side of one adapter's answer; valid only while its native response lives.
    struct AdapterResponseInfo {
        std::string AdapterClassName;
        std::string AdSourceName;
        int64_t LatencyMillis = 0;
        std::weak_ptr<const void> native;
    };
    struct ResponseInfo {
        std::string ResponseId;
        std::string MediationAdapterClassName;
        std::shared_ptr<AdapterResponseInfo> LoadedAdapterResponseInfo;
        std::vector<std::shared_ptr<AdapterResponseInfo>> AdapterResponses;
        std::optional<std::map<std::string, std::string>> ResponseExtras;
    };
    struct AdError {
        int32_t Code = 0;
        std::string Message;
        std::optional<ResponseInfo> Response;
        std::string ToString() const { return "Code " + std::to_string(Code) + ": " + Message; }
    };
    struct AdValue {
        int64_t Value = 0;  // micro-units of the currency
        std::string CurrencyCode;
    };
    struct Reward {
        std::string Type;
        double Amount = 0.0;
    };
    enum class UnderAgeTag { Unspecified, True, False };
    struct RequestConfiguration {
        UnderAgeTag TagForUnderAgeOfConsent = UnderAgeTag::Unspecified;
    };
    struct AdRequest {
        std::map<std::string, std::string> Extras;
    };

    // A loaded interstitial or rewarded ad. Its events come from the SDK's delivery thread.
    class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
    public:
        Event<const AdValue&> OnAdPaid;
        Event<> OnAdFullScreenContentClosed;
        Event<const AdError&> OnAdFullScreenContentFailed;
        Event<> OnAdClicked;

        const std::string& AdUnitId() const { return adUnitId_; }
        const ResponseInfo& GetResponseInfo() const { return response_; }
        bool Destroyed() const;
        void Destroy();
        void Show();
        // Rewarded ads: the reward callback runs before the close when the ad pays out.
        void Show(std::function<void(const Reward&)> onReward);

    private:
        friend class MobileAdsFake;
        FullScreenAd(MobileAdsFake& sdk, std::string adUnitId, ResponseInfo response, AdScript script)
            : sdk_(sdk), adUnitId_(std::move(adUnitId)), response_(std::move(response)), script_(script) {}
        MobileAdsFake& sdk_;
        std::string adUnitId_;
        ResponseInfo response_;
        AdScript script_;
        std::shared_ptr<const int> native_;
        mutable std::mutex lock_;
        bool destroyed_ = false;
    };
    using Ad = std::shared_ptr<FullScreenAd>;
    // Either an ad or an error.
    using LoadCallback = std::function<void(Ad, std::optional<AdError>)>;


    void Initialize(std::function<void()> onInitialized);
    std::optional<RequestConfiguration> GetRequestConfiguration() const;
    void SetRequestConfiguration(const RequestConfiguration& configuration);
    void SetRaiseAdEventsOnMainThread(bool onMainThread);
    void OpenAdInspector();
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    AdScriptTable& Scripts() { return scripts_; }
    void Reset();
    static MobileAdsFake& Instance();

    // Error codes of the SDK's load and show answers.
    static constexpr int32_t ErrorInternal = 0, ErrorNetwork = 2, ErrorNoFill = 3;

private:
    void Load(const std::string& kind, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void ShowAd(const Ad& ad, std::function<void(const Reward&)> onReward);

    std::optional<RequestConfiguration> requestConfiguration_;
    AdScriptTable scripts_;
};

}  // namespace Vantor
