/*
 * Turns events into JSON text and collects them in one process-wide list until a test fetches
 * them. Logging and fetching take the same lock, so they may run on different threads.
 */
#include "Pelvane/Analytics/AltTesterTracker.h"

#include <mutex>

namespace Pelvane::Analytics {

namespace {
struct Logged {
    std::mutex lock;
    std::vector<std::string> texts;
};
Logged& Shared() {
    static Logged logged;
    return logged;
}
JSON::Json Text(const std::optional<std::string>& value) { return value ? JSON::Json(*value) : JSON::Json(nullptr); }
}  // namespace

std::string AltTesterTracker::ToJson(const Event& e) {
    JSON::Json json = JSON::Json::object();
    json["Name"] = Text(e.Name);
    json["GameType"] = Text(e.GameType);
    json["ScreenName"] = Text(e.ScreenName);
    json["ArgumentType"] = Text(e.ArgumentType);
    json["ArgumentValue"] = Text(e.ArgumentValue);
    json["Subgame"] = Text(e.Subgame);
    if (e.PayloadString) {
        // Set to an object first so that an empty map is written as {} and stays distinct from an
        // absent one, which is null.
        json["PayloadString"] = JSON::Json::object();
        for (const auto& [key, value] : *e.PayloadString) json["PayloadString"][key] = value;
    } else {
        json["PayloadString"] = nullptr;
    }
    json["Payload"] = e.Payload ? *e.Payload : JSON::Json(nullptr);
    // Invalid UTF-8 is written as the replacement character; the default handler would throw and
    // lose the event.
    return json.dump(-1, ' ', false, JSON::Json::error_handler_t::replace);
}

void AltTesterTracker::LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime>) {
    const std::string text = ToJson(e);
    Logged& logged = Shared();
    std::lock_guard guard(logged.lock);
    logged.texts.push_back(text);
}

std::vector<std::string> AltTesterTracker::GetLoggedEvents() {
    Logged& logged = Shared();
    std::lock_guard guard(logged.lock);
    std::vector<std::string> texts;
    // Swapping empties the shared list under the lock, so each text is returned once.
    texts.swap(logged.texts);
    return texts;
}

}  // namespace Pelvane::Analytics
