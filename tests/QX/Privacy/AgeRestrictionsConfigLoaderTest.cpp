/*
 * Checks where the age rules come from: the network first, then the cached copy, then the one
 * built into the app, with the load failing only when none of them reads. Each test places copies
 * with different regions, loads, and tells by the region which copy was served, then looks at the
 * cache file, the reported source and what the crash reporter received. The last tests cover
 * reading the built-in copy through Java on Android, and the listener for the advertising id.
 */
#include <string>

#include "QX/Privacy/AgeRestrictionsConfigLoader.h"
#include "QX/Privacy/NativeUtilities.h"
#include "Vantor/Services/Privacy/AgeSignalsFake.h"
#include "tests/QX/Privacy/PrivacyFixture.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace {

using namespace QX::Privacy;
using Quorvik::Engine::LocalServer;

// Each source has its own first region, so a result names its origin: NZ for the network, FR for
// the cache, and AU for the shipped copy.
const std::string Network = R"({"Regions": {"NZ": {"EligibilitySources": "Jurisdiction"}}})";
const std::string Cached = R"({"Regions": {"FR": {"EligibilitySources": "Jurisdiction"}}})";

class AgeRestrictionsConfigLoaderTest : public PrivacyFixture {
protected:
    // The copy Load gave, by its only region; "failed" when it faulted.
    std::string Load(const std::string& url) {
        auto task = AgeRestrictionsConfigLoader::Load(url);
        // Bounded by wall time: the request's time-out is the transport's.
        EXPECT_TRUE(Finish(task, 1e9));
        // Tested before Result(), which throws on a faulted task; a failed load thus becomes a
        // value the tests can compare.
        if (!task.IsCompletedSuccessfully()) return "failed";
        const auto config = task.Result();
        return config.Regions.empty() ? "empty" : config.Regions.begin()->first;
    }
    std::string Url() const { return server.Base() + "/rules.json"; }

    LocalServer server;
};

TEST_F(AgeRestrictionsConfigLoaderTest, TheNetworkCopyIsUsedAndCachedAsReceived) {
    WriteFile(Streaming() / AgeRestrictionsConfigLoader::FileName, Shipped());
    // The blanks and the line break mean nothing in JSON, so they would be lost if the cache were
    // written from the parsed rules rather than from the received text.
    const std::string body = "  " + Network + "\n";
    server.Set("/rules.json", {200, body});
    EXPECT_EQ(Load(Url()), "NZ");
    EXPECT_EQ(ReadFile(CacheFile()), body);
    EXPECT_EQ(AgeRestrictionsConfigLoader::LastSource(), "network");
    EXPECT_TRUE(log->Has("Saved age restrictions config at " + CacheFile().string()));
    EXPECT_FALSE(std::filesystem::exists(CacheFile().string() + ".tmp"));
}

TEST_F(AgeRestrictionsConfigLoaderTest, WithoutAGoodDownloadTheCacheServesUnchanged) {
    WriteFile(Streaming() / AgeRestrictionsConfigLoader::FileName, Shipped());
    // A download that fails in transport is not recorded, while one that arrives but does not read
    // is. The 503 answer carries good rules, so it is the status that rules it out.
    const struct {
        const char* name;
        LocalServer::Answer answer;
        bool recorded;  // with the crash reporter
    } cases[] = {
        {"server error", {503, Network}, false},
        {"the literal null", {200, "null"}, true},
        {"not the rules' shape", {200, R"({"Regions": {"US": {"AppEntry": "Z"}}})"}, true},
        {"silence past the time-out", {200, Network, 0, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears earlier records, so that the count below is for this case alone.
        Vantor::FirebaseFake::Instance().Reset();
        WriteFile(CacheFile(), Cached);
        server.Set("/rules.json", c.answer);
        EXPECT_EQ(Load(Url()), "FR");
        EXPECT_EQ(ReadFile(CacheFile()), Cached);
        EXPECT_EQ(AgeRestrictionsConfigLoader::LastSource(), "cache");
        EXPECT_EQ(NonFatals().size(), c.recorded ? 1u : 0u);
    }
}

TEST_F(AgeRestrictionsConfigLoaderTest, WithTheServerDownAndNoCacheTheBuiltInCopyServesAndNothingIsCached) {
    WriteFile(Streaming() / AgeRestrictionsConfigLoader::FileName, Shipped());
    std::string closed;
    {
        // The server ends with this block, so the copied address leads to a port where it no
        // longer answers.
        LocalServer gone;
        closed = gone.Base() + "/rules.json";
    }
    EXPECT_EQ(Load(closed), "AU");
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(AgeRestrictionsConfigLoader::LastSource(), "built-in");
    EXPECT_TRUE(log->Has("Loading built-in age restrictions config"));
}

TEST_F(AgeRestrictionsConfigLoaderTest, AnAddressOtherThanHttpsOrLoopbackIsNotFetched) {
    WriteFile(CacheFile(), Cached);
    // Plain http is refused for an outside host, and ftp even for loopback. The last address only
    // starts like loopback: its host is a longer name, so the host must be compared whole, not by
    // prefix.
    for (const std::string url : {"http://rules.example/age.json", "ftp://127.0.0.1/x", "file:///etc/passwd", "",
                                  "http://127.0.0.1.evil.example/x"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(AgeRestrictionsConfigLoader::Fetchable(url));
        EXPECT_EQ(Load(url), "FR");
    }
    EXPECT_EQ(server.Hits("/rules.json"), 0);
    // Only asked about, not loaded, so the test sends no request to these hosts.
    for (const std::string url : {"https://cdn.example/age.json", "http://127.0.0.1:8080/a", "http://localhost/a"})
        EXPECT_TRUE(AgeRestrictionsConfigLoader::Fetchable(url)) << url;
}

TEST_F(AgeRestrictionsConfigLoaderTest, NoCopyThatReadsFailsTheLoad) {
    WriteFile(CacheFile(), "null");
    WriteFile(Streaming() / AgeRestrictionsConfigLoader::FileName, "{broken");
    // The empty address is not fetched, which leaves the two unreadable copies.
    auto task = AgeRestrictionsConfigLoader::Load("");
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to load age regulations config");
    }
    const auto recorded = NonFatals();
    // One record per unreadable copy, in the order they were tried. The loader does not record the
    // final failure itself; it only throws it.
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0], "The cached age restrictions config is null");
    // rfind from position 0 tests for a prefix, as the parser's own details may follow.
    EXPECT_EQ(recorded[1].rfind("The built-in age restrictions config does not read", 0), 0u);
}

TEST_F(AgeRestrictionsConfigLoaderTest, OnAndroidTheBuiltInCopyIsReadFromThePackageThroughJava) {
    SetPlatform("Android", "jar:file:///data/app/base.apk!/assets");
    {
        // Without the Java side only that read fails; the next one makes the objects.
        EXPECT_FALSE(AgeRestrictionsConfigLoader::LoadBuiltIn().has_value());
    }
    Vantor::AgeSignalsFake fake;
    fake.ServeAsset(AgeRestrictionsConfigLoader::FileName, Shipped());
    const auto config = AgeRestrictionsConfigLoader::LoadBuiltIn();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Regions.count("BY"), 1u);
    // Java is asked for the bare file name, not the jar: path, and the bridge object is made once.
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"NativeBridge(activity)", "assetsFileContent(age_restrictions_config.json)"}));
    // A plain file is read without Java.
    WriteFile(Streaming() / "plain.json", "text");
    EXPECT_EQ(NativeUtilities::AssetsFileContent((Streaming() / "plain.json").string()), "text");
    EXPECT_THROW(NativeUtilities::AssetsFileContent("jar:file:///x.apk!/assets/missing.json"), FileNotFoundException);
    // Runs while the fake is still alive, so that nothing made through it is carried into later
    // tests.
    NativeUtilities::Reset();
}

}  // namespace

namespace {

// The advertising-id listener hands on what the platform read, text or null; other calls are
// not its answer.
TEST(GoogleAdIdReadListenerTest, HandsOnTheReadIdOrNull) {
    std::vector<std::optional<std::string>> read;
    QX::Privacy::ShimAndroid::GoogleAdIdReadListener listener([&](std::optional<std::string> id) { read.push_back(id); });
    EXPECT_EQ(listener.JavaInterface(), "com.ondrelmobile.mobile.utilities.OnGoogleAdIdRead");
    listener.Invoke("onGoogleAdIdRead", {std::string("38400000-8cf0-11bd-b23e-10b96e40000d")});
    listener.Invoke("onGoogleAdIdRead", {std::nullopt});
    listener.Invoke("toString", {});
    // The right method without its argument is no answer either: unlike an explicit null, it adds
    // nothing to the list.
    listener.Invoke("onGoogleAdIdRead", {});
    EXPECT_EQ(read, (std::vector<std::optional<std::string>>{std::string("38400000-8cf0-11bd-b23e-10b96e40000d"), std::nullopt}));
}

}  // namespace
