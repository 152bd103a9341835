#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Analytics/AnalyticsSessionHelper.h"
#include "Pelvane/Analytics/AnalyticsTracker.h"
#include "Pelvane/Analytics/Event.h"
#include "Pelvane/Analytics/GameEndReason.h"
#include "Pelvane/Analytics/GameStartType.h"
#include "Pelvane/Analytics/IAnalyticsEventProcessor.h"
#include "Vantor/Events/Event.h"

namespace Pelvane::Analytics {

// The SDK's one analytics entry: completes an event with the facade's labels, runs the
// processors and hands a copy to every active tracker. A processor or tracker that fails is
// logged by its class name and skipped; the others still run.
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

    // "Game_Start" / "Game_End" with the type or reason as argument; false (nothing logged)
    // for a value outside the enumeration.
    bool LogGameStart(GameStartType gameStartType, const std::optional<std::string>& screenName,
                      const Json& payload = Json());
    bool LogGameEnd(GameEndReason reason, const std::optional<std::string>& screenName, const Json& payload = Json());
    void LogScreenShown(const std::string& screenName, const std::optional<std::string>& argumentType = std::nullopt,
                        const std::optional<std::string>& argumentValue = std::nullopt, const Json& payload = Json());
    // Remembers the screen and logs the event as "Screen_Shown".
    void LogScreenShown(Event e);

    void SetUserProperty(const std::string& key, const std::string& value);
    const std::vector<std::shared_ptr<IAnalyticsEventProcessor>>& Processors() const { return processors; }

private:
    bool LogRound(bool known, const char* what, int32_t value, const std::string& eventName,
                  const std::string& argumentType, const std::string& argumentValue,
                  const std::optional<std::string>& screenName, const Json& payload);

    Trackers trackers;
    std::optional<Trackers> trackersToInitalize;
    std::vector<std::shared_ptr<IAnalyticsEventProcessor>> processors;
    std::unique_ptr<AnalyticsSessionHelper> sessionHelper;
};

}  // namespace Pelvane::Analytics
