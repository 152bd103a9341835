#pragma once

#include <functional>

#include "Pelvane/Analytics/AnalyticsTracker.h"
#include "Pelvane/JSON.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Pelvane::Analytics {

// The tracker towards Firebase Analytics. This platform has no Firebase: its start-up ends
// the dependency check as unavailable, and it sends nothing, neither as a tracker nor through
// its static senders of ad revenue and attribution milestones.
class FirebaseAnalyticsTracker : public AnalyticsTracker {
public:
    static constexpr int32_t EventNameMaxLength = 40;
    // Completed with true once the dependency check has finished, whatever its outcome.
    static Vantor::TaskCompletionSource<bool>& CheckDependenciesTCS();
    using FirebaseLog = std::function<void(const std::string& name, const JSON::Json& parameters)>;

    static bool IsFirebaseAvailable();
    static void Reset();  // tests
    // Tests: a stand-in for Firebase Analytics' event log; while set, Firebase counts as
    // available to the static senders.
    static void SetFirebaseLogForTests(FirebaseLog log);

    // Each sends nothing unless Firebase is available; names go as written.
    static void SendAdRevenue(const std::string& adProviderName, const std::string& networkName,
                              const std::string& adUnit, const std::string& adFormat, double revenue);
    static void SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName,
                                        const std::string& adUnit, const std::string& adFormat, double revenue,
                                        double threshold);
    static void SendCctrEvent(const std::string& adProviderName, const std::string& networkName,
                              const std::string& adUnit, const std::string& adFormat, double revenue,
                              double cumulativeRevenue);
    static void SendGcProEvent();
    static void OnIdfaForceRefreshed();
    static JSON::Json CreateAdRevenuePayload(const std::string& adProviderName, const std::string& networkName,
                                             const std::string& adUnit, const std::string& adFormat, double revenue);

    void Init() override { CheckDependenciesTCS().TrySetResult(true); }
    void LogEventImplementation(const Event&, std::optional<Quorvik::Engine::DateTime>) override {}
    std::string TypeName() const override { return "FirebaseAnalyticsTracker"; }
};

}  // namespace Pelvane::Analytics
