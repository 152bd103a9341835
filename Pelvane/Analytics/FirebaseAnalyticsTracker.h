#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Pelvane/Analytics/AnalyticsTracker.h"
#include "Pelvane/Core/JSON.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Pelvane::Analytics {

// The tracker towards Firebase Analytics: once its start-up's dependency check passes it
// forwards each event's name and parameters, user properties, and the ad revenue and
// attribution milestones of its static senders. Without its start-up everything stays silent.
class FirebaseAnalyticsTracker : public AnalyticsTracker {
public:
    static constexpr int32_t EventNameMaxLength = 40;
    // Completed with true once the dependency check has finished, whatever its outcome.
    static Vantor::TaskCompletionSource<bool>& CheckDependenciesTCS();
    using FirebaseLog = std::function<void(const std::string& name, const JSON::Json& parameters)>;

    static bool IsFirebaseAvailable();
    static void Reset();  // tests
    // Tests: an event log in place of Firebase Analytics for the static senders; while set,
    // Firebase counts as available to them.
    static void SetFirebaseLogForTests(FirebaseLog log);
    // One payload entry as a Firebase parameter; none for kinds Firebase does not take.
    static std::optional<Vantor::FirebaseFake::Parameter> ConvertToFirebaseParameter(const std::string& name,
                                                                                    const JSON::Json& value);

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

    // Starts the dependency check and returns at once.
    void Init() override;
    // Blanks, "-", "[" and "]" become "_"; at most 40 characters.
    std::string AdaptEventName(const std::string& eventName) override;
    void LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime> customTimestamp) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    std::string TypeName() const override { return "FirebaseAnalyticsTracker"; }
};

}  // namespace Pelvane::Analytics
