/*
 * Runs a small HTTP server inside the process with civetweb and makes the SDK's default
 * configuration name it. Start listens first, asks which port it got, registers the handler and
 * only then sets the configuration override; Stop takes the override away before it stops the
 * server. Requests are told apart by the end of their path, and each reply goes through one
 * function that applies the process-wide delay.
 */
#include "App/Trevalo/PlayGameServer.h"

#include <civetweb.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "Pelvane/GameServer/GameServerConfig.h"

namespace Trevalo {
namespace {

using Pelvane::GameServer::GameServerConfig;

// An app id of the uuid form the SDK checks; the server takes any.
constexpr const char* PlayAppId = "00000000-0000-4000-8000-00000000C0DE";

// The length test comes first: without it the unsigned subtraction would wrap for a text shorter
// than the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Atomic because the server's worker threads read it while another thread may set it.
std::atomic<int64_t>& AnswerDelay() {
    static std::atomic<int64_t> milliseconds{0};
    return milliseconds;
}

// Statuses other than 200 get the reason "Not Found", so a new status needs its own text here. The
// length is taken from the body and must match the bytes written.
void Answer(mg_connection* connection, int status, const std::string& body) {
    // The sleep holds the worker thread, and the server has two of them, so further requests wait
    // while both sleep.
    if (const int64_t delay = AnswerDelay().load(); delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    mg_printf(connection,
              "HTTP/1.1 %d %s\r\nContent-Type: application/json\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n",
              status, status == 200 ? "OK" : "Not Found", body.size());
    mg_write(connection, body.data(), body.size());
}

}  // namespace

PlayGameServer::~PlayGameServer() { Stop(); }

void PlayGameServer::SetAnswerDelay(std::chrono::milliseconds delay) { AnswerDelay().store(delay.count()); }

bool PlayGameServer::Start(std::string& error) {
    // A second Start keeps the running server, its port and its base as they are.
    if (context != nullptr) return true;
    // Port 0: the system gives a free one.
    const char* options[] = {"listening_ports", "127.0.0.1:0", "num_threads", "2", nullptr};
    mg_callbacks callbacks{};
    // The play output is the board; the server's own complaints (a client gone) stay out of it.
    callbacks.log_message = [](const mg_connection*, const char*) { return 1; };
    mg_init_data init{&callbacks, this, options};
    char failure[256] = {};
    mg_error_data failed{nullptr, failure, sizeof failure};
    context = mg_start2(&init, &failed);
    // With port 0 requested, the number in use is known only after the server has started, so it
    // is asked for here.
    mg_server_port port{};
    if (context == nullptr || mg_get_server_ports(context, 1, &port) != 1) {
        error = "the game server cannot listen on 127.0.0.1: " + std::string(failure[0] != '\0' ? failure : "no port");
        // Releases a server that started but gave no port; when none started, Stop returns at
        // once.
        Stop();
        return false;
    }
    base = "http://127.0.0.1:" + std::to_string(port.port);
    mg_set_request_handler(context, "/", &PlayGameServer::Handle, this);
    // Every environment names it, so the developer menu's environment switch keeps it.
    auto config = std::make_shared<GameServerConfig>();
    config->appId = PlayAppId;
    const GameServerConfig::ServerEnvironmentSettings settings{PlayAppId, base, ""};
    config->productionEnvironment = settings;
    config->stagingEnvironment = settings;
    config->developmentEnvironment = settings;
    // Set last, so the configuration does not name the server before its handler is in place.
    GameServerConfig::SetDefaultOverride(config);
    return true;
}

void PlayGameServer::Stop() {
    if (context == nullptr) return;
    GameServerConfig::SetDefaultOverride(nullptr);
    // mg_stop waits for the workers to finish, so an answer still being delayed holds up Stop and
    // the destructor.
    mg_stop(context);
    // A null context makes another Stop do nothing and lets Start listen again.
    context = nullptr;
    base.clear();
}

int PlayGameServer::Handle(mg_connection* connection, void*) {
    const mg_request_info* info = mg_get_request_info(connection);
    const std::string path = info->local_uri != nullptr ? info->local_uri : "";
    // The body is read whole so the connection closes cleanly; the uploads are taken as they come.
    char buffer[4096];
    while (mg_read(connection, buffer, sizeof buffer) > 0) {
    }
    // Both endings are needed: "/install_init" ends in "_init", which the test for "/init" does
    // not match.
    if (EndsWith(path, "/install_init") || EndsWith(path, "/init")) {
        Answer(connection, 200,
               std::string(R"({"token":")") + Token + R"(","account":{"public_id":"play-player"},"settings":{}})");
        // A handler's non-zero return tells civetweb that the request was answered; 0 would let it
        // go on to serve the path itself.
        return 200;
    }
    if (EndsWith(path, "/events/log")) {
        Answer(connection, 200, "{}");
        return 200;
    }
    if (EndsWith(path, "/rewards/unconsumed")) {
        Answer(connection, 200, R"({"items":[]})");
        return 200;
    }
    Answer(connection, 404, R"({"error":"unknown"})");
    return 404;
}

}  // namespace Trevalo
