#pragma once

#include <chrono>
#include <string>

struct mg_connection;
struct mg_context;

namespace Trevalo {

// `trevalo play --game-server`: a stand-in for the publisher's game server, in the process on
// a free 127.0.0.1 port. It answers the install-init and init calls with 200 and a session
// token, takes the event uploads, and gives no rewards; the SDK is pointed at it while it runs.
// Without it the SDK stays as shipped, with no server.
class PlayGameServer {
public:
    static constexpr const char* Token = "play-session-token";

    PlayGameServer() = default;
    ~PlayGameServer();
    PlayGameServer(const PlayGameServer&) = delete;
    PlayGameServer& operator=(const PlayGameServer&) = delete;

    // Listens and points the SDK's configuration at the server; false with the reason.
    bool Start(std::string& error);
    // Stops listening and gives the SDK back its built-in configuration.
    void Stop();

    // "http://127.0.0.1:PORT"; empty until started.
    const std::string& Base() const { return base; }

    // Each request is answered this much later, by every server of the process (tests: a
    // server that takes real time); none by default.
    static void SetAnswerDelay(std::chrono::milliseconds delay);

private:
    static int Handle(mg_connection* connection, void* self);

    mg_context* context = nullptr;
    std::string base;
};

}  // namespace Trevalo
