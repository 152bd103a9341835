#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Vantor/Async/Workers.h"

namespace Vantor {

// One request in flight, shared between the main thread and a transport: a copy of what to
// send, the abort flag, the progress, and the way back with the answer.
class WebExchange : public std::enable_shared_from_this<WebExchange> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        Result result = Result::ConnectionError;
        int64_t code = 0;
        std::string error;
        Headers headers;
        std::string body;
    };

    static constexpr size_t MaxResponseBytes = 64u << 20;
    // The error of a body over its limit (the exchange's or MaxResponseBytes).
    static constexpr const char* TooLargeError = "Response too large";

    // What to send; fixed once the exchange is started.
    std::string method;
    std::string url;
    Headers headers;
    std::string body;
    int32_t timeout = 0;  // whole seconds, 0 = none of its own
    // The time-out of an exchange held on another thread that names none: an answer that never
    // comes must not stop a clock that waits for the workers (play's frames) for good.
    static constexpr int32_t HeldTimeoutSeconds = 60;
    bool useHttpContinue = true;
    int32_t redirectLimit = 5;
    std::set<std::string> schemes;  // the URL schemes the transfer may use (lower case)
    size_t maxBytes = MaxResponseBytes;  // a longer body stops the transfer

    bool aborted() const { return aborted_.load(std::memory_order_acquire); }
    // Its request answers itself at once: nothing is left to wait for.
    void Abort();
    // Bytes received so far and expected in all (0 when unknown); any thread.
    void SetProgress(uint64_t received, uint64_t expected);
    float Progress() const;
    uint64_t Received() const { return received_.load(std::memory_order_relaxed); }

    // Counts the exchange as work on another thread (Workers) from now until its answer is in
    // the main thread's queue, it is dropped or aborted: a transport that answers from a thread.
    void Hold();
    // Hands the answer back; any thread: the request sees it at the next main-thread drain.
    void Complete(Response response);
    // The same, on the main thread at once (transports that run there).
    void CompleteNow(Response response);
    // Forgets the way back without answering: a transport shutting down at process exit.
    void Drop();

    WebExchange() = default;
    ~WebExchange();
    WebExchange(const WebExchange&) = delete;
    WebExchange& operator=(const WebExchange&) = delete;

private:
    friend class WebRequest;
    std::function<void(Response)> finish_;  // cleared once used; keeps the request alive till then
    void Release();

    std::atomic<bool> aborted_{false};
    std::atomic<Workers::Mark*> held_{nullptr};
    std::atomic<uint64_t> received_{0};
    std::atomic<uint64_t> expected_{0};
};

}  // namespace Vantor
