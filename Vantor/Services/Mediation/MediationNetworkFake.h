#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Vantor/Events/Event.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Services/FakeDelivery.h"
#include "Vantor/Services/Mediation/AdScript.h"

namespace Vantor {

// A scriptable stand-in for an ad-mediation network: per unit id a queue of load answers,
// show answers, revenues and clicks. Every answer arrives on a later frame (the main-thread
// queue carries it), on the main thread or, when asked, from the fake's one worker thread (in
// order, as a network's callback thread does). Requests are recorded. Scripting and requests:
// main thread.
class MediationNetworkFake : public FakeSdk {
public:
    enum class LoadKind { Fill, NoFill, NoConnection, Never };
    struct LoadAnswer {
        LoadKind kind = LoadKind::Fill;
        double revenue = 0.0;
        std::optional<std::string> currency = std::string("USD");
        std::string network = "FakeNetwork";
        int32_t errorCode = 0;
        bool hasRevenue = true;

        static LoadAnswer Filled(double revenue, std::string currency = "USD") {
            return {LoadKind::Fill, revenue, std::move(currency), "FakeNetwork", 0, true};
        }
        static LoadAnswer FilledWithoutRevenue() { return {LoadKind::Fill, 0.0, std::nullopt, "FakeNetwork", 0, false}; }
        static LoadAnswer NoFill(int32_t errorCode = 204) { return {LoadKind::NoFill, 0.0, std::nullopt, "", errorCode, false}; }
        static LoadAnswer NoConnection(int32_t errorCode = -1009) {
            return {LoadKind::NoConnection, 0.0, std::nullopt, "", errorCode, false};
        }
        static LoadAnswer Never() { return {LoadKind::Never, 0.0, std::nullopt, "", 0, false}; }
    };
    enum class ShowKind { Closed, Dismissed, DisplayFailed };
    struct ShowAnswer {
        ShowKind kind = ShowKind::Closed;
        int32_t errorCode = 0;
    };
    struct Revenue {
        double value = 0.0;
        std::string currency = "USD";
        std::string network = "FakeNetwork";
    };
    struct LoadRequest {
        std::string unitId;
        std::optional<double> priceFloor;
    };
    struct ShowHandlers {
        std::function<void(const ShowAnswer&)> done;
        std::function<void(const Revenue&)> paid;
        std::function<void()> clicked;
    };

    MediationNetworkFake() = default;
    ~MediationNetworkFake();  // finishes the worker's queue and stops it

    // Scripting. A unit without a queued load answer never answers; without a show answer it
    // closes normally.
    void QueueLoad(const std::string& unitId, LoadAnswer answer);
    void QueueShow(const std::string& unitId, ShowAnswer answer);
    // Paid when the unit's next ad is shown (before it closes).
    void QueueRevenue(const std::string& unitId, Revenue revenue);
    void QueueClick(const std::string& unitId);

    // The network side. `done` runs on a later frame (never for Never).
    void Load(const std::string& unitId, std::optional<double> priceFloor, std::function<void(const LoadAnswer&)> done);
    // Clicks, then revenue, then the close or the display failure (a failed display pays nothing).
    void Show(const std::string& unitId, const std::optional<std::string>& placement, ShowHandlers handlers);

    std::vector<LoadRequest> Loads() const;
    std::vector<LoadRequest> Loads(const std::string& unitId) const;
    int32_t ShowCount(const std::string& unitId) const;
    std::vector<std::string> ShowPlacements(const std::string& unitId) const;

    // The SDK-level calls a mediation SDK offers beside its units (banner layout and refresh,
    // direct loads, verbose logging, debugger, consent state, initialised flag). Each call is
    // recorded as (name, argument) in call order.
    using SdkCall = FakeSdk::Call;
    Rect GetBannerLayout(const std::string& unitId);
    void LoadBanner(const std::string& unitId);
    void StartBannerAutoRefresh(const std::string& unitId);
    void StopBannerAutoRefresh(const std::string& unitId);
    void SetVerboseLogging(bool enabled);
    void ShowMediationDebugger();
    // "Unknown", "Applies" or "DoesNotApply".
    std::string ConsentDialogState();
    bool IsInitialized();
    // Scripting of the answers above.
    void SetBannerLayout(const std::string& unitId, Rect layout);
    void SetConsentDialogState(std::string state);
    void SetInitialized(bool initialized);
    std::vector<SdkCall> SdkCalls() const { return Calls(); }
    void ClearSdkCalls() { ClearCalls(); }

    // ---- The MAX SDK's own calls and events (the instance Max() stands for the SDK) ----
    struct MaxNetworkResponse {
        std::string MediatedNetworkName;
        int64_t LatencyMillis = 0;
    };
    struct MaxWaterfall {
        std::optional<std::string> Name;
        std::optional<std::string> TestName;
        std::vector<MaxNetworkResponse> NetworkResponses;
        int64_t LatencyMillis = 0;
    };
    struct MaxAdInfo {
        std::string AdUnitIdentifier;
        std::string NetworkName;
        std::string NetworkPlacement;
        std::string Placement;
        double Revenue = 0.0;  // US dollars for the impression
        std::optional<MaxWaterfall> WaterfallInfo;
    };
    struct MaxErrorInfo {
        int32_t Code = 0;
        std::string Message;
        std::optional<MaxWaterfall> WaterfallInfo;
    };
    struct MaxSdkConfiguration {
        bool IsSuccessfullyInitialized = true;
    };
    struct MaxReward {
        std::string Label = "coins";
        int32_t Amount = 1;
        std::string ToString() const { return "Reward: " + std::to_string(Amount) + " " + Label; }
    };
    enum class MaxFormat { Interstitial, Rewarded, AppOpen, Banner };
    // The events of one format; each carries the unit id first. Raised on the main thread or,
    // when asked, on the fake's worker thread.
    struct MaxEvents {
        Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
        Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
        Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
        Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
        Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
        Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
        Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
        Event<const std::string&, const std::string&, const MaxAdInfo&> OnAdReviewCreativeIdGeneratedEvent;
        Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;  // rewarded only
    };
    MaxEvents& Events(MaxFormat format);
    Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;

    // Answers of units not scripted by the queues above: per unit, else the default (none unless
    // set). A filled ad pays its revenue when shown.
    AdScriptTable& Scripts() { return scripts_; }
    // The configuration InitializeSdk reports (a frame later).
    void SetSdkInitializeSuccess(bool success);
    // IsTablet's answer; unset, the device profile's screen decides (7 inches across or more).
    void SetTablet(std::optional<bool> tablet);

    void SetSdkKey(const std::string& key);
    void InitializeSdk(const std::vector<std::string>& adUnitIds);
    void SetExtraParameter(const std::string& key, const std::optional<std::string>& value);
    void SetMuted(bool muted);
    void SetUserId(const std::string& userId);
    void SetHasUserConsent(bool consent);
    void SetDoNotSell(bool doNotSell);
    bool IsTablet();

    void LoadInterstitial(const std::string& unitId);
    bool IsInterstitialReady(const std::string& unitId);
    void ShowInterstitial(const std::string& unitId, const std::optional<std::string>& placement);
    void SetInterstitialExtraParameter(const std::string& unitId, const std::string& key, const std::optional<std::string>& value);
    void SetInterstitialLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value);
    void LoadRewardedAd(const std::string& unitId);
    bool IsRewardedAdReady(const std::string& unitId);
    void ShowRewardedAd(const std::string& unitId, const std::optional<std::string>& placement);
    void SetRewardedAdExtraParameter(const std::string& unitId, const std::string& key, const std::optional<std::string>& value);
    void SetRewardedAdLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value);
    void LoadAppOpenAd(const std::string& unitId);
    bool IsAppOpenAdReady(const std::string& unitId);
    void ShowAppOpenAd(const std::string& unitId, const std::optional<std::string>& placement);
    void SetAppOpenAdExtraParameter(const std::string& unitId, const std::string& key, const std::optional<std::string>& value);
    // A created banner loads once (its answer a frame later).
    void CreateBanner(const std::string& unitId, const std::string& position);
    void SetBannerBackgroundColor(const std::string& unitId, float r, float g, float b, float a);
    void SetBannerPlacement(const std::string& unitId, const std::optional<std::string>& placement);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::optional<std::string>& value);
    void SetBannerLocalExtraParameter(const std::string& unitId, const std::string& key, const std::string& value);

    // The last value a per-unit extra parameter was set to (outer none: never set; inner none:
    // set to null), and the last local extra parameter.
    std::optional<std::optional<std::string>> ExtraParameter(const std::string& unitId, const std::string& key) const;
    std::optional<std::string> LocalExtraParameter(const std::string& unitId, const std::string& key) const;
    // The network takes back every ready full-screen ad: each unit hears a no-fill load failure
    // a frame later, as when its ad expired and no other came.
    void WithdrawAds();
    // Forgets every script, record, ready ad and pending answer (tests; the instance is shared).
    void Reset();
    // The one instance standing in for the MAX SDK of the build.
    static const std::shared_ptr<MediationNetworkFake>& Max();

private:
    struct Paid {
        std::optional<Revenue> revenue;
        int32_t clicks = 0;
    };
    // What a show pays: the queued revenue, else the scripted one; and the queued clicks. A
    // failed display pays nothing.
    Paid TakePaid(const std::string& unitId, const ShowAnswer& answer, std::optional<double> scriptedRevenue);
    // The load answer as the format's events, a frame later; a filled full-screen ad is ready.
    void AnswerLoad(MaxFormat format, const std::string& unitId, const LoadAnswer& answer);
    void LoadFormat(MaxFormat format, const char* call, const std::string& unitId);
    bool IsReady(MaxFormat format, const char* call, const std::string& unitId);
    void ShowFormat(MaxFormat format, const char* call, const std::string& unitId, const std::optional<std::string>& placement);
    void SetUnitExtra(const char* call, const std::string& unitId, const std::string& key, const std::optional<std::string>& value);
    void SetUnitLocalExtra(const char* call, const std::string& unitId, const std::string& key, const std::string& value);
    // The queued answer, else the scripted one, else Never.
    LoadAnswer NextLoad(const std::string& unitId);
    ShowAnswer NextShow(const std::string& unitId, std::optional<double>& scriptedRevenue);

    std::map<std::string, std::deque<LoadAnswer>> loads_;
    std::map<std::string, std::deque<ShowAnswer>> shows_;
    std::map<std::string, std::deque<Revenue>> revenues_;
    std::map<std::string, int32_t> clicks_;
    std::vector<LoadRequest> loadRequests_;
    std::map<std::string, std::vector<std::string>> showRequests_;
    std::map<std::string, Rect> bannerLayouts_;
    std::string consentDialogState_ = "Unknown";
    bool initialized_ = true;
    bool sdkInitializeSuccess_ = true;
    std::optional<bool> tablet_;
    AdScriptTable scripts_;
    MaxEvents events_[4];
    std::map<std::string, MaxAdInfo> readyAds_;  // by unit id
    std::map<std::string, MaxFormat> readyFormats_;
    std::map<std::string, std::map<std::string, std::optional<std::string>>> extras_;
    std::map<std::string, std::map<std::string, std::string>> localExtras_;
};

}  // namespace Vantor
