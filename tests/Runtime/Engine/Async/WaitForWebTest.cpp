/*
 * Checks the wait objects for web requests, streamed files and resource loads against a scripted
 * fake transport, without a network. A typical test scripts a reply, builds a wait on that
 * address, drains the main-thread queue until keepWaiting turns false and then reads the result.
 * What the web wait reports is compared through a captured developer log.
 */
#include "Runtime/Engine/Async/WaitForWeb.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Async/WaitForResource.h"
#include "Runtime/Engine/Async/WaitForStream.h"
#include "Runtime/Engine/App/App.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

class WaitForWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        fake = std::make_shared<Vantor::FakeWebTransport>();
        Vantor::WebTransport::Set(fake);
    }
    void TearDown() override {
        // Runs what is still queued while the fake transport is in place; only then are the timers
        // reset and the transport removed for the next test.
        Vantor::MainThread::Drain();
        Vantor::Timers::Reset();
        Vantor::WebTransport::Set(nullptr);
    }
    // Drains until the wait is done; how many drains it took.
    int Drains(Vantor::CustomYield& wait) {
        int drains = 0;
        // The wait is asked before each drain, so one that is already done gives 0. The cap of 20
        // keeps a wait that never ends from hanging the test.
        while (wait.keepWaiting() && drains < 20) {
            Vantor::MainThread::Drain();
            ++drains;
        }
        return drains;
    }
    static std::string Last(DevCapture& log) {
        auto texts = log.Texts();
        // Drops the tag in front of the message, up to and including the first "]:", so the tests
        // compare the message alone.
        return texts.empty() ? std::string() : texts.back().substr(texts.back().find("]:") + 2);
    }

    std::shared_ptr<Vantor::FakeWebTransport> fake;
};

TEST_F(WaitForWebTest, EmptyRequestIsDoneAtOnceAndReportsWhatIsMissing) {
    DevCapture log;
    // The typed empty pointer selects the overload that takes a ready request, among those taking
    // a text or a parsed address.
    WaitForWeb wait(std::shared_ptr<Vantor::WebRequest>(), 5);
    EXPECT_FALSE(wait.keepWaiting());
    std::shared_ptr<Vantor::WebRequest> request;
    EXPECT_FALSE(wait.TryRequest(request));
    EXPECT_EQ(Last(log), "Request missing");
    std::string download;
    EXPECT_FALSE(wait.TryDownload(download));
    EXPECT_EQ(Last(log), "Download missing");
}

TEST_F(WaitForWebTest, OutcomesOfTheDownload) {
    DevCapture log;
    fake->Script("GET", "https://cfg.test/ok", Vantor::FakeWebTransport::Reply(200, "{\"a\":1}"));
    fake->Script("GET", "https://cfg.test/missing", Vantor::FakeWebTransport::Reply(404, "nope"));
    struct Case {
        const char* url;
        bool ok;
        const char* line;
    };
    // The byte count is the length of the scripted body: {"a":1} has 7 characters.
    for (const Case& c : {Case{"https://cfg.test/ok", true, "Download bytes:<7> url:<https://cfg.test/ok>"},
                          Case{"https://cfg.test/missing", false,
                               "Download error:<HTTP/1.1 404 url:<https://cfg.test/missing>"}}) {
        WaitForWeb wait(c.url, 10);
        std::string download;
        // Nothing has been drained since the wait was built, so the request is still in progress.
        // The call gives false and logs the progress, and the same wait can be asked again later.
        EXPECT_FALSE(wait.TryDownload(download));  // asked too early
        EXPECT_NE(Last(log).find("Download inprogress:<0 url:<"), std::string::npos) << Last(log);
        Drains(wait);
        EXPECT_EQ(wait.TryDownload(download), c.ok) << c.url;
        EXPECT_EQ(Last(log), c.line);
        std::shared_ptr<Vantor::WebRequest> request;
        // The request can be read after a failed download too, so its settings are checked in both
        // cases.
        ASSERT_TRUE(wait.TryRequest(request));
        EXPECT_EQ(request->timeout(), 10);
        EXPECT_TRUE(request->useHttpContinue());
    }
}

TEST_F(WaitForWebTest, AnAddressIsSentAsAGetWithItsTimeOut) {
    // The query is part of the scripted address, so the reply is found only if parsing and sending
    // keep "?x=1".
    fake->Script("GET", "https://cfg.test/t.csv?x=1", Vantor::FakeWebTransport::Reply(200, "a,b"));
    Uri uri;
    ASSERT_TRUE(Uri::TryParse("https://cfg.test/t.csv?x=1", uri));
    WaitForWeb wait(uri, 7);
    Drains(wait);
    std::string download;
    EXPECT_TRUE(wait.TryDownload(download));
    EXPECT_EQ(download, "a,b");
    std::shared_ptr<Vantor::WebRequest> request;
    ASSERT_TRUE(wait.TryRequest(request));
    EXPECT_EQ(request->timeout(), 7);
    EXPECT_EQ(request->method(), "GET");
}

TEST_F(WaitForWebTest, StreamAndResourceWaitsWithoutAnOperationAreDone) {
    WaitForStream stream(std::shared_ptr<Vantor::WebRequest>{});
    EXPECT_FALSE(stream.keepWaiting());
    EXPECT_EQ(stream.Request(), nullptr);
    // With no request the download is nullopt, which a caller can tell from a file that is empty.
    EXPECT_EQ(stream.Download(), std::nullopt);
    WaitForResource resource(std::shared_ptr<Vantor::ResourceRequest>{}, 0);
    EXPECT_FALSE(resource.keepWaiting());
    std::shared_ptr<Vantor::Asset> asset;
    EXPECT_FALSE(resource.TryAsset(asset));
}

TEST_F(WaitForWebTest, StreamWaitsForItsRequest) {
    fake->Script("GET", "file:///streaming/levels.txt", Vantor::FakeWebTransport::Reply(200, "L1"));
    WaitForStream stream(Vantor::WebRequest::Get("file:///streaming/levels.txt"));
    // The reply arrives through the main-thread queue, so before the first drain the wait is still
    // on and at least one drain is needed.
    EXPECT_TRUE(stream.keepWaiting());
    EXPECT_GE(Drains(stream), 1);
    EXPECT_EQ(stream.Download(), std::optional<std::string>("L1"));
    EXPECT_EQ(stream.Uri(), "file:///streaming/levels.txt");
}

TEST_F(WaitForWebTest, StreamOfAPathAsksTheStreamingFolder) {
    auto profile = Vantor::DeviceProfile::Defaults();
    profile.streamingAssetsPath = "/streaming";
    Vantor::Device::SetProfile(profile);
    App::SetPath(App::AppPath("uid"));
    fake->Script("GET", "file:///streaming/Levels/one.txt", Vantor::FakeWebTransport::Reply(200, "L1"));
    WaitForStream stream("Levels/one.txt");
    EXPECT_EQ(stream.Uri(), "file:///streaming/Levels/one.txt");
    EXPECT_GE(Drains(stream), 1);
    EXPECT_EQ(stream.Download(), std::optional<std::string>("L1"));
    // The path and the profile are global, so both are put back for later tests. The checks above
    // are EXPECT, not ASSERT, so a failed one still reaches these lines.
    App::SetPath(App::AppPath());
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
}

}  // namespace
}  // namespace Quorvik::Engine
