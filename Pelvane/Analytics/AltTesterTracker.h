#pragma once

#include <string>
#include <vector>

#include "Pelvane/Analytics/AnalyticsTracker.h"

namespace Pelvane::Analytics {

// For test automation: keeps the JSON text of every event it takes, in one list shared by all
// instances. Nothing adds it to the trackers on its own.
class AltTesterTracker : public AnalyticsTracker {
public:
    void LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime> customTimestamp) override;
    std::string TypeName() const override { return "AltTesterTracker"; }
    // The texts kept so far; the list starts empty again.
    static std::vector<std::string> GetLoggedEvents();
    // The event with its field names, absent members as null.
    static std::string ToJson(const Event& e);
};

}  // namespace Pelvane::Analytics
