/*
 * Builds analytics events and sends them to every active tracker. The LogEvent overloads, rounds
 * and screens all end in the one that takes an Event, which first runs the processors in order,
 * each working on the result of the one before, and then gives the final event to the trackers.
 * Init has to run before the default trackers receive anything. An exception from a processor or
 * tracker is logged and does not stop the others.
 */
#include "Pelvane/Analytics/Analytics.h"

#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/Analytics/GameRoundIdEventProcessor.h"
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"

namespace Pelvane::Analytics {

Analytics::Trackers Analytics::SetupTrackerList() {
    return {std::make_shared<PelvaneAnalyticsTracker>(), std::make_shared<FirebaseAnalyticsTracker>()};
}

void Analytics::Init() {
    // Goes to the front so that it runs ahead of processors that were added before Init.
    processors.insert(processors.begin(), std::make_shared<GameRoundIdEventProcessor>());
    // A list set before Init replaces the default pair instead of adding to it.
    if (!trackersToInitalize) trackersToInitalize = SetupTrackerList();
    for (const auto& tracker : *trackersToInitalize) {
        if (!tracker) continue;
        try {
            tracker->Init();
            // Reached only when Init did not throw, so a tracker that failed to start receives no
            // events.
            trackers.push_back(tracker);
        } catch (...) {
            if (auto* sink = Logging::Logs::Error())
                sink->Log("[PVSSDK][Analytics] Exception during " + tracker->TypeName() + " initialization");
            ExceptionLog::Write(std::current_exception());
        }
    }
    // Comes after the tracker loop so that events logged by the session start find the trackers in
    // place.
    sessionHelper = std::make_unique<AnalyticsSessionHelper>(this);
    sessionHelper->Init();
    sessionHelper->CheckForSessionRestart(true);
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
    // A null payload leaves Payload unset, so trackers can tell "no payload" from an empty object.
    if (!payload.is_null()) e.Payload = std::make_shared<Json>(payload);
    LogEvent(std::move(e), customTimestamp);
}

void Analytics::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& payload,
                         std::optional<DateTime> customTimestamp) {
    Event e;
    e.Name = eventName;
    e.GameType = GameType;
    e.Subgame = Subgame;
    // Text maps travel in PayloadString and leave Payload unset; the JSON overloads do the
    // reverse.
    e.PayloadString = std::make_shared<std::map<std::string, std::string>>(payload);
    LogEvent(std::move(e), customTimestamp);
}

void Analytics::LogEvent(Event e, std::optional<DateTime> customTimestamp) {
    // Copies: a processor or tracker may add another while the event passes.
    const auto stepping = processors;
    for (const auto& processor : stepping) {
        try {
            // If this throws, nothing is assigned and the event goes on to the next processor
            // without this step's result.
            e = processor->ProcessEvent(e);
        } catch (...) {
            if (auto* sink = Logging::Logs::Error())
                sink->Log("[PVSSDK][Analytics] Exception in " + processor->TypeName() + " while processing \"" +
                          e.Name.value_or("") + "\"");
            ExceptionLog::Write(std::current_exception());
        }
    }
    // Copied after the processors have run, so a tracker added by one of them already gets this
    // event, while one added by a tracker waits for the next.
    const auto active = trackers;
    for (const auto& tracker : active) {
        try {
            tracker->LogEvent(e, customTimestamp);
        } catch (...) {
            if (auto* sink = Logging::Logs::Error())
                sink->Log("[PVSSDK][Analytics] Exception in " + tracker->TypeName() + " while logging \"" +
                          e.Name.value_or("") + "\"");
            ExceptionLog::Write(std::current_exception());
        }
    }
}

bool Analytics::LogGameStart(GameStartType gameStartType, const std::optional<std::string>& screenName,
                             const Json& payload) {
    std::string type;
    // Fills type with the analytics text, or reports an unknown value, which LogRound then
    // rejects.
    const bool known = GameStartTypeExtensions::ToAnalyticsString(gameStartType, type);
    return LogRound(known, "Game start type", static_cast<int32_t>(gameStartType), "Game_Start", "game_start_type", type,
                    screenName, payload);
}

bool Analytics::LogGameEnd(GameEndReason reason, const std::optional<std::string>& screenName, const Json& payload) {
    std::string text;
    const bool known = GameEndReasonExtensions::ToAnalyticsString(reason, text);
    return LogRound(known, "Game end reason", static_cast<int32_t>(reason), "Game_End", "reason", text, screenName,
                    payload);
}

// Shared end of game start and game end. An unknown value is logged with its number and returns
// false without sending an event. A result of true means the event was passed on, not that a
// tracker accepted it.
bool Analytics::LogRound(bool known, const char* what, int32_t value, const std::string& eventName,
                         const std::string& argumentType, const std::string& argumentValue,
                         const std::optional<std::string>& screenName, const Json& payload) {
    if (!known) {
        if (auto* sink = Logging::Logs::Error())
            sink->Log(std::string("[PVSSDK][Analytics] ") + what + " " + std::to_string(value) + " is out of range");
        return false;
    }
    LogEvent(eventName, argumentType, argumentValue, GameType, screenName, payload);
    return true;
}

void Analytics::LogScreenShown(const std::string& screenName, const std::optional<std::string>& argumentType,
                               const std::optional<std::string>& argumentValue, const Json& payload) {
    Event e;
    e.Name = "Screen_Shown";
    e.GameType = GameType;
    e.Subgame = Subgame;
    e.ScreenName = screenName;
    e.ArgumentType = argumentType;
    e.ArgumentValue = argumentValue;
    if (!payload.is_null()) e.Payload = std::make_shared<Json>(payload);
    LogScreenShown(std::move(e));
}

void Analytics::LogScreenShown(Event e) {
    // Stored before the event is sent, so processors and trackers that read it see the new screen.
    // An event without a screen name clears it to an empty string.
    LastShownScreenName = e.ScreenName.value_or("");
    // Overwrites any name the caller put in the event.
    e.Name = "Screen_Shown";
    LogEvent(std::move(e));
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    // Reaches only trackers that are active now; the value is not kept for one that joins later.
    for (const auto& tracker : trackers) tracker->SetUserProperty(key, value);
}

}  // namespace Pelvane::Analytics
