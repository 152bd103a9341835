#include "Runtime/Engine/Dev/DevSocket.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <regex>
#include <thread>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/MainThread.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

using Texts = std::vector<std::string>;

int32_t FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A non-loopback IPv4 address of this machine; empty when it has none.
std::string OtherAddress() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return "";
    std::string found;
    for (ifaddrs* it = list; it != nullptr && found.empty(); it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN];
        auto* in = reinterpret_cast<sockaddr_in*>(it->ifa_addr);
        if (ntohl(in->sin_addr.s_addr) >> 24 == 127) continue;
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) found = text;
    }
    ::freeifaddrs(list);
    return found;
}

struct Answer {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string headers;
    std::string body;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

Answer Get(const std::string& url) {
    Answer answer;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer.headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    answer.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    return answer;
}

// A WebSocket client keeping every text it receives.
class Client {
public:
    explicit Client(int32_t port) {
        char error[256] = {};
        connection = mg_connect_websocket_client("127.0.0.1", port, 0, error, sizeof error, "/", nullptr, &Data,
                                                 &Closed, this);
    }
    ~Client() { Close(); }
    bool Connected() const { return connection != nullptr; }
    void Send(const std::string& text) {
        mg_websocket_client_write(connection, MG_WEBSOCKET_OPCODE_TEXT, text.data(), text.size());
    }
    void Close() {
        if (connection != nullptr) mg_close_connection(connection);
        connection = nullptr;
    }
    Texts Received() {
        std::lock_guard guard(lock);
        return received;
    }
    bool Has(const std::string& part) {
        for (const auto& text : Received())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    static int Data(mg_connection*, int flags, char* data, std::size_t length, void* user) {
        if ((flags & 0x0f) == MG_WEBSOCKET_OPCODE_TEXT) {
            auto* self = static_cast<Client*>(user);
            std::lock_guard guard(self->lock);
            self->received.emplace_back(data, length);
        }
        return 1;
    }
    static void Closed(const mg_connection*, void*) {}

    mg_connection* connection = nullptr;
    std::mutex lock;
    Texts received;
};

class DevSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        port = FreePort();
        Dev::DevSocket::Port = port;
        capture = std::make_unique<DevCapture>(std::map<std::string, bool>{{"socket", true}, {"menu", false}});
        socket = Dev::Socket();
        ASSERT_NE(socket, nullptr);
    }
    void TearDown() override {
        if (socket != nullptr) socket->StopWeb();
        Vantor::MainThread::Drain();
        capture.reset();
        Dev::DevSocket::Port = 4242;
    }
    // Runs the main-thread queue until the condition holds; the bound keeps a broken run short.
    bool Until(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            Vantor::MainThread::Drain();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    bool Logged(const std::string& part) {
        for (const auto& text : capture->Texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(const std::string& part) {
        int count = 0;
        for (const auto& text : capture->Texts()) count += text.find(part) != std::string::npos;
        return count;
    }
    std::unique_ptr<Client> Open() {
        auto client = std::make_unique<Client>(port);
        EXPECT_TRUE(client->Connected());
        return client;
    }

    int32_t port = 0;
    std::unique_ptr<DevCapture> capture;
    Dev::DevSocket* socket = nullptr;
};

TEST_F(DevSocketTest, AnyPathAnswersThePageWithItsHeadersAndLogsTheRequest) {
    socket->StartWeb();
    ASSERT_TRUE(socket->Started());
    Answer answer = Get("http://127.0.0.1:" + std::to_string(port) + "/any/path?x=1");
    ASSERT_EQ(answer.code, CURLE_OK);
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.headers.find("Content-Type: text/html"), std::string::npos) << answer.headers;
    EXPECT_NE(answer.headers.find("Content-Length: " + std::to_string(answer.body.size()) + "\r\n"), std::string::npos);
    EXPECT_TRUE(std::regex_search(answer.headers,
                                  std::regex("Last-Modified: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d "
                                             "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                                             "\\d\\d:\\d\\d:\\d\\d GMT\r\n")))
        << answer.headers;
    EXPECT_EQ(answer.body, socket->Page());
    EXPECT_NE(answer.body.find("<h1 id=\"status\">START</h1>"), std::string::npos);
    EXPECT_NE(answer.body.find("<p id=\"raw\">log</p>"), std::string::npos);
    EXPECT_NE(answer.body.find("socket.send(\"ws handshake\")"), std::string::npos);
    EXPECT_NE(answer.body.find("block.textContent = event.data"), std::string::npos);
    EXPECT_EQ(answer.body.find("innerHTML"), std::string::npos);

    const auto& info = App::Info();
    const std::string status = info.Bundle() + ":V-" + info.Version() + "(" + info.Build() + ") " +
                               App::Platform().Runtime();
    EXPECT_EQ(socket->Status(), status);
    ASSERT_TRUE(Until([&] { return Logged("Get html="); }));
    EXPECT_TRUE(Logged("[DevSocket]:Start=" + std::to_string(port)));
    EXPECT_TRUE(Logged("[DevSocket]:Get url=/any/path?x=1"));
    EXPECT_TRUE(Logged("[DevSocket]:Get local=127.0.0.1:" + std::to_string(port)));
    EXPECT_TRUE(Logged("[DevSocket]:Get remote=127.0.0.1:"));
    EXPECT_TRUE(Logged("[DevSocket]:Get status=" + status));
}

TEST_F(DevSocketTest, ClientsReceiveEveryEntryUntilTheyClose) {
    socket->StartWeb();
    auto first = Open();
    auto second = Open();
    ASSERT_TRUE(Until([&] { return socket->Clients().size() == 2; }));
    first->Send("ws handshake");
    ASSERT_TRUE(Until([&] { return Logged("[Connection]:Receive=<ws handshake>"); }));
    EXPECT_EQ(Count("[DevSocket]:Open=<"), 2);

    Dev::Log()->Message("Probe", "hello clients");
    // A platform error entry, which carries its captured trace.
    Vantor::Debug::Log(Vantor::LogType::Error, "broken thing");
    socket->Flush();
    // An error entry arrives as its text, then its stack trace: both are waited for.
    const auto broken = [](const Texts& got) {
        return std::find_if(got.begin(), got.end(), [](const std::string& t) { return t.find("broken thing") != std::string::npos; });
    };
    const auto traced = [&](Client* client) {
        const Texts got = client->Received();
        const auto text = broken(got);
        return text != got.end() && text + 1 != got.end();
    };
    EXPECT_TRUE(Until([&] { return traced(first.get()) && traced(second.get()); })) << "no trace after the error text";
    for (Client* client : {first.get(), second.get()}) {
        Texts got = client->Received();
        auto text = broken(got);
        ASSERT_NE(text, got.end());
        ASSERT_NE(text + 1, got.end()) << "no trace after the error text";
        EXPECT_EQ(text[1].find("broken thing"), std::string::npos);
        EXPECT_FALSE(text[1].empty());
        EXPECT_TRUE(client->Has("hello clients"));
    }

    first->Close();
    ASSERT_TRUE(Until([&] { return socket->Clients().size() == 1; }));
    ASSERT_TRUE(Until([&] { return Logged("[Connection]:Close=<"); }));
    const auto before = first->Received().size();
    Dev::Log()->Message("Probe", "after close");
    socket->Flush();
    ASSERT_TRUE(Until([&] { return second->Has("after close"); }));
    EXPECT_EQ(first->Received().size(), before);
}

TEST_F(DevSocketTest, AnOversizedClientMessageIsDroppedWithAWarning) {
    socket->StartWeb();
    auto client = Open();
    ASSERT_TRUE(Until([&] { return socket->Clients().size() == 1; }));
    client->Send(std::string(Dev::DevSocket::MessageLimit + 1, 'x'));
    client->Send("small");
    ASSERT_TRUE(Until([&] { return Logged("[Connection]:Receive=<small>"); }));
    EXPECT_TRUE(Logged("[Connection]:Error=<Message over 65536 bytes dropped>"));
    EXPECT_FALSE(Logged("Receive=<xxx"));
    // At the limit exactly the message is taken.
    client->Send(std::string(Dev::DevSocket::MessageLimit - 11, 'y'));
    EXPECT_TRUE(Until([&] { return Logged("Receive=<yyy"); }));
}

TEST_F(DevSocketTest, ItListensOnLoopbackOnly) {
    socket->StartWeb();
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(port) + "/").code, CURLE_OK);
    const std::string other = OtherAddress();
    if (other.empty()) GTEST_SKIP() << "this machine has no other IPv4 address";
    EXPECT_EQ(Get("http://" + other + ":" + std::to_string(port) + "/").code, CURLE_COULDNT_CONNECT);
}

TEST_F(DevSocketTest, AFailedStartWarnsOnceAndIsNotRetried) {
    // Another server holds the port.
    const std::string ports = "127.0.0.1:" + std::to_string(port);
    const char* options[] = {"listening_ports", ports.c_str(), nullptr};
    mg_callbacks callbacks{};
    mg_context* other = mg_start(&callbacks, nullptr, options);
    ASSERT_NE(other, nullptr);
    socket->StartWeb();
    EXPECT_FALSE(socket->Started());
    socket->StartWeb();
    // The warning carries the server's own failure text.
    const std::string failed = "[DevSocket]:Start failed: ";
    ASSERT_TRUE(Until([&] {
        for (const auto& text : capture->Texts())
            if (text.rfind(failed, 0) == 0 && text.size() > failed.size()) return true;
        return false;
    }));
    EXPECT_EQ(Count("[DevSocket]:Start="), 1);
    socket->StopWeb();
    Vantor::MainThread::Drain();
    EXPECT_TRUE(Logged("[DevSocket]:Stop=" + std::to_string(port)));
    mg_stop(other);
    // Entries without a server are only kept, never sent.
    socket->MessageWeb("kept");
    EXPECT_EQ(socket->Sent().back(), "kept");
}

TEST_F(DevSocketTest, ClosingClientsDuringABurstOfEntriesIsSafe) {
    socket->StartWeb();
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop.load(); ++i) socket->MessageWeb("burst " + std::to_string(i));
    });
    for (int round = 0; round < 8; ++round) {
        auto a = Open();
        auto b = Open();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        a->Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        b->Close();
    }
    auto last = Open();
    ASSERT_TRUE(Until([&] { return last->Has("burst"); }));
    stop = true;
    writer.join();
    socket->StopWeb();
    EXPECT_TRUE(socket->Clients().empty());
    EXPECT_LE(socket->Sent().size(), Dev::DevSocket::SentLimit);
}

}  // namespace
}  // namespace Quorvik::Engine
