/*
 * Loads the analytics catalogue from JSON in three stages: everything is read into a fresh record,
 * the attribution tokens are checked across the definitions, and the result is copied into the
 * caller's object. The Read helpers treat an absent key as success and leave the default in place,
 * while a value of the wrong kind ends the load with a message in error. A bad token is a milder
 * matter: it is logged and dropped, and the load goes on.
 */
#include "QX/Analytics/AnalyticsData.h"

#include <set>

#include "QX/Utilities/ConfigJson.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Frame/Application.h"

namespace QX::Analytics {

namespace {

using Json = nlohmann::ordered_json;
using Utilities::DevLog;
using Utilities::LogCategory;

bool ReadFlags(const Json& json, const char* key, AffectedAnalytics& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_number_integer()) {
        error = std::string("\"") + key + "\" is not an integer";
        return false;
    }
    // Read as 64 bits so that the range test sees the real number: 2147483648 is refused here,
    // where a direct 32-bit read would turn it negative.
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) {
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<AffectedAnalytics>(static_cast<int32_t>(value));
    return true;
}

bool ReadText(const Json& json, const char* key, std::optional<std::string>& out, std::string& error) {
    auto it = json.find(key);
    // An explicit JSON null counts as absent, so a definition can spell out that it has no token.
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadInt(const Json& json, const char* key, int32_t& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    return Utilities::ConfigJson::Read(*it, out, error);
}

bool ReadEvent(const Json& json, const char* key, AnalyticEvent& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_object()) {
        error = std::string("\"") + key + "\" is not an object";
        return false;
    }
    AffectedAnalytics flags = AffectedAnalytics::Nothing;
    std::optional<std::string> name, token;
    if (!ReadFlags(*it, "affectedAnalytics", flags, error) || !ReadText(*it, "eventName", name, error) ||
        !ReadText(*it, "adjustToken", token, error)) {
        // The event's key goes in front of the inner message, giving for example: eventHintUse:
        // "eventName" is not a text.
        error = std::string(key) + ": " + error;
        return false;
    }
    // An event without a name is accepted and gets empty text. The constructor also turns an empty
    // token into null.
    out = AnalyticEvent(flags, name.value_or(""), token);
    return true;
}

// Reads a list as a whole or not at all: entries gather in a local vector, and out is replaced
// only after the last one has passed. The read callback fills one entry and explains a failure
// through error.
template <class T, class Read>
bool ReadList(const Json& json, const char* key, std::vector<T>& out, std::string& error, Read read) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    std::vector<T> list;
    for (const auto& entry : *it) {
        T item;
        if (!entry.is_object() || !read(entry, item, error)) {
            // An empty error is what marks an entry that is not an object, so error has to be
            // empty when the load starts.
            error = std::string(key) + ": " + (error.empty() ? "an entry is not an object" : error);
            return false;
        }
        list.push_back(std::move(item));
    }
    out = std::move(list);
    return true;
}

// Drops a token that is not six characters or that an earlier definition already holds.
void CheckToken(std::optional<std::string>& token, const std::string& owner, std::set<std::string>& seen) {
    if (!token) return;
    // The checks use a trimmed copy, so " abc123" counts as six characters and clashes with
    // "abc123". A token that passes keeps its blanks in the definition.
    std::string text = *token;
    const char* space = " \t\r\n";
    const auto begin = text.find_first_not_of(space);
    text = begin == std::string::npos ? std::string() : text.substr(begin, text.find_last_not_of(space) - begin + 1);
    // A blank token becomes null without a log entry, as it amounts to having no token.
    if (text.empty()) {
        token.reset();
        return;
    }
    if (text.size() != AnalyticsData::TokenLength) {
        DevLog::Error(LogCategory::Analytics,
                      "Attribution token <" + text + "> of <" + owner + "> is not six characters; dropped");
        token.reset();
    } else if (!seen.insert(text).second) {
        DevLog::Error(LogCategory::Analytics,
                      "Attribution token <" + text + "> of <" + owner + "> is already used; dropped");
        token.reset();
    }
}

}  // namespace

AnalyticParameter AnalyticsData::InternetConnectionParameter() {
    // Any kind of connection counts as 1; only NotReachable gives 0.
    const bool reachable = Vantor::Application::internetReachability() != Vantor::NetworkReachability::NotReachable;
    return AnalyticParameter(PARAM_INTERNET_CONNECTION, static_cast<int64_t>(reachable ? 1 : 0));
}

bool AnalyticsData::FromJson(const nlohmann::ordered_json& json, AnalyticsData& out, std::string& error) {
    if (!json.is_object()) {
        error = "the catalogue is not an object";
        return false;
    }
    // Reading into a separate record means a failed load leaves out untouched. It also means a key
    // absent from the JSON puts the default into out instead of keeping an older value.
    AnalyticsData read;
    // Pairs each JSON key with its field and serves the reading, the token check and the final
    // copy. An event added here takes part in all three; one left out would never be loaded.
    const std::pair<const char*, AnalyticEvent AnalyticsData::*> events[] = {
        {"eventMonetizationAdNotShown", &AnalyticsData::eventMonetizationAdNotShown},
        {"eventMonetizationAdRevenue", &AnalyticsData::eventMonetizationAdRevenue},
        {"eventMonetizationAdClick", &AnalyticsData::eventMonetizationAdClick},
        {"eventLevelStarted", &AnalyticsData::eventLevelStarted},
        {"eventLevelStats", &AnalyticsData::eventLevelStats},
        {"eventLevelExited", &AnalyticsData::eventLevelExited},
        {"eventLevelFinished", &AnalyticsData::eventLevelFinished},
        {"eventButtonTap", &AnalyticsData::eventButtonTap},
        {"eventSessionStart", &AnalyticsData::eventSessionStart},
        {"eventHintUse", &AnalyticsData::eventHintUse},
        {"eventFirstInterstitialSave", &AnalyticsData::eventFirstInterstitialSave},
        {"eventAdWatchInterstitial", &AnalyticsData::eventAdWatchInterstitial},
        {"eventAdWatchRewardedAd", &AnalyticsData::eventAdWatchRewardedAd},
    };
    for (const auto& [key, member] : events)
        if (!ReadEvent(json, key, read.*member, error)) return false;
    // Shared by both milestone lists. Its keys begin with a capital, unlike those of
    // levelReachedData, and JSON keys are matched by case.
    auto milestone = [](const Json& entry, AdWatchMilestone& item, std::string& why) {
        return ReadFlags(entry, "AffectedAnalytics", item.AffectedAnalytics, why) &&
               ReadInt(entry, "WatchCount", item.WatchCount, why) && ReadText(entry, "AdjustToken", item.AdjustToken, why);
    };
    if (!ReadList(json, "levelReachedData", read.levelReachedData, error,
                  [](const Json& entry, LevelReachedData& item, std::string& why) {
                      return ReadFlags(entry, "affectedAnalytics", item.affectedAnalytics, why) &&
                             ReadInt(entry, "levelIndex", item.levelIndex, why) &&
                             ReadText(entry, "adjustToken", item.adjustToken, why);
                  }) ||
        !ReadList(json, "interstitialAdWatchMilestones", read.interstitialAdWatchMilestones, error, milestone) ||
        !ReadList(json, "rewardedAdWatchMilestones", read.rewardedAdWatchMilestones, error, milestone) ||
        !ReadFlags(json, "bannerMonetizationTrackers", read.bannerMonetizationTrackers, error))
        return false;

    // One set serves events, levels and both kinds of milestones, so the order of these loops
    // decides who keeps a shared token. If eventButtonTap and a level entry both hold "abc123",
    // the event keeps it; the level entry loses its token but stays in the list.
    std::set<std::string> seen;
    for (const auto& [key, member] : events) CheckToken((read.*member).adjustToken, key, seen);
    for (auto& entry : read.levelReachedData)
        CheckToken(entry.adjustToken, "level reached " + std::to_string(entry.levelIndex), seen);
    for (auto& entry : read.interstitialAdWatchMilestones)
        CheckToken(entry.AdjustToken, "interstitial milestone " + std::to_string(entry.WatchCount), seen);
    for (auto& entry : read.rewardedAdWatchMilestones)
        CheckToken(entry.AdjustToken, "rewarded milestone " + std::to_string(entry.WatchCount), seen);
    // The asset's own identity (path, name, type) stays as the loader set it.
    for (const auto& [key, member] : events) out.*member = read.*member;
    // The new lists replace the old ones rather than being added to them, so loading the same
    // catalogue again creates no duplicates. They can be moved because the local record is not
    // used afterwards.
    out.levelReachedData = std::move(read.levelReachedData);
    out.interstitialAdWatchMilestones = std::move(read.interstitialAdWatchMilestones);
    out.rewardedAdWatchMilestones = std::move(read.rewardedAdWatchMilestones);
    out.bannerMonetizationTrackers = read.bannerMonetizationTrackers;
    return true;
}

bool AnalyticsData::Register() { return Utilities::ConfigJson::RegisterAsset<AnalyticsData>(TypeName); }

}  // namespace QX::Analytics
