#include "Vantor/Web/FakeWebTransport.h"

#include <functional>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"

namespace Vantor {
namespace {

using Result = WebExchange::Result;

WebExchange::Response Build(const FakeWebTransport::Answer& answer, const WebExchange& exchange) {
    WebExchange::Response r;
    switch (answer.failure) {
        case FakeWebTransport::Failure::Connection:
            r.result = Result::ConnectionError;
            r.error = answer.error.empty() ? "Cannot connect to destination host" : answer.error;
            return r;
        case FakeWebTransport::Failure::Timeout:
            r.result = Result::ConnectionError;
            r.error = answer.error.empty() ? "Request timeout" : answer.error;
            return r;
        case FakeWebTransport::Failure::DataProcessing:
            r.result = Result::DataProcessingError;
            r.code = answer.status;
            r.error = answer.error.empty() ? "Data processing error" : answer.error;
            return r;
        case FakeWebTransport::Failure::None: break;
    }
    r.code = answer.status;
    r.headers = answer.headers;
    if (exchange.method != "HEAD" && answer.body.size() > exchange.maxBytes) {
        r.result = Result::DataProcessingError;
        r.error = WebExchange::TooLargeError;
        return r;
    }
    if (exchange.method != "HEAD") r.body = answer.body;
    if (answer.status >= 400) {
        r.result = Result::ProtocolError;
        r.error = answer.error.empty() ? "HTTP/1.1 " + std::to_string(answer.status) : answer.error;
    } else {
        r.result = Result::Success;
    }
    return r;
}

// Completes after `frames` drains; every drain runs only work queued before it.
void AfterFrames(int32_t frames, std::function<void()> action) {
    if (frames <= 1) {
        MainThread::Post(std::move(action));
        return;
    }
    MainThread::Post([frames, action = std::move(action)]() mutable { AfterFrames(frames - 1, std::move(action)); });
}

}  // namespace

void FakeWebTransport::Script(const std::string& method, const std::string& url, Answer answer) {
    std::lock_guard guard(lock_);
    answers_[{method, url}].push_back(std::move(answer));
}

void FakeWebTransport::Clear() {
    std::lock_guard guard(lock_);
    answers_.clear();
    sent_.clear();
}

std::vector<FakeWebTransport::Sent> FakeWebTransport::Requests() const {
    std::lock_guard guard(lock_);
    return sent_;
}

bool FakeWebTransport::Take(const std::string& method, const std::string& url, Answer& answer) {
    for (const auto& key : {std::pair{method, url}, std::pair{std::string(), url}}) {
        auto it = answers_.find(key);
        if (it == answers_.end() || it->second.empty()) continue;
        answer = it->second.front();
        if (it->second.size() > 1) it->second.pop_front();
        return true;
    }
    return false;
}

void FakeWebTransport::Start(std::shared_ptr<WebExchange> exchange) {
    Answer answer;
    {
        std::lock_guard guard(lock_);
        sent_.push_back({exchange->method, exchange->url, exchange->headers, exchange->body, exchange->timeout});
        if (!Take(exchange->method, exchange->url, answer)) {
            answer = Answer();
            answer.failure = Failure::Connection;
            answer.error = "Cannot resolve destination host";
        }
    }
    // A request with a time-out gives up when the answer would come later, or never.
    bool timesOut = exchange->timeout > 0 &&
                    (answer.failure == Failure::Timeout || answer.seconds >= static_cast<double>(exchange->timeout));
    if (timesOut) {
        answer = Answer();
        answer.failure = Failure::Timeout;
        answer.seconds = static_cast<double>(exchange->timeout);
    }
    auto deliver = [exchange, response = Build(answer, *exchange)]() mutable {
        if (!exchange->aborted()) exchange->CompleteNow(std::move(response));
    };
    if (answer.seconds > 0.0) Timers::After(answer.seconds, std::move(deliver));
    else AfterFrames(answer.frames, std::move(deliver));
}

}  // namespace Vantor
