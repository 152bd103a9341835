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

#include "Vantor/Math/Rect.h"
#include "Vantor/Services/FakeDelivery.h"

namespace Vantor {

// A scriptable stand-in for an ad-mediation network: per unit id a queue of load answers,
// show answers, revenues and clicks. Every answer arrives on a later frame (the main-thread
// queue carries it), on the main thread or, when asked, from the fake's one worker thread (in
// order, as a network's callback thread does). Requests are recorded. Scripting and requests:
// main thread.
class MediationNetworkFake {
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
    MediationNetworkFake(const MediationNetworkFake&) = delete;
    MediationNetworkFake& operator=(const MediationNetworkFake&) = delete;

    // Scripting. A unit without a queued load answer never answers; without a show answer it
    // closes normally.
    void QueueLoad(const std::string& unitId, LoadAnswer answer);
    void QueueShow(const std::string& unitId, ShowAnswer answer);
    // Paid when the unit's next ad is shown (before it closes).
    void QueueRevenue(const std::string& unitId, Revenue revenue);
    void QueueClick(const std::string& unitId);
    // Frames between a request and its answer (at least 1).
    void SetDelayFrames(int32_t frames);
    void SetWorkerThread(bool worker);

    // The network side. `done` runs on a later frame (never for Never).
    void Load(const std::string& unitId, std::optional<double> priceFloor, std::function<void(const LoadAnswer&)> done);
    // Clicks, then revenue, then the close or the display failure (a failed display pays nothing).
    void Show(const std::string& unitId, const std::optional<std::string>& placement, ShowHandlers handlers);

    std::vector<LoadRequest> Loads() const;
    std::vector<LoadRequest> Loads(const std::string& unitId) const;
    int32_t ShowCount(const std::string& unitId) const;
    std::vector<std::string> ShowPlacements(const std::string& unitId) const;
    // Waits until the worker thread has run every answer handed to it so far.
    void JoinWorkers();

    // The SDK-level calls a mediation SDK offers beside its units (banner layout and refresh,
    // direct loads, verbose logging, debugger, consent state, initialised flag). Each call is
    // recorded as (name, argument) in call order.
    struct SdkCall {
        std::string name;
        std::string argument;
        bool operator==(const SdkCall&) const = default;
    };
    Rect GetBannerLayout(const std::string& unitId);
    void LoadBanner(const std::string& unitId);
    void StartBannerAutoRefresh(const std::string& unitId);
    void StopBannerAutoRefresh(const std::string& unitId);
    void LoadInterstitial(const std::string& unitId);
    void LoadRewardedAd(const std::string& unitId);
    void SetVerboseLogging(bool enabled);
    void ShowMediationDebugger();
    // "Unknown", "Applies" or "DoesNotApply".
    std::string ConsentDialogState();
    bool IsInitialized();
    // Scripting of the answers above.
    void SetBannerLayout(const std::string& unitId, Rect layout);
    void SetConsentDialogState(std::string state);
    void SetInitialized(bool initialized);
    std::vector<SdkCall> SdkCalls() const;
    void ClearSdkCalls();
    // The one instance standing in for the MAX SDK of the build.
    static const std::shared_ptr<MediationNetworkFake>& Max();

private:
    void Deliver(std::function<void()> answer);

    mutable std::mutex lock_;
    std::map<std::string, std::deque<LoadAnswer>> loads_;
    std::map<std::string, std::deque<ShowAnswer>> shows_;
    std::map<std::string, std::deque<Revenue>> revenues_;
    std::map<std::string, int32_t> clicks_;
    std::vector<LoadRequest> loadRequests_;
    std::map<std::string, std::vector<std::string>> showRequests_;
    std::vector<SdkCall> sdkCalls_;
    std::map<std::string, Rect> bannerLayouts_;
    std::string consentDialogState_ = "Unknown";
    bool initialized_ = true;
    int32_t delayFrames_ = 1;
    bool workerThread_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    FakeWorker worker_;
};

}  // namespace Vantor
