#pragma once

#include <optional>
#include <string>

#include "Pelvane/Analytics/Event.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Pelvane::Analytics {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void LogEvent(Event e, std::optional<Quorvik::Engine::DateTime> customTimestamp) = 0;
};

// The base of every tracker: adapts the name, then takes the event.
class AnalyticsTracker : public IAnalyticsTracker {
public:
    void LogEvent(Event e, std::optional<Quorvik::Engine::DateTime> customTimestamp) override {
        if (e.Name) e.Name = AdaptEventName(*e.Name);
        LogEventImplementation(e, customTimestamp);
    }
    virtual void Init() {}
    virtual std::string AdaptEventName(const std::string& eventName) { return eventName; }
    virtual void LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime> customTimestamp) = 0;
    virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}
    // The class name as the start-up log names it.
    virtual std::string TypeName() const = 0;
};

}  // namespace Pelvane::Analytics
