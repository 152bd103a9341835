#pragma once

#include <civetweb.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Quorvik::Engine {

// An HTTP server on 127.0.0.1 with canned answers by path (the query is ignored), a count of
// the requests each path received and a record of each request. A path may hold a script of
// answers used in turn (the last one repeats); an answer may never come (held until the
// server stops). Unknown paths answer 404.
class LocalServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        int delayMs = 0;
        bool never = false;
        bool noLength = false;  // no Content-Length: the body ends when the connection closes
    };
    struct Request {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string Header(const std::string& name) const {
            for (const auto& [key, value] : headers)
                if (mg_strcasecmp(key.c_str(), name.c_str()) == 0) return value;
            return "";
        }
    };

    LocalServer() {
        const char* options[] = {"listening_ports", "127.0.0.1:0", "num_threads", "4", nullptr};
        mg_callbacks callbacks{};
        context = mg_start(&callbacks, this, options);
        if (context == nullptr) return;
        mg_set_request_handler(context, "/", &LocalServer::Handle, this);
        mg_server_port ports[1];
        if (mg_get_server_ports(context, 1, ports) == 1) base = "http://127.0.0.1:" + std::to_string(ports[0].port);
    }
    ~LocalServer() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        released.notify_all();
        if (context != nullptr) mg_stop(context);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& Base() const { return base; }
    void Set(const std::string& path, Answer answer) { Script(path, {std::move(answer)}); }
    void Script(const std::string& path, std::vector<Answer> script) {
        std::lock_guard guard(lock);
        answers[path] = std::deque<Answer>(script.begin(), script.end());
    }
    int Hits(const std::string& path) const {
        std::lock_guard guard(lock);
        auto it = hits.find(path);
        return it == hits.end() ? 0 : it->second;
    }
    std::vector<Request> Requests() const {
        std::lock_guard guard(lock);
        return requests;
    }
    // Answers held back on purpose (delayed or never sent) that are waiting now.
    int Holding() const {
        std::lock_guard guard(lock);
        return holding;
    }
    // Requests whose whole answer has been written.
    int Answered() const {
        std::lock_guard guard(lock);
        return answered;
    }
    // Forgets every answer, count and record (a server shared by several tests).
    void Reset() {
        std::lock_guard guard(lock);
        answers.clear();
        hits.clear();
        requests.clear();
        answered = 0;
    }

private:
    static int Handle(mg_connection* conn, void* data) {
        auto* self = static_cast<LocalServer*>(data);
        const mg_request_info* info = mg_get_request_info(conn);
        Request request;
        request.method = info->request_method != nullptr ? info->request_method : "";
        request.path = info->local_uri != nullptr ? info->local_uri : "";
        for (int i = 0; i < info->num_headers; ++i)
            request.headers.emplace_back(info->http_headers[i].name, info->http_headers[i].value);
        char buffer[4096];
        for (int read = 0; (read = mg_read(conn, buffer, sizeof buffer)) > 0;) request.body.append(buffer, read);
        Answer answer{404, "missing", 0, false, false};
        {
            std::lock_guard guard(self->lock);
            ++self->hits[request.path];
            self->requests.push_back(request);
            auto it = self->answers.find(request.path);
            if (it != self->answers.end() && !it->second.empty()) {
                answer = it->second.front();
                if (it->second.size() > 1) it->second.pop_front();
            }
        }
        if (answer.never) {
            std::unique_lock guard(self->lock);
            ++self->holding;
            self->released.wait(guard, [self] { return self->stopping; });
            --self->holding;
            return 0;
        }
        if (answer.delayMs > 0) {
            {
                std::lock_guard guard(self->lock);
                ++self->holding;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            std::lock_guard guard(self->lock);
            --self->holding;
        }
        if (answer.noLength)
            mg_printf(conn, "HTTP/1.1 %d Answer\r\nConnection: close\r\n\r\n", answer.status);
        else
            mg_printf(conn, "HTTP/1.1 %d Answer\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n", answer.status,
                      answer.body.size());
        // In pieces, so a client that hangs up stops the writing.
        for (size_t at = 0; at < answer.body.size();) {
            const size_t piece = std::min<size_t>(answer.body.size() - at, 1u << 16);
            if (mg_write(conn, answer.body.data() + at, piece) <= 0) break;
            at += piece;
        }
        {
            std::lock_guard guard(self->lock);
            ++self->answered;
        }
        return answer.status;
    }

    mg_context* context = nullptr;
    std::string base;
    mutable std::mutex lock;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, std::deque<Answer>> answers;
    std::map<std::string, int> hits;
    std::vector<Request> requests;
    int answered = 0;
    int holding = 0;
};

}  // namespace Quorvik::Engine
