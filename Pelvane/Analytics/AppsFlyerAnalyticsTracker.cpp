/*
 * Loads a set of allowed event names from the remote config at Init and forwards only events found
 * in it. The base class runs AdaptEventName before LogEventImplementation, so entries are compared
 * with the adapted name, in lower case. Purchases take a separate way that skips the set.
 */
#include "Pelvane/Analytics/AppsFlyerAnalyticsTracker.h"

#include <algorithm>
#include <cctype>

#include "Pelvane/Core/IAttribution.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"

namespace Pelvane::Analytics {

void AppsFlyerAnalyticsTracker::Init() {
    SDKCore::Attribution().Init();
    eventWhitelist.clear();
    auto& config = SDKCore::RemoteConfig();
    const JSON::Json allowList = config.Get<JSON::Json>("appsflyer_event_allowlist");
    // An array wins even when empty; the comma-separated text is read only when there is none.
    if (allowList.is_array()) {
        for (const auto& name : allowList)
            if (name.is_string()) eventWhitelist.insert(name.get<std::string>());
        return;
    }
    const std::string whitelist = config.GetString("appsflyer_event_whitelist");
    // Without this, the last insert below would add an empty name.
    if (whitelist.empty()) return;
    size_t start = 0;
    for (size_t comma; (comma = whitelist.find(',', start)) != std::string::npos; start = comma + 1)
        eventWhitelist.insert(whitelist.substr(start, comma - start));
    // The piece after the last comma, or the whole text if it has none. Pieces are stored as
    // written, so an entry must be in lower case and without blanks around it to match.
    eventWhitelist.insert(whitelist.substr(start));
}

// " _Level Up's_ " becomes "Level_Ups". Trimming comes first, so a "_" behind a leading "'" stays.
std::string AppsFlyerAnalyticsTracker::AdaptEventName(const std::string& eventName) {
    const auto edge = [](char c) { return c == '_' || c == ' '; };
    size_t begin = 0, end = eventName.size();
    while (begin < end && edge(eventName[begin])) ++begin;
    while (end > begin && edge(eventName[end - 1])) --end;
    std::string name;
    for (char c : eventName.substr(begin, end - begin)) {
        if (c == '\'') continue;
        name.push_back(c == ' ' ? '_' : c);
    }
    return name;
}

void AppsFlyerAnalyticsTracker::LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime>) {
    const std::string name = e.Name.value_or("");
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only the lookup ignores case: "Level_Up" matches the entry "level_up" and is sent as
    // "Level_Up".
    if (eventWhitelist.count(lower)) SDKCore::Attribution().SendEvent(name, IAttribution::Payload{});
}

void AppsFlyerAnalyticsTracker::LogInAppPurchaseRevenue(const std::string& currencyIsoCode, double revenue,
                                                        const std::string& contentType) {
    SDKCore::Attribution().SendPurchaseEvent(currencyIsoCode, revenue, contentType);
}

}  // namespace Pelvane::Analytics
