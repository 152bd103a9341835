/*
 * Checks the web request layer on top of a scripted transport, with no network involved. A test
 * scripts answers by method and address, sends requests, and then moves time on by draining the
 * main thread for frames or ticking the timers for seconds. Results appear at those steps, which
 * makes the timing exact and repeatable. The fake also keeps a record of the requests that reached
 * it, which shows what was sent and what was stopped earlier. Transport, timers and log hooks are
 * global, so the fixture installs them before each test and undoes them afterwards.
 */
#include "Vantor/Web/FakeWebTransport.h"

#include <gtest/gtest.h>

#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Web/WebRequest.h"

namespace Vantor {
namespace {

using Result = WebRequest::Result;
using Failure = FakeWebTransport::Failure;

class FakeWebTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Bind();
        MainThread::Drain();
        Timers::Reset();
        fake = std::make_shared<FakeWebTransport>();
        WebTransport::Set(fake);
        // An empty writer keeps expected warnings off the console. The listener added next still
        // gets them.
        Debug::SetConsoleWriter([](const std::string&) {});
        // The listener captures the fixture, so the id is kept and TearDown removes it before the
        // fixture goes away.
        logId = Debug::AddThreaded([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        // Runs what is still queued while the fake transport and the log listener are in place.
        MainThread::Drain();
        Timers::Reset();
        WebTransport::Set(nullptr);
        Debug::RemoveThreaded(logId);
        Debug::SetConsoleWriter(nullptr);
    }

    std::shared_ptr<FakeWebTransport> fake;
    std::vector<std::string> warnings;
    uint64_t logId = 0;
};

TEST_F(FakeWebTransportTest, ScriptedAnswersGiveTheirResults) {
    // A scripted answer with the result, code, message and body a request has to show for it. The
    // name also becomes the end of the address, so each row has a script of its own.
    struct Case {
        const char* name;
        FakeWebTransport::Answer answer;
        Result result;
        int64_t code;
        const char* error;
        const char* body;
    };
    // A status such as 404 turns into a protocol error even though the transport itself did not
    // fail. Its message has no reason phrase unless the script gives one, as the 503 row does. The
    // failure kinds bring default messages, and a data processing failure can still carry the code
    // 200.
    const Case cases[] = {
        {"ok", FakeWebTransport::Reply(200, "hello", {{"Content-Type", "text/plain"}}), Result::Success, 200, "",
         "hello"},
        {"no content", FakeWebTransport::Reply(204), Result::Success, 204, "", ""},
        {"missing", FakeWebTransport::Reply(404, "nope"), Result::ProtocolError, 404, "HTTP/1.1 404", "nope"},
        {"server", FakeWebTransport::Fails(Failure::None, "HTTP/1.1 503 Service Unavailable", 503),
         Result::ProtocolError, 503, "HTTP/1.1 503 Service Unavailable", ""},
        {"refused", FakeWebTransport::Fails(Failure::Connection), Result::ConnectionError, 0,
         "Cannot connect to destination host", ""},
        {"timeout", FakeWebTransport::Fails(Failure::Timeout), Result::ConnectionError, 0, "Request timeout", ""},
        {"decode", FakeWebTransport::Fails(Failure::DataProcessing, "", 200), Result::DataProcessingError, 200,
         "Data processing error", ""},
    };
    for (const auto& c : cases) {
        std::string url = std::string("https://api.test/") + c.name;
        fake->Script("GET", url, c.answer);
        auto request = WebRequest::Get(url);
        auto op = request->SendWebRequest();
        // Even an answer without a delay waits for a drain, so a caller can attach its callback
        // after sending.
        EXPECT_EQ(request->result(), Result::InProgress);
        MainThread::Drain();
        ASSERT_TRUE(op->isDone()) << c.name;
        EXPECT_EQ(request->result(), c.result) << c.name;
        EXPECT_EQ(request->responseCode(), c.code) << c.name;
        EXPECT_EQ(request->error(), c.error) << c.name;
        EXPECT_EQ(request->downloadedText(), c.body) << c.name;
        EXPECT_EQ(request->downloadProgress(), 1.0f);
    }
    // An address without a script fails like an unknown host, so a mistyped address in a test
    // shows up as an error.
    auto unscripted = WebRequest::Get("https://nowhere.test/");
    unscripted->SendWebRequest();
    MainThread::Drain();
    EXPECT_EQ(unscripted->result(), Result::ConnectionError);
    EXPECT_EQ(unscripted->error(), "Cannot resolve destination host");
}

TEST_F(FakeWebTransportTest, AnswerArrivesAfterItsFramesAndCallbackRunsOnTheMainThread) {
    FakeWebTransport::Answer answer;
    // The answer is due at the third drain: the first two leave the request open and the callback
    // uncalled.
    answer.frames = 3;
    answer.body = "late";
    fake->Script("", "https://api.test/slow", answer);
    auto op = WebRequest::Get("https://api.test/slow")->SendWebRequest();  // op keeps the request
    int calls = 0;
    std::thread::id thread;
    op->completed([&](WebRequestAsyncOperation& done) {
        ++calls;
        thread = std::this_thread::get_id();
        EXPECT_EQ(done.webRequest()->downloadedText(), "late");
    });
    MainThread::Drain();
    MainThread::Drain();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(calls, 0);
    MainThread::Drain();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thread, std::this_thread::get_id());
    // One more frame after the answer shows that the callback runs once and is not repeated.
    MainThread::Drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(FakeWebTransportTest, DelayInSecondsAndTimeOut) {
    FakeWebTransport::Answer answer;
    // This delay is counted by the timers and not by frames, so the test moves on with Tick and
    // needs no drain.
    answer.seconds = 5.0;
    answer.body = "eventually";
    fake->Script("GET", "https://api.test/wait", answer);

    auto patient = WebRequest::Get("https://api.test/wait");
    patient->SendWebRequest();
    auto hasty = WebRequest::Get("https://api.test/wait");
    // The request's own timeout of 2 seconds comes before the 5 second answer. The other request,
    // with no timeout set, gets that answer.
    hasty->SetTimeout(2);
    hasty->SendWebRequest();

    // Just short of the timeout. The next tick reaches it but not the answer's 5 seconds, so one
    // request ends while the other stays open.
    Timers::Tick(1.9);
    EXPECT_FALSE(hasty->isDone());
    Timers::Tick(2.0);
    ASSERT_TRUE(hasty->isDone());
    EXPECT_EQ(hasty->result(), Result::ConnectionError);
    EXPECT_EQ(hasty->error(), "Request timeout");
    EXPECT_FALSE(patient->isDone());
    Timers::Tick(5.0);
    ASSERT_TRUE(patient->isDone());
    EXPECT_EQ(patient->result(), Result::Success);
    EXPECT_EQ(patient->downloadedText(), "eventually");
}

TEST_F(FakeWebTransportTest, RequestsAreRecordedAsSent) {
    fake->Script("POST", "https://api.test/score", FakeWebTransport::Reply(201, "{}"));
    auto request = WebRequest::Post("https://api.test/score", "{\"score\":5}", "application/json");
    ASSERT_TRUE(request->SetRequestHeader("X-Token", "abc"));
    request->SetTimeout(7);
    request->SendWebRequest();
    // Nothing is scripted for this address. The request is recorded all the same, because the
    // record is of what was sent and not of what was answered.
    auto put = WebRequest::Put("https://api.test/item", "body");
    put->SendWebRequest();
    MainThread::Drain();

    auto sent = fake->Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "https://api.test/score");
    EXPECT_EQ(sent[0].body, "{\"score\":5}");
    EXPECT_EQ(sent[0].timeout, 7);
    // Content-Type comes from the third argument of Post and stands before the header added later.
    EXPECT_EQ(sent[0].headers,
              (WebExchange::Headers{{"Content-Type", "application/json"}, {"X-Token", "abc"}}));
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 201);
}

TEST_F(FakeWebTransportTest, AnswersAreUsedInOrderAndTheLastRepeats) {
    // Scripting the same method and address again adds to a queue and does not replace the first
    // answer. Three requests get 500, 200 and 200 again, which suits tests of retries.
    fake->Script("GET", "https://api.test/retry", FakeWebTransport::Reply(500));
    fake->Script("GET", "https://api.test/retry", FakeWebTransport::Reply(200, "ok"));
    std::vector<int64_t> codes;
    for (int i = 0; i < 3; ++i) {
        auto request = WebRequest::Get("https://api.test/retry");
        request->SendWebRequest();
        MainThread::Drain();
        codes.push_back(request->responseCode());
    }
    EXPECT_EQ(codes, (std::vector<int64_t>{500, 200, 200}));
}

TEST_F(FakeWebTransportTest, AbortEndsTheRequestAtOnceAndTheLateAnswerIsIgnored) {
    FakeWebTransport::Answer answer;
    answer.frames = 2;
    fake->Script("GET", "https://api.test/abort", answer);
    auto request = WebRequest::Get("https://api.test/abort");
    auto op = request->SendWebRequest();
    int calls = 0;
    op->completed([&calls](WebRequestAsyncOperation&) { ++calls; });
    // Comes before any drain, so the finished state and the single callback checked next are the
    // work of Abort itself.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(calls, 1);
    // Two drains reach the frame at which the scripted answer was due. It must neither overwrite
    // the abort error nor call the callback a second time.
    MainThread::Drain();
    MainThread::Drain();
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(calls, 1);
}

TEST_F(FakeWebTransportTest, HeadersThatWouldBreakTheRequestAreRefused) {
    auto request = WebRequest::Get("https://api.test/h");
    struct Case {
        const char* name;
        const char* value;
        bool accepted;
    };
    // A line break in a value would end the header line and let the rest pass as a header of its
    // own, and a space or colon in a name would break the line's syntax. The second X-Ok row
    // replaces the first value, so one header is left at the end.
    const Case cases[] = {
        {"X-Ok", "value", true},
        {"X-Ok", "replaced", true},
        {"X-Bad", "a\r\nInjected: yes", false},
        {"X-Bad", "a\nb", false},
        {"Bad Name", "v", false},
        {"Bad:Name", "v", false},
        {"", "v", false},
    };
    for (const auto& c : cases) EXPECT_EQ(request->SetRequestHeader(c.name, c.value), c.accepted) << c.name;
    EXPECT_EQ(request->requestHeaders(), (WebExchange::Headers{{"X-Ok", "replaced"}}));
    EXPECT_EQ(request->GetRequestHeader("x-ok"), "replaced");
    request->SendWebRequest();
    // Once the request has been sent its headers are fixed, so even a well-formed one is refused.
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "v"));
}

TEST_F(FakeWebTransportTest, ResponseHeadersAreFoundWithoutCaseAndRepeatsAreJoined) {
    // The two cache headers differ in case but count as the same name, so a lookup joins them with
    // a comma in the order given.
    fake->Script("GET", "https://api.test/headers",
                 FakeWebTransport::Reply(200, "",
                                         {{"Content-Type", "text/plain"},
                                          {"Cache-Control", "no-cache"},
                                          {"cache-control", "no-store"}}));
    auto request = WebRequest::Get("https://api.test/headers");
    request->SendWebRequest();
    MainThread::Drain();
    EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(request->GetResponseHeader("Cache-Control"), "no-cache, no-store");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
}

TEST_F(FakeWebTransportTest, SendingTwiceLogsAndKeepsTheFirstExchange) {
    fake->Script("GET", "https://api.test/twice", FakeWebTransport::Reply(200, "x"));
    auto request = WebRequest::Get("https://api.test/twice");
    auto first = request->SendWebRequest();
    auto second = request->SendWebRequest();
    // The second call hands back the operation already running, so both callers wait for the same
    // answer.
    EXPECT_EQ(first, second);
    ASSERT_EQ(warnings.size(), 1u);
    // A result of 0 from rfind started at position 0 means the text begins with these words. The
    // rest of the warning is left open.
    EXPECT_EQ(warnings[0].rfind("Check logic", 0), 0u);
    MainThread::Drain();
    EXPECT_EQ(fake->Requests().size(), 1u);
}

TEST_F(FakeWebTransportTest, FireAndForgetRequestStillRunsItsCallback) {
    fake->Script("GET", "https://api.test/forget", FakeWebTransport::Reply(200, "done"));
    std::string body;
    // Neither the request nor its operation is held by the test once this statement ends. The
    // exchange in progress has to keep them alive until the answer arrives, or the callback would
    // never run.
    WebRequest::Get("https://api.test/forget")->SendWebRequest()->completed([&body](WebRequestAsyncOperation& op) {
        body = op.webRequest()->downloadedText();
    });
    MainThread::Drain();
    EXPECT_EQ(body, "done");
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

// The scheme check and the body limit hold whatever the transport: a refused scheme never
// reaches it, and a scripted body over the limit fails as too large.
TEST_F(FakeWebTransportTest, SchemesAndTheBodyLimitHoldForAnyTransport) {
    // The script would answer this address with a 200, so a connection error can only mean that
    // the request was stopped before the transport.
    fake->Script("GET", "file:///etc/hosts", FakeWebTransport::Reply(200, "local"));
    fake->Script("GET", "https://cdn.example/big", FakeWebTransport::Reply(200, std::string(100, 'x')));
    auto local = WebRequest::Get("file:///etc/hosts");
    local->SendWebRequest();
    auto big = WebRequest::Get("https://cdn.example/big");
    // The scripted body has 100 bytes. A limit of 99 fails and one of 100 passes, so the limit
    // itself is still allowed.
    big->SetMaxResponseBytes(99);
    big->SendWebRequest();
    auto fits = WebRequest::Get("https://cdn.example/big");
    fits->SetMaxResponseBytes(100);
    fits->SendWebRequest();
    for (int i = 0; i < 3; ++i) MainThread::Drain();
    ASSERT_TRUE(local->isDone() && big->isDone() && fits->isDone());
    EXPECT_EQ(local->result(), Result::ConnectionError);
    EXPECT_EQ(local->error(), "Unsupported protocol");
    // Two requests were recorded, both for the https address. The refused one left no trace in the
    // transport.
    EXPECT_EQ(fake->Requests().size(), 2u);
    EXPECT_EQ(big->result(), Result::DataProcessingError);
    EXPECT_EQ(big->error(), WebExchange::TooLargeError);
    EXPECT_EQ(fits->result(), Result::Success);
}

}  // namespace
}  // namespace Vantor
