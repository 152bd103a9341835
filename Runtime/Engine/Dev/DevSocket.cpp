/*
 * Serves a log page over HTTP and streams log texts to browsers over WebSocket, using civetweb.
 * MessageWeb puts a text into a bounded queue; SendLoop, on its own thread, takes one at a time
 * and writes it to a copy of the connection list. civetweb's threads run the Handle callbacks,
 * which reach their Connection through a heap-held shared_ptr in the library's per-connection
 * data. serverLock covers start and stop, queueLock the queue and its flags, connectionsLock the
 * shared list, and every connection locks its own state.
 */
#include "Runtime/Engine/Dev/DevSocket.h"

#include <civetweb.h>

#include <algorithm>
#include <cstdio>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {
namespace {

void Message(const std::string& sender, const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(sender, text);
}

void Warning(const std::string& sender, const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(sender, text);
}

// A JavaScript string literal that cannot end its script element.
std::string Script(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '<': out += "\\u003c"; break;
            case '>': out += "\\u003e"; break;
            case '&': out += "\\u0026"; break;
            default:
                // Other control characters become four hex digits: a tab is written as a
                // backslash, u and 0009. Bytes from 0x80 up pass unchanged, which keeps UTF-8
                // intact; as signed chars they would be negative and land in this branch.
                if (c < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", c);
                    out += code;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Placeholders: {0} the local address, {1} the port, {2} the status.
constexpr const char* PageTemplate = R"(<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>Log</title></head>
<body>
<h1 id="status">START</h1>
<p id="raw">log</p>
<script>
var status = document.getElementById("status");
var raw = document.getElementById("raw");
status.textContent = "INIT";
raw.textContent = {2};
var socket = new WebSocket("ws://" + {0} + ":" + {1});
socket.onopen = function (event) { console.log("open"); status.textContent = "OPEN"; socket.send("ws handshake"); };
socket.onclose = function (event) { console.log("close"); status.textContent = "CLOSE"; };
socket.onerror = function (event) { console.log("error"); status.textContent = "INTERRUPT"; };
socket.onmessage = function (event) {
  console.log("message");
  var block = document.createElement("pre");
  block.textContent = event.data;
  raw.appendChild(block);
};
</script>
</body>
</html>
)";

std::string Fill(std::string text, const std::string& mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value containing the mark is not replaced
    // again. The mark must not be empty, or the loop would never end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

int ServerLog(const mg_connection*, const char* message) {
    if (message != nullptr) Message(Dev::DevSocket::Sender, message);
    // A nonzero result tells civetweb that the message has been handled, so it does not log it
    // itself.
    return 1;
}

}  // namespace

Dev::DevSocket::DevSocket() {
    const auto& info = App::Info();
    // Bundle a.b, version 1.2, build 7 and runtime X give "a.b:V-1.2(7) X". The text stays fixed
    // after construction, so the request threads read it without a lock.
    status = info.Bundle() + ":V-" + info.Version() + "(" + info.Build() + ") " + App::Platform().Runtime();
}

// The sender thread must be joined before its member is destroyed, since destroying a joinable
// thread terminates the process.
Dev::DevSocket::~DevSocket() { StopWeb(); }

bool Dev::DevSocket::Started() const {
    std::lock_guard guard(serverLock);
    return server != nullptr;
}

void Dev::DevSocket::StartWeb() {
    std::lock_guard guard(serverLock);
    // Tests serverMade, not server, so a failed start also blocks further starts until StopWeb
    // clears the flag.
    if (serverMade) return;
    serverMade = true;
    serverPort = Port;
    // Logged while serverLock is held, and the log can lead back into MessageWeb on this thread.
    // MessageWeb therefore must not take serverLock.
    Message(Sender, "Start=" + std::to_string(serverPort));
    const std::string ports = Address + ":" + std::to_string(serverPort);
    const char* options[] = {"listening_ports", ports.c_str(), "num_threads", "8", nullptr};
    mg_callbacks callbacks{};
    callbacks.log_message = &ServerLog;
    mg_init_data init{&callbacks, this, options};
    char failure[256] = {};
    mg_error_data error{nullptr, failure, sizeof failure};
    server = mg_start2(&init, &error);
    if (server == nullptr) {
        // The server object counts as made: no second start this run.
        Warning(Sender, "Start failed: " + (failure[0] != '\0' ? std::string(failure) : "cannot listen on " + ports));
        return;
    }
    {
        // Set before the thread exists: a senderStop left true by an earlier StopWeb would end
        // SendLoop at once.
        std::lock_guard queueGuard(queueLock);
        senderStop = false;
        accepting = true;
    }
    sender = std::thread([this] { SendLoop(); });
    mg_set_websocket_handler(server, "/", &HandleConnect, &HandleReady, &HandleData, &HandleClose, this);
    mg_set_request_handler(server, "/", &HandlePage, this);
}

// mg_stop waits for civetweb's threads while serverLock is held, so the Handle callbacks must not
// take that lock; doing so would deadlock the stop.
void Dev::DevSocket::StopWeb() {
    std::lock_guard guard(serverLock);
    if (!serverMade) return;
    Message(Sender, "Stop=" + std::to_string(serverPort));
    if (server != nullptr) {
        // Closes every connection (their close callbacks run here) before the sender ends.
        mg_stop(server);
        server = nullptr;
    }
    {
        std::lock_guard queueGuard(queueLock);
        // Changed under queueLock so that the sender cannot miss it between testing its condition
        // and going to sleep. Texts still queued are discarded.
        senderStop = true;
        accepting = false;
        queue.clear();
    }
    queueSignal.notify_all();
    // After a failed start no thread was created, hence the joinable test.
    if (sender.joinable()) sender.join();
    {
        std::lock_guard listGuard(*connectionsLock);
        connections->clear();
    }
    serverMade = false;
}

// Values go in as quoted script literals, the port included, because the page's script joins them
// with plus signs into the socket address.
std::string Dev::DevSocket::Page() const {
    std::string page = PageTemplate;
    page = Fill(page, "{2}", Script(status));
    page = Fill(page, "{1}", Script(std::to_string(serverPort)));
    return Fill(page, "{0}", Script(Address));
}

int Dev::DevSocket::HandlePage(mg_connection* conn, void* data) {
    auto* self = static_cast<DevSocket*>(data);
    const mg_request_info* info = mg_get_request_info(conn);
    const std::string method = info->request_method != nullptr ? info->request_method : "";
    // Everything but GET is refused, HEAD included. The returned status tells civetweb that the
    // request was answered; 0 would leave the request to its default handling.
    if (method != "GET") {
        mg_printf(conn, "HTTP/1.1 405 Method Not Allowed\r\nAllow: GET\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return 405;
    }
    std::string url = info->request_uri != nullptr ? info->request_uri : "";
    if (info->query_string != nullptr) url += std::string("?") + info->query_string;
    Message(Sender, "Get url=" + url);
    Message(Sender, "Get local=" + Address + ":" + std::to_string(info->server_port));
    Message(Sender, "Get remote=" + std::string(info->remote_addr) + ":" + std::to_string(info->remote_port));
    Message(Sender, "Get status=" + self->status);
    const std::string page = self->Page();
    Message(Sender, "Get html=" + page);
    const std::string modified = DateUtils::StringFromNettime(DateGlobal::UtcNow());
    mg_printf(conn,
              // The UTF-8 encoding travels as the type's charset.
              "HTTP/1.1 200 OK\r\nLast-Modified: %s\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
              "%zu\r\nConnection: close\r\n\r\n",
              modified.c_str(), page.size());
    // The body is sent apart from the header so that nothing in it is read as a format.
    // Content-Length matches because page.size() counts bytes.
    mg_write(conn, page.data(), page.size());
    return 200;
}

// Runs during the handshake, before the client can receive texts; the connection joins the list
// later, in HandleReady. Returning 0 accepts the client.
int Dev::DevSocket::HandleConnect(const mg_connection* conn, void* data) {
    auto* self = static_cast<DevSocket*>(data);
    uint64_t id = 0;
    {
        std::lock_guard guard(*self->connectionsLock);
        // Handshakes can run on several civetweb threads, so the counter is raised under the
        // list's lock to keep ids unique.
        id = ++self->connectionNext;
    }
    // civetweb stores one raw pointer per connection, so the shared_ptr itself lives on the heap
    // until HandleClose deletes it.
    auto* holder = new std::shared_ptr<Connection>(
        std::make_shared<Connection>(const_cast<mg_connection*>(conn), std::to_string(id)));
    (*holder)->Initialize(self->connections, self->connectionsLock);
    mg_set_user_connection_data(conn, holder);
    return 0;
}

void Dev::DevSocket::HandleReady(mg_connection* conn, void*) {
    if (auto* holder = static_cast<std::shared_ptr<Connection>*>(mg_get_user_connection_data(conn))) (*holder)->OnOpen();
}

int Dev::DevSocket::HandleData(mg_connection* conn, int flags, char* data, std::size_t length, void*) {
    auto* holder = static_cast<std::shared_ptr<Connection>*>(mg_get_user_connection_data(conn));
    if (holder == nullptr) return 1;
    // The low four bits hold the frame type and 0x80 marks the last fragment: 0x81 is a complete
    // text message, while 0x01 followed by 0x80 is one sent in two parts.
    const int opcode = flags & 0x0f;
    const bool final = (flags & 0x80) != 0;
    // Without reason text the status code serves as the reason: bytes 0x03 0xE8 give 3 * 256 + 232
    // = "1000". Returning 0 makes civetweb close the connection, 1 keeps it open.
    if (opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) {
        // A close frame: a status code of two bytes, then the reason.
        (*holder)->Reason(length > 2 ? std::string(data + 2, length - 2)
                                     : length == 2 ? std::to_string((static_cast<unsigned char>(data[0]) << 8) |
                                                                    static_cast<unsigned char>(data[1]))
                                                   : std::string());
        return 0;
    }
    // Control frames may arrive between the fragments of a message and must not be added to its
    // partial text.
    if (opcode == MG_WEBSOCKET_OPCODE_PING || opcode == MG_WEBSOCKET_OPCODE_PONG) return 1;
    std::string whole;
    if (!(*holder)->Append(data, length, final, whole)) return 1;
    if (final) (*holder)->OnMessage(whole);
    return 1;
}

void Dev::DevSocket::HandleClose(const mg_connection* conn, void*) {
    auto* holder = static_cast<std::shared_ptr<Connection>*>(mg_get_user_connection_data(conn));
    if (holder == nullptr) return;
    (*holder)->OnClose((*holder)->Reason());
    // Cleared before the delete so that the library keeps no dangling pointer. A copy taken by
    // SendLoop may keep the Connection alive a little longer, but OnClose has already made its
    // sends do nothing.
    mg_set_user_connection_data(conn, nullptr);
    delete holder;
}

void Dev::DevSocket::MessageWeb(const std::string& message) {
    {
        std::lock_guard guard(queueLock);
        sent.push_back(message);
        if (sent.size() > SentLimit) sent.pop_front();
        // Without a running server the text is kept in the sent list but not queued, so nothing
        // piles up for a sender that does not exist.
        if (!accepting) return;
        queue.push_back(message);
        if (queue.size() > QueueLimit) queue.pop_front();
    }
    queueSignal.notify_one();
}

std::vector<std::string> Dev::DevSocket::Sent() const {
    std::lock_guard guard(queueLock);
    return {sent.begin(), sent.end()};
}

Dev::DevSocket::Connections Dev::DevSocket::Clients() const {
    std::lock_guard guard(*connectionsLock);
    return *connections;
}

void Dev::DevSocket::Flush() {
    std::unique_lock guard(queueLock);
    // The sending flag is needed because the last text leaves the queue before it is written; an
    // empty queue alone would end the wait too early. A stop ends it as well.
    queueSignal.wait(guard, [this] { return senderStop || (queue.empty() && !sending); });
}

void Dev::DevSocket::SendLoop() {
    std::unique_lock guard(queueLock);
    for (;;) {
        queueSignal.wait(guard, [this] { return senderStop || !queue.empty(); });
        // Tested before the queue, so a stop does not wait for the remaining texts to be sent.
        if (senderStop) break;
        std::string message = std::move(queue.front());
        queue.pop_front();
        sending = true;
        // Released during the writes so that MessageWeb can go on queueing while a client is slow.
        guard.unlock();
        // A copy of the list: a connection opening or closing meanwhile does not disturb it.
        for (const auto& connection : Clients()) connection->SendMessage(message);
        guard.lock();
        sending = false;
        // Wakes a waiting Flush, whose condition holds from here on.
        if (queue.empty()) queueSignal.notify_all();
    }
    sending = false;
    queueSignal.notify_all();
}

void Dev::DevSocket::Connection::Initialize(std::shared_ptr<Connections> webConnections,
                                            std::shared_ptr<std::mutex> webLock) {
    // Sharing ownership of the list and its lock keeps both valid for as long as this connection
    // exists.
    connections = std::move(webConnections);
    connectionsLock = std::move(webLock);
}

void Dev::DevSocket::Connection::Reason(const std::string& text) {
    std::lock_guard guard(lock);
    reason = text;
}

std::string Dev::DevSocket::Connection::Reason() const {
    std::lock_guard guard(lock);
    return reason.empty() ? "closed" : reason;
}

bool Dev::DevSocket::Connection::Open() const {
    std::lock_guard guard(lock);
    return open;
}

void Dev::DevSocket::Connection::OnOpen() {
    {
        std::lock_guard guard(lock);
        open = true;
    }
    Message(Sender, "Open=<" + id + ">");
    if (!connections) return;
    std::lock_guard guard(*connectionsLock);
    // The connection's own lock is released before the list's lock is taken, here and in OnClose,
    // so the two are never nested. shared_from_this requires an object owned by a shared_ptr, as
    // HandleConnect creates it.
    if (std::find(connections->begin(), connections->end(), shared_from_this()) == connections->end())
        connections->push_back(shared_from_this());
}

void Dev::DevSocket::Connection::OnClose(const std::string& reason) {
    {
        // Waits for a send in progress; none starts afterwards.
        std::lock_guard guard(lock);
        open = false;
        connection = nullptr;
    }
    Message("Connection", "Close=<" + reason + ">");
    if (!connections) return;
    std::lock_guard guard(*connectionsLock);
    // A client that never reached OnOpen is not in the list, and the erase then does nothing.
    std::erase(*connections, shared_from_this());
}

void Dev::DevSocket::Connection::OnError(const std::string& error) { Warning("Connection", "Error=<" + error + ">"); }

void Dev::DevSocket::Connection::OnMessage(const std::string& data) { Message("Connection", "Receive=<" + data + ">"); }

void Dev::DevSocket::Connection::SendMessage(const std::string& data) {
    // Held through the write, so OnClose, and with it civetweb's release of the connection, has to
    // wait until the write returns.
    std::lock_guard guard(lock);
    if (!open || connection == nullptr) return;
    // A failed write is the client's loss only.
    (void)mg_websocket_write(connection, MG_WEBSOCKET_OPCODE_TEXT, data.data(), data.size());
}

bool Dev::DevSocket::Connection::Append(const char* data, std::size_t length, bool final, std::string& whole) {
    // Fragments of 40000 and 30000 bytes add up to 70000, over the limit of 65536: the partial
    // text is dropped and later fragments are ignored until the final one. Exactly 65536 bytes
    // still pass.
    if (!oversize && partial.size() + length <= MessageLimit) {
        partial.append(data, length);
    } else {
        oversize = true;
        partial.clear();
    }
    // True here means only that the message goes on; whole is not set until the final fragment.
    if (!final) return true;
    // Remembered before the reset, so that the next message starts with a clear flag whatever
    // happened to this one.
    const bool dropped = oversize;
    oversize = false;
    whole = std::move(partial);
    // A moved-from string has an unspecified value, so it is emptied explicitly before the next
    // message is appended.
    partial.clear();
    if (dropped) {
        OnError("Message over " + std::to_string(MessageLimit) + " bytes dropped");
        return false;
    }
    return true;
}

}  // namespace Quorvik::Engine
