#include "Vantor/Web/WebExchange.h"

#include "Vantor/Async/MainThread.h"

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

void WebExchange::Complete(Response response) {
    MainThread::Post([self = shared_from_this(), response = std::move(response)]() mutable {
        self->CompleteNow(std::move(response));
    });
}

void WebExchange::CompleteNow(Response response) {
    auto finish = std::move(finish_);
    finish_ = nullptr;
    if (finish) finish(std::move(response));
}

}  // namespace Vantor
