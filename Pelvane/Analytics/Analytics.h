#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Analytics/AnalyticsSessionHelper.h"
#include "Pelvane/Analytics/AnalyticsTracker.h"
#include "Pelvane/Analytics/Event.h"
#include "Vantor/Events/Event.h"

namespace Pelvane::Analytics {

class IAnalyticsEventProcessor {
public:
    virtual ~IAnalyticsEventProcessor() = default;
    virtual Event ProcessEvent(Event e) = 0;
};

// The SDK's one analytics entry: completes an event with the facade's labels, runs the
// processors and hands a copy to every active tracker.
class Analytics {
public:
    using Json = JSON::Json;
    using DateTime = Quorvik::Engine::DateTime;
    using Trackers = std::vector<std::shared_ptr<AnalyticsTracker>>;

    virtual ~Analytics() = default;

    std::optional<std::string> Subgame;
    std::optional<std::string> GameType;
    std::string LastShownScreenName = "App_Start";
    Vantor::Event<> SessionStarted;
    Vantor::Event<> SessionEnded;
    Vantor::Event<> SessionResumed;

    // Must come before Init.
    void SetTrackers(Trackers trackers) { trackersToInitalize = std::move(trackers); }
    virtual Trackers SetupTrackerList();
    void Init();
    void AddEventProcessor(std::shared_ptr<IAnalyticsEventProcessor> processor) {
        processors.push_back(std::move(processor));
    }
    const Trackers& ActiveTrackers() const { return trackers; }
    AnalyticsSessionHelper* SessionHelper() const { return sessionHelper.get(); }

    // A payload that is JSON null means none.
    void LogEvent(const std::string& eventName, const Json& payload = Json(),
                  std::optional<DateTime> customTimestamp = std::nullopt);
    void LogEvent(const std::string& eventName, const std::string& argumentType, const std::string& argumentValue,
                  const Json& payload);
    void LogEvent(const std::string& eventName, const std::optional<std::string>& argumentType,
                  const std::optional<std::string>& argumentValue, const std::optional<std::string>& gameType,
                  const std::optional<std::string>& screenName, const Json& payload,
                  std::optional<DateTime> customTimestamp = std::nullopt);
    void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& payload,
                  std::optional<DateTime> customTimestamp = std::nullopt);
    void LogEvent(Event e, std::optional<DateTime> customTimestamp = std::nullopt);

    void SetUserProperty(const std::string& key, const std::string& value);

private:
    Trackers trackers;
    std::optional<Trackers> trackersToInitalize;
    std::vector<std::shared_ptr<IAnalyticsEventProcessor>> processors;
    std::unique_ptr<AnalyticsSessionHelper> sessionHelper;
};

}  // namespace Pelvane::Analytics
