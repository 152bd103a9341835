#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Vantor/Services/FakeDelivery.h"

namespace Vantor {

// A scriptable stand-in for the ad network behind the advertisement facade: units per format,
// each serving some type names; per type name whether it may be used, whether an ad is
// loaded and how its watches end. Revenue and error reports are queued from a worker thread
// under a lock, as an SDK's callback thread does, and taken on the main thread. Scripting
// and requests: main thread (the reports: any thread).
class AdNetworkFake {
public:
    enum class Format { Banner, Interstitial, Reward };
    struct WatchAnswer {
        bool shown = true;
        bool status = true;
        int32_t frames = 1;        // frames until the completion (at least 1)
        bool twice = false;        // the completion is delivered a second time a frame later
        bool fromWorker = false;   // the completion comes from the worker thread
    };
    struct Revenue {
        std::string system = "FakeMediation";
        std::string type;
        double value = 0.0;
        std::string currency = "USD";
        std::string network = "FakeNetwork";
        std::string adId;
        std::string placement;
    };
    struct Error {
        std::string system = "FakeMediation";
        int32_t reason = 0;
        int32_t code = 0;
        std::string adId;
        std::string debug;
    };
    struct Unit {
        Format format = Format::Reward;
        std::vector<std::string> types;
    };
    using Done = std::function<void(bool shown, bool status)>;

    AdNetworkFake() = default;
    ~AdNetworkFake();
    AdNetworkFake(const AdNetworkFake&) = delete;
    AdNetworkFake& operator=(const AdNetworkFake&) = delete;

    // Scripting. A unit serves its type names; units added later join the next scan.
    void AddUnit(Format format, std::vector<std::string> types);
    // Whether a type may be used; by default a type may once it was marked wanted.
    void SetAllow(const std::string& type, bool allow);
    void SetLoaded(const std::string& type, bool loaded);
    // A watch without a queued answer shows and rewards after one frame.
    void QueueWatch(const std::string& type, WatchAnswer answer);
    // Queued from the worker thread.
    void ReportRevenue(Revenue revenue);
    void ReportError(Error error);
    void JoinWorkers() { worker_.Join(); }

    // The network side.
    std::vector<Unit> Units(Format format) const;
    bool Allow(const std::vector<std::string>& types) const;
    void Want(const std::vector<std::string>& types, bool want);
    bool Wanted(const std::string& type) const;
    bool Loaded(const std::vector<std::string>& types) const;
    // Shows the first loaded requested type (else the first one); the ad is gone afterwards.
    void Watch(const std::vector<std::string>& types, const std::string& placement, Done done);
    void Banner(const std::vector<std::string>& types, const std::string& placement, bool show);
    std::vector<Revenue> TakeRevenues();
    std::vector<Error> TakeErrors();

    int32_t WatchCount(const std::string& type) const;
    std::vector<std::string> BannerCalls() const;

private:
    std::vector<Unit> units_;
    std::map<std::string, bool> allow_;
    std::map<std::string, bool> wanted_;
    std::map<std::string, bool> loaded_;
    std::map<std::string, std::deque<WatchAnswer>> watches_;
    std::map<std::string, int32_t> watchCounts_;
    std::vector<std::string> bannerCalls_;
    mutable std::mutex reports_;
    std::vector<Revenue> revenues_;
    std::vector<Error> errors_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    FakeWorker worker_;
};

}  // namespace Vantor
