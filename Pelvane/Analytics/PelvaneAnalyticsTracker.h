#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Pelvane/Analytics/AnalyticsTracker.h"
#include "Pelvane/Analytics/Stat.h"
#include "Pelvane/Core/BinaryQueue.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Events/EventHandle.h"

namespace Pelvane::Analytics {

// The tracker towards the publisher's game server: checks, numbers and stamps each event,
// keeps it in memory and in the queue file (so waiting events outlive a restart or a kill),
// and uploads the queue in batches of at most 50 once the init call has succeeded, retrying
// every 30 s until the server answers 200. Its own warning records travel with the uploads
// but never go into the file.
class PelvaneAnalyticsTracker : public AnalyticsTracker,
                                public std::enable_shared_from_this<PelvaneAnalyticsTracker> {
public:
    static constexpr const char* EventCounterPrefsKey = "PVS_Analytics_EventCounter";
    static constexpr const char* BinaryQueueVersionPrefsKey = "PVSAnalytics_BinaryQueueVersion";
    static constexpr const char* QueueFileName = "pvs_analytics_binary_queue";
    static constexpr int32_t BinaryQueueVersion = 8;
    static constexpr size_t MaxBatchSize = 50;
    static constexpr size_t MaxRecordBytes = 1u << 20;
    static constexpr double RetryDelaySeconds = 30.0;

    // Sending only while a batch request is out; WaitingToRetry through the wait after a failed one.
    enum class SendState { Idle, WaitingForInitCall, Batching, Sending, WaitingToRetry };

    ~PelvaneAnalyticsTracker() override;

    void Init() override;
    void LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime> customTimestamp) override;
    std::string TypeName() const override { return "PelvaneAnalyticsTracker"; }

    // Queues a built record and schedules the upload; completes when the loop it started ends.
    Vantor::Task<void> EnqueueStat(Stat stat);
    // Uploads one batch; true when the server answered 200.
    virtual Vantor::Task<bool> Send(std::vector<Stat> batch);
    // The request body: wifi flag, the token (JSON-escaped) and the records' texts.
    std::string BuildRequest(const std::vector<Stat>& batch);
    // False for the first failing length check, with its error line.
    static bool ValidateEvent(const Event& e);
    int32_t BatchingDelay() const;

    bool QueueIsEmpty() const;
    const std::deque<Stat>& Events() const { return events; }
    SendState State() const { return state; }
    int32_t EventCounter() const { return eventCounter; }
    // None after a file failure, until the next start.
    BinaryQueue* Queue() const { return binaryQueue.get(); }
    // Pending writes out and durable (the lifecycle's pause and quit, and the end of the tracker).
    void SyncQueue();

private:
    void LoadQueue();
    void LoadFailed(const BinaryQueue::Error& error, std::vector<Stat> kept);
    Vantor::Task<void> SendLoop();
    Vantor::Task<int64_t> WaitForInitCallCompletion();
    int32_t IncrementEventCounter();
    void SaveQueue(const char* what, const std::function<bool(BinaryQueue&, BinaryQueue::Error&)>& action);
    void LogSaveQueueWarning(Stat stat);
    Stat Warning(const std::string& name, const BinaryQueue::Error* error);

    std::deque<Stat> events;
    std::unique_ptr<BinaryQueue> binaryQueue;
    bool sendLoopIsActive = false;
    SendState state = SendState::Idle;
    int32_t eventCounter = 0;
    std::string requestBuilder;
    std::set<std::string> reportOncePerSession;
    bool warnedNoServer = false;
    Vantor::EventHandle pauseSubscription;
    Vantor::EventHandle quitSubscription;
};

}  // namespace Pelvane::Analytics
