/*
 * Queues analytics events in memory and in a binary file and posts them in batches to the game
 * server. Init reloads what an earlier run left; LogEventImplementation validates, numbers and
 * enqueues; the first enqueued event that is not a banner impression starts SendLoop, which runs
 * until the queue counts as empty. While the file is usable it holds the non-warning records of
 * the deque in the same order, so a sent batch can be taken off both fronts. After a file error
 * the run goes on from memory.
 */
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/ValueText.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::Analytics {
namespace {

using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateTime;
using Quorvik::Engine::ValueText;

constexpr const char* Tag = "[PVSSDK][Analytics] ";

// The steady clock keeps the measurement free of changes to the device's time.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool Offline() { return Vantor::Application::internetReachability() == Vantor::NetworkReachability::NotReachable; }

// The first failing limit of the table, with its error line.
bool Within(const char* field, const std::optional<std::string>& value, size_t limit) {
    // An absent value passes and the limit is inclusive: a Name of 255 UTF-16 units is accepted,
    // one of 256 is refused.
    if (!value || Quorvik::Engine::StringExtension::ExtLengthUtf16(*value) <= limit) return true;
    if (auto* sink = Logging::Logs::Error())
        sink->Log(std::string(Tag) + "Event " + field + " \"" + *value + "\" is exceeding " + std::to_string(limit) +
                  " characters limit. Event will not be logged");
    return false;
}

}  // namespace

// Both handlers are taken off before the last sync; the lifecycle helper may already be gone, in
// which case there is nothing to remove them from.
PelvaneAnalyticsTracker::~PelvaneAnalyticsTracker() {
    if (auto* helper = SDKCore::LifecycleHelper()) {
        helper->OnApplicationPauseEvent.Remove(pauseSubscription);
        helper->OnApplicationQuitEvent.Remove(quitSubscription);
    }
    SyncQueue();
}

void PelvaneAnalyticsTracker::SyncQueue() {
    BinaryQueue::Error error;
    if (binaryQueue && !binaryQueue->Flush(true, error))
        if (auto* sink = Logging::Logs::Error()) sink->Log(std::string(Tag) + "Syncing the event queue failed: " + error.message);
}

// The saved counter must be read before LoadQueue, which raises it to the greatest loaded number.
// The reserved buffer is reused by BuildRequest.
void PelvaneAnalyticsTracker::Init() {
    requestBuilder.reserve(524288);
    eventCounter = Vantor::Prefs::GetInt(EventCounterPrefsKey, 0);
    LoadQueue();
    if (auto* helper = SDKCore::LifecycleHelper()) {
        // The handlers hold a weak pointer, so the helper does not keep the tracker alive. This
        // relies on the tracker being owned by a shared_ptr; without one, lock gives null and the
        // handlers do nothing.
        std::weak_ptr<PelvaneAnalyticsTracker> weak = weak_from_this();
        pauseSubscription = helper->OnApplicationPauseEvent.Add([weak](bool paused, float) {
            if (auto self = weak.lock(); self && paused) self->SyncQueue();
        });
        quitSubscription = helper->OnApplicationQuitEvent.Add([weak] {
            if (auto self = weak.lock()) self->SyncQueue();
        });
    }
    // Events left from an earlier run go out without the batching delay. The flag is set first so
    // that an event logged meanwhile does not start a second loop.
    if (!QueueIsEmpty()) {
        sendLoopIsActive = true;
        SendLoop();
    }
}

void PelvaneAnalyticsTracker::LoadQueue() {
    const bool forceFlush = SDKCore::RemoteConfig().GetBoolWithExplicitDefaultValue("analytics_binary_queue_force_flush", true);
    const std::string path = (std::filesystem::path(Vantor::Device::persistentDataPath()) / QueueFileName).string();
    const auto start = std::chrono::steady_clock::now();
    binaryQueue = std::make_unique<BinaryQueue>(forceFlush, path);
    Vantor::Prefs::SetInt(BinaryQueueVersionPrefsKey, BinaryQueueVersion);
    BinaryQueue::Error error;
    std::vector<Stat> loaded;
    // Collects into a separate list, so that events stays untouched until it is known whether the
    // file was read whole.
    const auto take = [&](std::string_view bytes) {
        Stat stat;
        if (!Stat::Deserialize(bytes, stat)) return false;
        loaded.push_back(std::move(stat));
        return true;
    };
    bool read = binaryQueue->Initialize(error);
    if (read) {
        read = binaryQueue->ForEach(take, error);
    } else {
        // A file cut short still holds the records before the cut; the opening error is the one reported.
        BinaryQueue::Error cut;
        binaryQueue->ForEachBeforeCut(take, cut);
    }
    // Numbers never repeat, even when the counter's last save was lost with the process.
    int32_t greatest = eventCounter;
    // With a saved counter of 40 and loaded records up to 43, the counter becomes 43 and the next
    // event gets 44.
    for (const auto& stat : loaded) greatest = std::max(greatest, stat.Id);
    if (greatest != eventCounter) {
        eventCounter = greatest;
        Vantor::Prefs::SetInt(EventCounterPrefsKey, eventCounter);
    }
    if (!read) {
        LoadFailed(error, std::move(loaded));
        return;
    }
    for (auto& stat : loaded) events.push_back(std::move(stat));
    // Added behind the loaded records and to memory alone, which leaves the order of the file's
    // records intact.
    Stat loadedWarning = Warning("BinaryQueueLoaded", nullptr);
    *loadedWarning.Payload = JSON::Json{{"time", ValueText::Double(MillisecondsSince(start))},
                                        {"count", std::to_string(events.size())},
                                        {"debug_data", binaryQueue->InitialDebugData()}};
    LogSaveQueueWarning(std::move(loadedWarning));
    if (auto* sink = Logging::Logs::Verbose())
        sink->Log(std::string(Tag) + "Loaded " + std::to_string(events.size()) + " events to queue");
}

// Entered with binaryQueue still set, because the warning reads its debug data and Recreate is
// called on it.
void PelvaneAnalyticsTracker::LoadFailed(const BinaryQueue::Error& error, std::vector<Stat> kept) {
    // The records before the damage alone make the fresh file; the rest are lost.
    for (const auto& stat : kept) events.push_back(stat);
    LogSaveQueueWarning(Warning("Analytics_LoadQueue_Exception", &error));
    if (auto* sink = Logging::Logs::Error())
        sink->Log(std::string(Tag) + "The event queue could not be loaded (" + error.message + "); " +
                  std::to_string(kept.size()) + " events kept");
    std::vector<std::string> records;
    records.reserve(kept.size());
    // Written from kept, not from events, which by now also holds the warning; warnings do not
    // belong in the file.
    for (const auto& stat : kept) records.push_back(stat.Serialize());
    BinaryQueue::Error created;
    if (!binaryQueue->Recreate(records, created)) {
        // The run goes on from memory; the next start tries the file again.
        if (auto* sink = Logging::Logs::Error())
            sink->Log(std::string(Tag) + "A fresh event queue could not be made: " + created.message);
        // A null queue is the sign for SaveQueue and SyncQueue to leave the file alone.
        binaryQueue.reset();
    }
}

Stat PelvaneAnalyticsTracker::Warning(const std::string& name, const BinaryQueue::Error* error) {
    Stat stat;
    stat.Name = name;
    // Set even without an error, since callers assign through this pointer to fill in their own
    // payload.
    stat.Payload = std::make_shared<JSON::Json>(JSON::Json::object());
    if (!error) return stat;
    auto& payload = *stat.Payload;
    payload["exception"] = "Pelvane.BinaryQueue." + error->type;
    payload["exception_message"] = error->message;
    payload["event_count"] = std::to_string(events.size());
    payload["stack_trace"] = "";
    payload["debug_data"] = binaryQueue ? binaryQueue->GetDebugData() : "";
    payload["debug_data_dequeue"] = binaryQueue ? binaryQueue->DequeueDebugData() : "";
    payload["debug_data_init"] = binaryQueue ? binaryQueue->InitialDebugData() : "";
    payload["bq_version"] = std::to_string(BinaryQueueVersion);
    return stat;
}

// Adds a warning straight to memory, past validation, numbering and the file. Because it does not
// call SaveQueue, a failing save can report itself here without recursion. It starts no send loop
// either, so the warning leaves with a later batch or is lost when the process ends.
void PelvaneAnalyticsTracker::LogSaveQueueWarning(Stat stat) {
    stat.CreatedAt = PlayerPrefsEx::ToRoundTrip(DateGlobal::DeviceUtc());
    stat.AppVersion = SDKCore::Stats().AppVersion();
    stat.WarningEvent = true;
    // insert reports false for a name already seen, so a repeated failure adds one warning per
    // tracker and not one per save.
    if (!reportOncePerSession.insert(stat.Name.value_or("")).second) return;
    events.push_back(std::move(stat));
}

bool PelvaneAnalyticsTracker::ValidateEvent(const Event& e) {
    if (!e.Name) {
        if (auto* sink = Logging::Logs::Error()) sink->Log(std::string(Tag) + "Event without a name will not be logged");
        return false;
    }
    // The chain stops at the first field over its limit, so at most one error line is written per
    // event.
    return Within("Name", e.Name, 255) &&
           Within("GameType", e.GameType, 32) && Within("ScreenName", e.ScreenName, 32) &&
           Within("ArgumentType", e.ArgumentType, 32) && Within("ArgumentValue", e.ArgumentValue, 255) &&
           Within("Subgame", e.Subgame, 24);
}

void PelvaneAnalyticsTracker::LogEventImplementation(const Event& e, std::optional<DateTime> customTimestamp) {
    if (auto* sink = Logging::Logs::Info()) {
        const JSON::Json payload = e.Payload         ? *e.Payload
                                   : e.PayloadString ? JSON::Json(*e.PayloadString)
                                                     : JSON::Json(nullptr);
        sink->Log(std::string(Tag) + "Event \"" + e.Name.value_or("") + "\" (\"" + e.ArgumentType.value_or("") +
                  "\", \"" + e.ArgumentValue.value_or("") + "\", \"" + e.ScreenName.value_or("") +
                  "\") offline: " + (Offline() ? "True" : "False") + "\n" + Tag + "payload: " + JSON::Serialize(payload));
    }
    // The log line above comes first on purpose of order: a refused event still shows up in the
    // info log.
    if (!ValidateEvent(e)) return;
    Stat stat;
    stat.Name = e.Name;
    // The JSON payload is shared with the event, not copied, while the string map is converted
    // into a new object. With neither, the payload stays unset.
    if (e.Payload) stat.Payload = e.Payload;
    else if (e.PayloadString) stat.Payload = std::make_shared<JSON::Json>(*e.PayloadString);
    stat.AppVersion = SDKCore::Stats().AppVersion();
    stat.CreatedAt = PlayerPrefsEx::ToRoundTrip(customTimestamp.value_or(DateGlobal::DeviceUtc()));
    stat.Offline = Offline();
    stat.SessionNumber = SDKCore::Stats().SessionCount();
    stat.GameType = e.GameType;
    stat.ScreenName = e.ScreenName;
    stat.ArgumentType = e.ArgumentType;
    stat.ArgumentValue = e.ArgumentValue;
    stat.Subgame = e.Subgame;
    // The number is taken only once the record is known to fit.
    stat.Id = eventCounter == INT32_MAX ? 1 : eventCounter + 1;
    // Measures the JSON in bytes, number included. With the counter at 41 the record is tried as
    // 42; if it is too large the counter stays at 41 and the next event gets 42.
    if (stat.Json().size() > MaxRecordBytes) {
        if (auto* sink = Logging::Logs::Error())
            sink->Log(std::string(Tag) + "Event Record \"" + e.Name.value_or("") + "\" is exceeding " +
                      std::to_string(MaxRecordBytes) + " characters limit. Event will not be logged");
        return;
    }
    // Must follow the same rule as the number computed above, or the stored counter and the
    // record's Id would drift apart.
    IncrementEventCounter();
    EnqueueStat(std::move(stat));
}

int32_t PelvaneAnalyticsTracker::IncrementEventCounter() {
    // Starts again at 1 after the greatest value, since adding to INT32_MAX would be signed
    // overflow.
    eventCounter = eventCounter == INT32_MAX ? 1 : eventCounter + 1;
    Vantor::Prefs::SetInt(EventCounterPrefsKey, eventCounter);
    return eventCounter;
}

// A lone warning counts as empty, so the "BinaryQueueLoaded" record of a normal start does not
// cause a request by itself; it travels with the next real event.
bool PelvaneAnalyticsTracker::QueueIsEmpty() const {
    return events.empty() || (events.size() == 1 && events.front().WarningEvent);
}

// Runs one change on the file, reporting failures and slow saves. Without a file the action is
// skipped, and the caller's change to events stands in either case.
void PelvaneAnalyticsTracker::SaveQueue(const char* what,
                                        const std::function<bool(BinaryQueue&, BinaryQueue::Error&)>& action) {
    const auto start = std::chrono::steady_clock::now();
    BinaryQueue::Error error;
    if (binaryQueue && !action(*binaryQueue, error)) {
        // The file keeps what it held: the next start reloads it; this run goes on from memory.
        LogSaveQueueWarning(Warning("Analytics_SaveQueue_Exception", &error));
        if (auto* sink = Logging::Logs::Error())
            sink->Log(std::string(Tag) + what + " the event queue failed: " + error.message);
        binaryQueue.reset();
    }
    const double elapsed = MillisecondsSince(start);
    if (auto* sink = Logging::Logs::Verbose())
        sink->Log(std::string(Tag) + "Saving " + std::to_string(events.size()) + " event queue took " +
                  ValueText::Double(elapsed) + " ms");
    // Exactly 100 ms is still accepted; the time includes the reporting of a failure.
    if (elapsed > 100) {
        Stat slow = Warning("Analytics_SaveQueue_TooMuchTime", nullptr);
        *slow.Payload = JSON::Json{{"ms", ValueText::Double(elapsed)}, {"event_count", std::to_string(events.size())}};
        LogSaveQueueWarning(std::move(slow));
    }
}

Vantor::Task<void> PelvaneAnalyticsTracker::EnqueueStat(Stat stat) {
    // Holds the tracker alive across the waits below, since the caller does not wait for this
    // task.
    auto self = weak_from_this().lock();
    const bool banner = stat.Name == std::optional<std::string>("Ad_Impression_Banner");
    events.push_back(stat);
    const std::string record = stat.Serialize();
    // Finishes before the first suspension, so the record is handed to the file before any waiting
    // begins.
    SaveQueue("Appending to", [&](BinaryQueue& queue, BinaryQueue::Error& error) { return queue.Add(record, error); });
    // A banner impression is stored but starts nothing; it waits for another event to start the
    // loop. With a loop active or pending, the new record is picked up by that one.
    if (banner || sendLoopIsActive) co_return;
    sendLoopIsActive = true;
    state = SendState::WaitingForInitCall;
    const int64_t waited = co_await WaitForInitCallCompletion();
    // The init call is done; the records wait out what is left of the batching delay.
    state = SendState::Batching;
    // The wait for the init call counts towards the delay: with 15000 ms and 4000 already waited,
    // 11000 remain; after a wait of 20000 none do. Delay takes seconds, hence the division.
    const int64_t delay = std::max<int64_t>(BatchingDelay() - waited, 0);
    co_await Vantor::Tasks::Delay(static_cast<double>(delay) / 1000.0);
    co_await SendLoop();
}

Vantor::Task<int64_t> PelvaneAnalyticsTracker::WaitForInitCallCompletion() {
    const DateTime start = DateGlobal::DeviceUtc();
    co_await SDKCore::GameServer().InitCallTask();
    co_return std::chrono::duration_cast<std::chrono::milliseconds>(DateGlobal::DeviceUtc() - start).count();
}

// Shorter delay soon after launch. With the defaults, 12.5 s after start gives 12500 < 20000 and
// so 2000 ms; at 30 s it is 15000 ms.
int32_t PelvaneAnalyticsTracker::BatchingDelay() const {
    auto& config = SDKCore::RemoteConfig();
    const int32_t startup = config.GetIntWithExplicitDefaultValue("analytics_batching_startup_duration", 20000);
    if (Vantor::Time::realtimeSinceStartupAsDouble() * 1000.0 < startup)
        return config.GetIntWithExplicitDefaultValue("analytics_batching_delay_startup", 2000);
    return config.GetIntWithExplicitDefaultValue("analytics_batching_delay", 15000);
}

Vantor::Task<void> PelvaneAnalyticsTracker::SendLoop() {
    auto self = weak_from_this().lock();
    while (!QueueIsEmpty()) {
        state = SendState::Sending;
        // Fixed before the wait: events logged during the request join at the back, so the first n
        // entries remain those that were sent.
        const size_t n = std::min(events.size(), MaxBatchSize);
        if (auto* sink = Logging::Logs::Verbose()) sink->Log(std::string(Tag) + "Sending " + std::to_string(n) + " events to server");
        // The numbers given out so far are stored before any of them can reach the server.
        Vantor::Prefs::Save();
        bool sent = false;
        try {
            // Sends a copy, as the deque may grow while the request is under way.
            sent = co_await Send(std::vector<Stat>(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(n)));
        } catch (...) {
            // The exception is logged and sent stays false, so it is treated like a refused batch
            // and retried.
            ExceptionLog::Write(std::current_exception());
        }
        if (sent) {
            int64_t dropped = 0;
            for (size_t i = 0; i < n; ++i) {
                // Warnings were never written to the file, so a batch of 5 with one warning takes
                // 5 entries from memory but 4 from the file.
                if (!events.front().WarningEvent) ++dropped;
                events.pop_front();
            }
            SaveQueue("Dropping from",
                      [dropped](BinaryQueue& queue, BinaryQueue::Error& error) { return queue.Dequeue(dropped, error); });
            // Goes on with the next batch at once; the retry delay applies to failures alone.
            continue;
        }
        // The flag keeps this to one line per tracker, although the loop comes by here after each
        // failed try.
        if (!SDKCore::GameServer().Config() && !warnedNoServer) {
            warnedNoServer = true;
            if (auto* sink = Logging::Logs::Warning())
                sink->Log(std::string(Tag) + "No game server is configured: " + std::to_string(events.size()) +
                          " events wait in the queue");
        }
        state = SendState::WaitingToRetry;
        // The batch is still at the front of the queue, so the next round sends it again, with no
        // limit on the number of tries.
        co_await Vantor::Tasks::Delay(RetryDelaySeconds);
    }
    // Cleared on leaving, so that the next event that is not a banner starts a new loop.
    sendLoopIsActive = false;
    state = SendState::Idle;
}

// Assembles the body by hand from records that are already JSON, in one reused buffer; the caller
// gets a copy.
std::string PelvaneAnalyticsTracker::BuildRequest(const std::vector<Stat>& batch) {
    requestBuilder.clear();
    requestBuilder += "{ \"wifi\" : ";
    requestBuilder += Vantor::Application::internetReachability() == Vantor::NetworkReachability::ReachableViaCarrierDataNetwork
                          ? "false"
                          : "true";
    requestBuilder += ", \"token\" : ";
    // Serialized as a JSON value so that the token is quoted and escaped.
    requestBuilder += JSON::Serialize(JSON::Json(SDKCore::GameServer().Token()));
    requestBuilder += ", \"events\" : [";
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i > 0) requestBuilder += ", ";
        requestBuilder += batch[i].Json();
    }
    requestBuilder += "] }";
    return requestBuilder;
}

Vantor::Task<bool> PelvaneAnalyticsTracker::Send(std::vector<Stat> batch) {
    // The shared pointer keeps the server alive until the answer is in, even if it is replaced
    // meanwhile.
    auto server = SDKCore::GameServerShared();
    auto client = server->HttpClient();
    // Without a client the batch counts as unsent, and SendLoop keeps it for the next try.
    if (!client) co_return false;
    const Network::HttpExchange answer =
        co_await client->Exchange(server->ApiPath("/events/log"), Network::HttpMethod::Post, BuildRequest(batch), false);
    // Only 200 lets SendLoop drop the batch; another success code such as 204 leads to a retry.
    if (answer.code != 200) {
        if (auto* sink = Logging::Logs::Error()) sink->Log(std::string(Tag) + "Failed to send events to server");
        co_return false;
    }
    co_return true;
}

}  // namespace Pelvane::Analytics
