#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Vantor/Web/WebTransport.h"

namespace Vantor {

// An in-process transport for tests: scripted answers per method and URL, delivered on the
// main thread after a number of queue drains or of real-time seconds (Timers), and a record
// of every request sent. A URL without an answer fails as an unreachable host.
class FakeWebTransport : public WebTransport {
public:
    enum class Failure { None, Connection, Timeout, DataProcessing };

    struct Answer {
        int64_t status = 200;
        WebExchange::Headers headers;
        std::string body;
        int32_t frames = 1;    // drains until the answer (at least 1)
        double seconds = 0.0;  // when above 0: real-time delay instead of frames
        Failure failure = Failure::None;
        std::string error;     // text for a failure; a default when empty
    };

    struct Sent {
        std::string method;
        std::string url;
        WebExchange::Headers headers;
        std::string body;
        int32_t timeout = 0;
    };

    static Answer Reply(int64_t status, std::string body = "", WebExchange::Headers headers = {}) {
        Answer answer;
        answer.status = status;
        answer.body = std::move(body);
        answer.headers = std::move(headers);
        return answer;
    }
    static Answer Fails(Failure failure, std::string error = "", int64_t status = 0) {
        Answer answer;
        answer.status = status;
        answer.failure = failure;
        answer.error = std::move(error);
        return answer;
    }

    // Queues an answer for `method` ("" for any) and `url`; answers are used in order and the
    // last one repeats.
    void Script(const std::string& method, const std::string& url, Answer answer);
    void Clear();
    std::vector<Sent> Requests() const;

    void Start(std::shared_ptr<WebExchange> exchange) override;

private:
    bool Take(const std::string& method, const std::string& url, Answer& answer);

    mutable std::mutex lock_;
    std::map<std::pair<std::string, std::string>, std::deque<Answer>> answers_;
    std::vector<Sent> sent_;
};

}  // namespace Vantor
