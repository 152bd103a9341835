/*
 * Runs the curl transport against a real HTTP server inside the test process, and against local
 * files. The server starts once for the suite on a loopback port, and its handlers give fixed,
 * echoed, slow, large or redirecting answers. A request is sent from the test thread, its exchange
 * runs on another thread, and the answer becomes visible when the test thread drains the
 * main-thread queue. Tests therefore have to keep draining, through Wait or a loop of their own,
 * before they read a result. The transport is a global setting, put in place before each test and
 * removed after it.
 */
#include "Vantor/Web/CurlWebTransport.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Workers.h"
#include "Vantor/Web/WebRequest.h"

namespace Vantor {
namespace {

using Result = WebRequest::Result;

// Set at suite teardown and read by the server's threads, hence atomic. It lets a sleeping Slow
// handler return early.
std::atomic<bool> stopping{false};

// Each entry in headers has to end with its own CRLF, because the last CRLF of the format closes
// the header block. The declared length is that of body, so a client knows where it ends. The
// status is returned to tell civetweb that the request was handled.
int Reply(mg_connection* conn, int status, const char* reason, const std::string& headers, const std::string& body) {
    mg_printf(conn, "HTTP/1.1 %d %s\r\nContent-Length: %zu\r\nConnection: close\r\n%s\r\n", status, reason,
              body.size(), headers.c_str());
    if (!body.empty()) mg_write(conn, body.data(), body.size());
    return status;
}

int Ok(mg_connection* conn, void*) {
    // X-Multi is sent twice so that a test can see how repeated headers are merged.
    return Reply(conn, 200, "OK", "Content-Type: text/plain\r\nX-Test: yes\r\nX-Multi: a\r\nX-Multi: b\r\n", "hello");
}

int Missing(mg_connection* conn, void*) { return Reply(conn, 404, "Not Found", "", "nope"); }

// Answers with method, content type, token and body joined by bars, so one string comparison shows
// all that reached the server. A header the client did not send leaves its place blank, since
// mg_get_header gives null for it.
int Echo(mg_connection* conn, void*) {
    const mg_request_info* info = mg_get_request_info(conn);
    std::string body;
    char buffer[1024];
    // Holds what mg_read returned: a byte count, zero at the end of the body, or a negative value
    // on failure. The last two both end the loop. Appending by count keeps zero bytes in the body.
    int n;
    while ((n = mg_read(conn, buffer, sizeof buffer)) > 0) body.append(buffer, static_cast<size_t>(n));
    const char* token = mg_get_header(conn, "X-Token");
    const char* type = mg_get_header(conn, "Content-Type");
    std::string text = std::string(info->request_method) + "|" + (type ? type : "") + "|" + (token ? token : "") +
                       "|" + body;
    return Reply(conn, 200, "OK", "", text);
}

// Sleeps up to 60 times 50 ms, about 3 seconds. That is longer than the 1 second timeout a test
// sets, and the short steps let the handler notice the stopping flag quickly.
int Slow(mg_connection* conn, void*) {
    for (int i = 0; i < 60 && !stopping.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Reply(conn, 200, "OK", "", "late");
}

// A megabyte, with its length declared or ended by the closed connection.
const std::string Megabyte(1u << 20, 'x');
// The user pointer is a plain switch: null means no declared length, anything else a declared one.
// Its target is never read.
int Big(mg_connection* conn, void* sized) {
    if (sized != nullptr) return Reply(conn, 200, "OK", "", Megabyte);
    mg_printf(conn, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    // The size is a multiple of the step, 1048576 / 4096 = 256 writes, so the last write does not
    // run past the string. A client that hangs up at its body limit makes mg_write fail, which
    // ends the loop.
    for (size_t at = 0; at < Megabyte.size(); at += 4096)
        if (mg_write(conn, Megabyte.data() + at, 4096) <= 0) break;
    return 200;
}

int Redirect(mg_connection* conn, void*) { return Reply(conn, 302, "Found", "Location: /ok\r\n", ""); }

// Redirects to itself, so a client that follows it has to run into its redirect limit.
int Loop(mg_connection* conn, void*) { return Reply(conn, 302, "Found", "Location: /loop\r\n", ""); }

class CurlWebTransportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Port 0 lets the system pick a free port, which is read back below to build the base
        // address. Several threads let a slow answer run beside other requests.
        const char* options[] = {"listening_ports", "127.0.0.1:0", "num_threads", "8", nullptr};
        mg_callbacks callbacks{};
        server = mg_start(&callbacks, nullptr, options);
        ASSERT_NE(server, nullptr);
        mg_set_request_handler(server, "/ok$", Ok, nullptr);
        mg_set_request_handler(server, "/missing$", Missing, nullptr);
        mg_set_request_handler(server, "/echo$", Echo, nullptr);
        mg_set_request_handler(server, "/slow$", Slow, nullptr);
        mg_set_request_handler(server, "/redirect$", Redirect, nullptr);
        mg_set_request_handler(server, "/loop$", Loop, nullptr);
        // Static because the server keeps this address and hands it to the handler long after this
        // function has returned.
        static int sized = 1;
        mg_set_request_handler(server, "/big$", Big, &sized);
        mg_set_request_handler(server, "/stream$", Big, nullptr);
        mg_server_port ports[1];
        ASSERT_EQ(mg_get_server_ports(server, 1, ports), 1);
        base = "http://127.0.0.1:" + std::to_string(ports[0].port);
    }
    static void TearDownTestSuite() {
        // Has to come before mg_stop, which waits for running handlers. A Slow handler left over
        // from a timeout or abort test would otherwise hold up the shutdown.
        stopping = true;
        mg_stop(server);
    }
    void SetUp() override {
        MainThread::Bind();
        // Runs whatever an earlier test left in the queue, so it cannot turn up in the middle of
        // this one.
        MainThread::Drain();
        WebTransport::Set(std::make_shared<CurlWebTransport>());
    }
    void TearDown() override { WebTransport::Set(nullptr); }

    // Plays frames until the request is done; the bound only keeps a broken run from hanging.
    static void Wait(const std::shared_ptr<WebRequest>& request) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request->isDone() && std::chrono::steady_clock::now() < end) {
            MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A failed ASSERT returns from this helper and not from the calling test, which goes on to
        // its own checks.
        ASSERT_TRUE(request->isDone()) << request->url();
    }

    static mg_context* server;
    static std::string base;
};

mg_context* CurlWebTransportTest::server = nullptr;
std::string CurlWebTransportTest::base;

TEST_F(CurlWebTransportTest, SuccessWithHeadersAndBody) {
    auto request = WebRequest::Get(base + "/ok");
    auto op = request->SendWebRequest();
    bool called = false;
    // The callback writes to a local by reference, so the test has to wait for the request before
    // it returns.
    op->completed([&called](WebRequestAsyncOperation& done) { called = done.isDone(); });
    Wait(request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadedText(), "hello");
    EXPECT_EQ(request->downloadedBytes().size(), 5u);
    // Header lookup ignores case, and the two X-Multi lines come back as one value in the order
    // they arrived.
    EXPECT_EQ(request->GetResponseHeader("x-test"), "yes");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(request->GetResponseHeader("X-Multi"), "a, b");
    EXPECT_EQ(request->error(), "");
    EXPECT_TRUE(called);
}

TEST_F(CurlWebTransportTest, ProtocolAndConnectionFailures) {
    // A port that was free a moment ago: nothing listens there.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind picks a free one and getsockname reports it. The socket never
    // listens, and once it is closed a connection to that port is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    // One request and the outcome expected of it. The url is printed with each failed check, as
    // all the rows share the same code.
    struct Case {
        std::string url;
        int32_t timeout;
        int32_t redirects;
        Result result;
        int64_t code;
        std::string error;
    };
    // A redirect limit of 0 means the 302 itself is the answer and counts as success. With /loop
    // and a limit of 3 the request fails instead, yet keeps 302 as its code. Failures without any
    // response have code 0. The 1 second timeout on /slow ends well before the handler's 3
    // seconds.
    const Case cases[] = {
        {base + "/missing", 0, 5, Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
        {refused, 0, 5, Result::ConnectionError, 0, "Cannot connect to destination host"},
        {base + "/slow", 1, 5, Result::ConnectionError, 0, "Request timeout"},
        {base + "/redirect", 0, 5, Result::Success, 200, ""},
        {base + "/redirect", 0, 0, Result::Success, 302, ""},
        {base + "/loop", 0, 3, Result::ConnectionError, 302, "Redirect limit exceeded"},
        {"ftp://127.0.0.1/file", 0, 5, Result::ConnectionError, 0, "Unsupported protocol"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(c.timeout);
        request->SetRedirectLimit(c.redirects);
        request->SendWebRequest();
        Wait(request);
        EXPECT_EQ(request->result(), c.result) << c.url;
        EXPECT_EQ(request->responseCode(), c.code) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
    }
}

TEST_F(CurlWebTransportTest, PostAndPutSendTheirBodyAndHeaders) {
    auto post = WebRequest::Post(base + "/echo", "{\"a\":1}", "application/json");
    post->SetRequestHeader("X-Token", "t0k");
    post->SetUseHttpContinue(false);
    post->SendWebRequest();
    // The explicit length keeps the zero byte, where a plain literal would stop at "bin". The
    // expected echo has 13 bytes: 3 for PUT, 3 bars and the 7 of the body.
    auto put = WebRequest::Put(base + "/echo", std::string("bin\0ary", 7));
    put->SendWebRequest();
    auto head = WebRequest::Head(base + "/ok");
    head->SendWebRequest();
    Wait(post);
    Wait(put);
    Wait(head);
    EXPECT_EQ(post->result(), Result::Success);
    EXPECT_EQ(post->downloadedText(), "POST|application/json|t0k|{\"a\":1}");
    EXPECT_EQ(put->downloadedText(), std::string("PUT|||bin\0ary", 13));
    EXPECT_EQ(head->responseCode(), 200);
    EXPECT_EQ(head->downloadedText(), "");
    EXPECT_EQ(head->GetResponseHeader("X-Test"), "yes");
}

// A body over the request's limit stops the transfer near the limit, whether the server
// declared its length or not; without a limit the whole body comes.
TEST_F(CurlWebTransportTest, ABodyOverTheLimitStopsTheTransfer) {
    // The first path declares its length, the second ends with the closed connection, so the limit
    // is tested both with and without advance notice of the size.
    for (const char* path : {"/big", "/stream"}) {
        auto whole = WebRequest::Get(base + path);
        whole->SendWebRequest();
        auto bounded = WebRequest::Get(base + path);
        // 64 KiB against a body of 1 MiB, so the limit is passed after a sixteenth of the data.
        bounded->SetMaxResponseBytes(64u << 10);
        bounded->SendWebRequest();
        Wait(whole);
        Wait(bounded);
        EXPECT_EQ(whole->result(), Result::Success) << path;
        EXPECT_EQ(whole->downloadedText().size(), Megabyte.size()) << path;
        EXPECT_EQ(bounded->result(), Result::DataProcessingError) << path;
        EXPECT_EQ(bounded->error(), WebExchange::TooLargeError) << path;
        EXPECT_LE(bounded->downloadedText().size(), 64u << 10) << path;
        // Data arrives in pieces, so the count received may go somewhat over the limit while the
        // text kept may not. Staying under 256 KiB, a quarter of the body, shows that the transfer
        // really stopped.
        EXPECT_LT(bounded->receivedBytes(), 256u << 10) << path;
    }
}

// Only the schemes a request allows are reached: a web request cannot read a local file.
TEST_F(CurlWebTransportTest, AFileAddressIsRefusedUnlessAllowed) {
    const std::string file = std::string("file://") + TREVALO_FIXTURES + "/vantor/StreamingAssets/Levels/level1.txt";
    auto refused = WebRequest::Get(file);
    refused->SendWebRequest();
    auto other = WebRequest::Get("ftp://127.0.0.1/x");
    other->SendWebRequest();
    auto allowed = WebRequest::Get(file);
    // The capitals show that scheme names are compared without regard to case.
    allowed->SetAllowedSchemes({"http", "https", "FILE"});
    allowed->SendWebRequest();
    Wait(refused);
    Wait(other);
    Wait(allowed);
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    EXPECT_EQ(refused->error(), "Unsupported protocol");
    EXPECT_EQ(refused->downloadedText(), "");
    EXPECT_EQ(other->error(), "Unsupported protocol");
    EXPECT_EQ(allowed->result(), Result::Success);
    EXPECT_EQ(allowed->downloadedText(), "level one\n");
}

TEST_F(CurlWebTransportTest, AbortStopsARequestInFlight) {
    auto request = WebRequest::Get(base + "/slow");
    request->SendWebRequest();
    MainThread::Drain();
    request->Abort();
    // No drain stands between the abort and this check: Abort finishes the request itself, while
    // the server may still be sleeping.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

// An exchange counts as work on another thread from its start until its answer is in the main
// thread's queue, or until it is aborted: a clock that waits for the workers meets the answer at
// its next frame however long the server takes.
TEST_F(CurlWebTransportTest, AnExchangeIsBusyUntilItsAnswerIsQueued) {
    // Threads of earlier tests let go of their marks as their functions end.
    for (int i = 0; i < 2000 && Workers::Busy() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(Workers::Busy(), 0);
    auto answered = WebRequest::Get(base + "/ok");
    answered->SendWebRequest();
    EXPECT_EQ(Workers::Busy(), 1);
    // Sleeps without draining on purpose. A drain here could deliver the answer and hide the state
    // checked next, where the work is over but the request is not yet done.
    for (int i = 0; i < 4000 && Workers::Busy() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Workers::Busy(), 0);
    // Queued, not yet seen: the next drain brings it.
    EXPECT_FALSE(answered->isDone());
    MainThread::Drain();
    EXPECT_TRUE(answered->isDone());
    EXPECT_EQ(answered->downloadedText(), "hello");

    auto aborted = WebRequest::Get(base + "/slow");
    aborted->SendWebRequest();
    EXPECT_EQ(Workers::Busy(), 1);
    aborted->Abort();
    // The mark is released by Abort and does not wait for the server, whose handler would go on
    // for about 3 seconds.
    EXPECT_EQ(Workers::Busy(), 0);
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

// Needs no server, so it stands outside the fixture and does the fixture's work itself: it binds
// the main thread, sets the transport and removes it at the end.
TEST(CurlFileTest, LocalFilesAreReadForStreamingAssets) {
    MainThread::Bind();
    WebTransport::Set(std::make_shared<CurlWebTransport>());
    std::string root = std::string("file://") + TREVALO_FIXTURES + "/vantor/StreamingAssets/";
    auto found = WebRequest::Get(root + "Levels/level1.txt");
    found->SetAllowedSchemes({"http", "https", "file"});
    found->SendWebRequest();
    auto missing = WebRequest::Get(root + "none.txt");
    missing->SetAllowedSchemes({"http", "https", "file"});
    missing->SendWebRequest();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // One loop serves both requests, since a drain delivers the answers of either. The deadline
    // keeps a lost answer from hanging the run.
    while ((!found->isDone() || !missing->isDone()) && std::chrono::steady_clock::now() < end) {
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(found->result(), Result::Success);
    EXPECT_EQ(found->downloadedText(), "level one\n");
    // A file that cannot be opened is reported as a connection error, unlike the protocol error
    // that a 404 from a server gives.
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    WebTransport::Set(nullptr);
}

}  // namespace
}  // namespace Vantor
