#include "Pelvane/Analytics/Analytics.h"

#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"

namespace Pelvane::Analytics {

Analytics::Trackers Analytics::SetupTrackerList() {
    return {std::make_shared<PelvaneAnalyticsTracker>(), std::make_shared<FirebaseAnalyticsTracker>()};
}

void Analytics::Init() {
    if (!trackersToInitalize) trackersToInitalize = SetupTrackerList();
    for (const auto& tracker : *trackersToInitalize) {
        if (!tracker) continue;
        try {
            tracker->Init();
            trackers.push_back(tracker);
        } catch (...) {
            if (auto* sink = Logging::Logs::Error())
                sink->Log("[PVSSDK][Analytics] Exception during " + tracker->TypeName() + " initialization");
            ExceptionLog::Write(std::current_exception());
        }
    }
    sessionHelper = std::make_unique<AnalyticsSessionHelper>();
}

void Analytics::LogEvent(const std::string& eventName, const Json& payload, std::optional<DateTime> customTimestamp) {
    LogEvent(eventName, std::nullopt, std::nullopt, GameType, std::nullopt, payload, customTimestamp);
}

void Analytics::LogEvent(const std::string& eventName, const std::string& argumentType,
                         const std::string& argumentValue, const Json& payload) {
    LogEvent(eventName, argumentType, argumentValue, GameType, std::nullopt, payload);
}

void Analytics::LogEvent(const std::string& eventName, const std::optional<std::string>& argumentType,
                         const std::optional<std::string>& argumentValue, const std::optional<std::string>& gameType,
                         const std::optional<std::string>& screenName, const Json& payload,
                         std::optional<DateTime> customTimestamp) {
    Event e;
    e.Name = eventName;
    e.ArgumentType = argumentType;
    e.ArgumentValue = argumentValue;
    e.GameType = gameType;
    e.ScreenName = screenName;
    e.Subgame = Subgame;
    if (!payload.is_null()) e.Payload = std::make_shared<Json>(payload);
    LogEvent(std::move(e), customTimestamp);
}

void Analytics::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& payload,
                         std::optional<DateTime> customTimestamp) {
    Event e;
    e.Name = eventName;
    e.GameType = GameType;
    e.Subgame = Subgame;
    e.PayloadString = std::make_shared<std::map<std::string, std::string>>(payload);
    LogEvent(std::move(e), customTimestamp);
}

void Analytics::LogEvent(Event e, std::optional<DateTime> customTimestamp) {
    for (const auto& processor : processors) e = processor->ProcessEvent(std::move(e));
    for (const auto& tracker : trackers) tracker->LogEvent(e, customTimestamp);
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    for (const auto& tracker : trackers) tracker->SetUserProperty(key, value);
}

}  // namespace Pelvane::Analytics
