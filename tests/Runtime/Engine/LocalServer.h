#pragma once

#include <civetweb.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Quorvik::Engine {

// An HTTP server on 127.0.0.1 with canned answers by path (the query is ignored) and a count
// of the requests each path received. Unknown paths answer 404.
class LocalServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        int delayMs = 0;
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
        if (context != nullptr) mg_stop(context);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& Base() const { return base; }
    void Set(const std::string& path, Answer answer) {
        std::lock_guard guard(lock);
        answers[path] = std::move(answer);
    }
    int Hits(const std::string& path) const {
        std::lock_guard guard(lock);
        auto it = hits.find(path);
        return it == hits.end() ? 0 : it->second;
    }

private:
    static int Handle(mg_connection* conn, void* data) {
        auto* self = static_cast<LocalServer*>(data);
        const mg_request_info* info = mg_get_request_info(conn);
        const std::string path = info->local_uri != nullptr ? info->local_uri : "";
        Answer answer{404, "missing", 0};
        {
            std::lock_guard guard(self->lock);
            ++self->hits[path];
            auto it = self->answers.find(path);
            if (it != self->answers.end()) answer = it->second;
        }
        if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        mg_printf(conn, "HTTP/1.1 %d Answer\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n", answer.status,
                  answer.body.size());
        mg_write(conn, answer.body.data(), answer.body.size());
        return answer.status;
    }

    mg_context* context = nullptr;
    std::string base;
    mutable std::mutex lock;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
};

}  // namespace Quorvik::Engine
