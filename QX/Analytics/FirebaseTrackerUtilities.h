#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "QX/Analytics/AnalyticParameter.h"

namespace QX::Analytics {

// One parameter of an analytics-service event: text, 64-bit integer or double.
struct FirebaseParameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;
    bool operator==(const FirebaseParameter&) const = default;
};

// Where the Firebase tracker's calls go: the analytics service's event log and its
// analytics-storage consent.
class IFirebaseAnalyticsSink {
public:
    virtual ~IFirebaseAnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetAnalyticsStorageConsent(bool granted) = 0;
};

class FirebaseTrackerUtilities {
public:
    // By type; false for a type the service has no form for.
    static bool CreateFirebaseParameter(const AnalyticParameter& parameter, FirebaseParameter& out);
    // The sink the trackers use; null: the calls go nowhere.
    static IFirebaseAnalyticsSink*& Sink();
    // "NAME k=v …" as logs and play print a call.
    static std::string Line(const std::string& name, const std::vector<FirebaseParameter>& parameters);
};

}  // namespace QX::Analytics
