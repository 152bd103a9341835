#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/Dev/Facade/Dev.h"

struct mg_context;
struct mg_connection;

namespace Quorvik::Engine {

// The developer log server: HTTP and WebSocket on one port of 127.0.0.1 (a phone is reached
// through a port forward). Any GET answers a page that connects back over WebSocket and shows
// every log entry as it is logged. Entries are queued and sent by the server's own sender
// thread, so a slow client never holds up the log.
class Dev::DevSocket {
public:
    class Connection;
    using Connections = std::vector<std::shared_ptr<Connection>>;

    static inline const std::string Sender = "DevSocket";
    static inline int32_t Port = 4242;  // tests choose a free port before StartWeb
    static inline const std::string Address = "127.0.0.1";
    // A client message longer than this is dropped with a warning.
    static constexpr std::size_t MessageLimit = 64 * 1024;
    // Entries waiting for the sender beyond this are dropped, oldest first.
    static constexpr std::size_t QueueLimit = 10000;
    // The last texts handed to MessageWeb, kept for inspection.
    static constexpr std::size_t SentLimit = 4096;

    DevSocket();
    ~DevSocket();
    DevSocket(const DevSocket&) = delete;
    DevSocket& operator=(const DevSocket&) = delete;

    void StartWeb();
    void StopWeb();
    bool Started() const;
    // Sends a text to every open client; any thread, never blocks on a client.
    void MessageWeb(const std::string& message);
    // The newest texts given to MessageWeb, oldest first (at most SentLimit).
    std::vector<std::string> Sent() const;
    // The open connections (a copy).
    Connections Clients() const;
    const std::string& Status() const { return status; }
    // The page served to browsers, with its placeholders filled.
    std::string Page() const;
    // Waits until every queued text was handed to the clients (tests).
    void Flush();

private:
    static int HandlePage(mg_connection* conn, void* data);
    static int HandleConnect(const mg_connection* conn, void* data);
    static void HandleReady(mg_connection* conn, void* data);
    static int HandleData(mg_connection* conn, int flags, char* data, std::size_t length, void* user);
    static void HandleClose(const mg_connection* conn, void* data);
    void SendLoop();

    std::shared_ptr<std::mutex> connectionsLock = std::make_shared<std::mutex>();
    std::shared_ptr<Connections> connections = std::make_shared<Connections>();
    std::string status;
    mutable std::mutex serverLock;
    mg_context* server = nullptr;
    bool serverMade = false;
    int32_t serverPort = 0;
    uint64_t connectionNext = 0;

    mutable std::mutex queueLock;
    std::condition_variable queueSignal;
    std::deque<std::string> queue;
    std::deque<std::string> sent;
    bool sending = false;
    bool senderStop = false;
    bool accepting = false;
    std::thread sender;
};

// One browser connected over WebSocket. Open between the ready and the close callbacks; a send
// and the close hold the connection's lock, so nothing is written to a closed connection.
class Dev::DevSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(mg_connection* connection, std::string id) : connection(connection), id(std::move(id)) {}

    // The server's shared list (and its lock), as given when the connection is created.
    void Initialize(std::shared_ptr<Connections> webConnections, std::shared_ptr<std::mutex> webLock);

    void OnClose(const std::string& reason);
    void OnError(const std::string& error);
    void OnMessage(const std::string& data);
    void OnOpen();

    // Sends one text when open; a failure is swallowed. Blocks only this client's sender.
    void SendMessage(const std::string& data);

    bool Open() const;
    const std::string& Id() const { return id; }
    // The client's close reason ("closed" when it gave none).
    void Reason(const std::string& text);
    std::string Reason() const;
    // Reassembles fragmented client messages; false when the message grew past the limit.
    bool Append(const char* data, std::size_t length, bool final, std::string& whole);

private:
    mutable std::mutex lock;
    bool open = false;
    mg_connection* connection;
    std::string id;
    std::string reason;
    std::string partial;
    bool oversize = false;
    std::shared_ptr<Connections> connections;
    std::shared_ptr<std::mutex> connectionsLock;
};

}  // namespace Quorvik::Engine
