#include "Vantor/Web/WebExchange.h"

#include "Vantor/Async/MainThread.h"

#include <memory>

namespace Vantor {

void WebExchange::SetProgress(uint64_t received, uint64_t expected) {
    received_.store(received, std::memory_order_relaxed);
    expected_.store(expected, std::memory_order_relaxed);
}

float WebExchange::Progress() const {
    uint64_t expected = expected_.load(std::memory_order_relaxed);
    if (expected == 0) return 0.0f;
    uint64_t received = received_.load(std::memory_order_relaxed);
    return received >= expected ? 1.0f : static_cast<float>(static_cast<double>(received) / static_cast<double>(expected));
}

WebExchange::~WebExchange() { Release(); }

void WebExchange::Hold() { delete held_.exchange(new Workers::Mark(), std::memory_order_acq_rel); }

void WebExchange::Release() { delete held_.exchange(nullptr, std::memory_order_acq_rel); }

void WebExchange::Abort() {
    aborted_.store(true, std::memory_order_release);
    Release();
}

void WebExchange::Drop() {
    finish_ = nullptr;
    Release();
}

namespace {

// An answer on its way to the main thread. One the main thread never runs (its queue goes at
// process exit) still lets go of the request, which would otherwise keep its operation, and
// the operation it, alive for ever.
struct Answer {
    std::shared_ptr<WebExchange> exchange;
    WebExchange::Response response;
    Answer() = default;
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    ~Answer() {
        if (exchange) exchange->Drop();
    }
};

}  // namespace

void WebExchange::Complete(Response response) {
    auto answer = std::make_shared<Answer>();
    answer->exchange = shared_from_this();
    answer->response = std::move(response);
    MainThread::Post([answer] {
        const std::shared_ptr<WebExchange> exchange = std::move(answer->exchange);
        exchange->CompleteNow(std::move(answer->response));
    });
    // Queued: the main thread's next drain runs it, so a clock waiting for the workers may move.
    Release();
}

void WebExchange::CompleteNow(Response response) {
    auto finish = std::move(finish_);
    finish_ = nullptr;
    if (finish) finish(std::move(response));
}

}  // namespace Vantor
