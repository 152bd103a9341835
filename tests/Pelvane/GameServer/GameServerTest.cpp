#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Core/SimpleStorage.h"
#include "Pelvane/Network/VantorHttpClient.h"
#include "tests/Pelvane/GameServer/GameServerFixture.h"

namespace Pelvane::Tests {
namespace {

using GameServer::GameServerConfig;

class GameServerTest : public GameServerFixture {
protected:
    std::string StoredConfigFile() {
        return SimpleStorage::Instance().FilePathForKey(RemoteConfig::RemoteConfig::SimpleStorageKey);
    }
};

TEST_F(GameServerTest, AFreshInstallRegistersOnceAndKeepsTheToken) {
    server.Set(InstallInit, {200, Answer("tok-1", R"({"debug": {"log_level": "info", "enabled": true}})")});
    std::string levelSeenByHandler;
    SDK::GameServer().InitCallCompleted.Add(
        [&](const GameServer::InitCallResponse&) { levelSeenByHandler = SDK::RemoteConfig().GetString("debug/log_level"); });
    Start();
    ASSERT_TRUE(WaitInit());
    StepFor(1);

    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].path, InstallInit);
    const JSON::Json body = JSON::Json::parse(posts[0].body);
    EXPECT_EQ(body["app_id"], AppId);
    EXPECT_EQ(body["install_id"], SDK::GameServer().InstallId());
    EXPECT_EQ(body["external_id"], SDK::GameServer().ExternalId());
    EXPECT_NE(body["install_id"], body["external_id"]);
    EXPECT_TRUE(std::regex_match(body["installed_at"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z)")));
    for (const char* member : {"os", "language_code", "idfa", "idfv", "device_model", "app_version", "screen",
                               "utc_offset", "session_id", "attribution", "installed_applications",
                               "custom_attributes", "install_mode", "set_app_id", "build_variant", "ram_capacity"})
        EXPECT_TRUE(body.contains(member)) << member;
    EXPECT_TRUE(body["set_app_id"].is_null());
    EXPECT_EQ(body["idfa"], IDFAPlugin::ZeroIDFA);
    EXPECT_EQ(body["language_code"], "en-US");
    EXPECT_EQ(body["build_variant"], "default");
    EXPECT_EQ(body["utc_offset"], "00:00:00");
    EXPECT_FALSE(body.contains("token"));

    EXPECT_EQ(SDK::GameServer().Token(), "tok-1");
    const auto logged = recorder->Named("Install_Init_Call_Completed");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ((*logged[0].event.Payload)["count"], 1);
    EXPECT_EQ((*logged[0].event.Payload)["http_code"], 200);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(levelSeenByHandler, "info");
    EXPECT_TRUE(SDK::GameServer().DebugMode());

    // The stored settings file and the digest its event carries.
    std::ifstream in(StoredConfigFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("\"log_level\":\"info\""), std::string::npos);
    const auto saved = recorder->Named("RemoteConfigSaved");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ((*saved[0].event.Payload)["hash"], Crypto::Sha256Hex(bytes));
    EXPECT_FALSE(AnyLineHas("tok-1"));

    // The next process posts an init with the stored token and keeps it.
    SDKCore::UnitTestCleanup();
    server.Set(Init, {200, Answer("ignored")});
    Start();
    ASSERT_TRUE(WaitInit());
    const auto again = Posts();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].path, Init);
    EXPECT_EQ(JSON::Json::parse(again[1].body)["token"], "tok-1");
    EXPECT_FALSE(JSON::Json::parse(again[1].body).contains("app_id"));
    EXPECT_EQ(SDK::GameServer().Token(), "tok-1");
    EXPECT_EQ(recorder->Named("Init_Call_Completed").size(), 1u);
}

// The session token under an escaped key is still the token: kept, sent, and never logged.
TEST_F(GameServerTest, ATokenUnderAnEscapedKeyIsKeptButNeverLogged) {
    server.Set(InstallInit, {200, R"({"\u0074oken": "tok-esc", "settings": {}})"});
    Start();
    ASSERT_TRUE(WaitInit());
    EXPECT_EQ(SDK::GameServer().Token(), "tok-esc");
    SDKCore::UnitTestCleanup();
    server.Set(Init, {200, Answer("tok-esc")});
    Start();
    ASSERT_TRUE(WaitInit());
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(JSON::Json::parse(posts[1].body)["token"], "tok-esc");
    EXPECT_TRUE(AnyLineHas("[PVSSDK][Http] Response POST"));
    EXPECT_FALSE(AnyLineHas("tok-esc"));
}

TEST_F(GameServerTest, AnUnreachableServerIsRetriedWithAGrowingCooldown) {
    // A port where nothing listens any more.
    static const std::string closed = [] {
        LocalServer gone;
        return gone.Base();
    }();
    Start(closed);
    ASSERT_TRUE(StepUntil([&] { return recorder->Named("Install_Init_Call_Completed").size() >= 14; }, 1000, 0.1));
    const auto attempts = recorder->Named("Install_Init_Call_Completed");
    for (size_t i = 0; i + 1 < attempts.size(); ++i) {
        const double expected = i < 11 ? 10.0 * static_cast<double>(i + 1) : 120.0;
        EXPECT_NEAR(attempts[i + 1].at - attempts[i].at, expected, 0.3) << "after attempt " << i + 1;
        EXPECT_EQ((*attempts[i].event.Payload)["count"], static_cast<int>(i + 1));
        EXPECT_EQ((*attempts[i].event.Payload)["http_code"], 0);
    }
    EXPECT_FALSE(SDK::GameServer().InitCallTask().IsCompleted());
}

TEST_F(GameServerTest, AnInvalidTokenIsDroppedAndAnInstallInitFollows) {
    Vantor::Prefs::SetString(GameServer::GameServer::TokenPrefsKey, "old");
    server.Set(Init, {422, R"({"code": 2020, "message": "bad token"})"});
    server.Set(InstallInit, {200, Answer("new")});
    Start();
    ASSERT_TRUE(WaitInit(60));
    EXPECT_EQ(Count("[PVSSDK][GameServer] /api/init failed. Code 2020 \"bad token\"", Vantor::LogType::Error), 1);
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].path, InstallInit);
    const auto init = recorder->Named("Init_Call_Completed");
    const auto install = recorder->Named("Install_Init_Call_Completed");
    ASSERT_EQ(init.size(), 1u);
    ASSERT_EQ(install.size(), 1u);
    EXPECT_EQ((*init[0].event.Payload)["error"], 2020);
    EXPECT_NEAR(install[0].at - init[0].at, 10.0, 0.3);
    EXPECT_EQ((*install[0].event.Payload)["count"], 2);
    EXPECT_EQ(SDK::GameServer().Token(), "new");
}

TEST_F(GameServerTest, ThreeRefusalsEndTheCycleUntilAForcedReinit) {
    server.Script(InstallInit, {{422, R"({"code": 1000, "message": "no"})"},
                                {500, "<html/>"},
                                {422, R"({"code": 1000, "message": "no"})"},
                                {422, "not json"},
                                {422, R"({"code": 1000, "message": "no"})"},
                                {200, Answer("tok")}});
    Start();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 400));
    EXPECT_EQ(failures, std::vector<int64_t>{1000});
    EXPECT_EQ(Count("failed. Code 1000", Vantor::LogType::Error), 2);
    EXPECT_EQ(Count("[PVSSDK][GameServer] /api/init failed for more than three times. No more retries",
                    Vantor::LogType::Error),
              1);
    EXPECT_EQ(server.Hits(InstallInit), 5);
    StepFor(300, 0.5);
    SDK::LifecycleHelper()->OnApplicationPause(true);
    SDK::LifecycleHelper()->OnApplicationPause(false);
    StepFor(5);
    EXPECT_EQ(server.Hits(InstallInit), 5);
    EXPECT_FALSE(SDK::GameServer().InitCallTask().IsCompleted());

    // A waiter on the refused cycle's task is released by the next cycle's success.
    auto waiting = SDK::GameServer().InitCallTask();
    SDK::GameServer().ForceReinit();
    ASSERT_TRUE(WaitInit());
    StepFor(1);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(waiting.Result().Token, "tok");
    EXPECT_EQ(server.Hits(InstallInit), 6);
    EXPECT_EQ((*recorder->Named("Install_Init_Call_Completed").back().event.Payload)["count"], 1);
}

TEST_F(GameServerTest, UpdateRequiredSetsTheFlagForThisVersionOnly) {
    server.Set(InstallInit, {422, R"({"code": 3001, "message": "update"})"});
    // A host handler that throws is logged; the others still hear the failure.
    SDK::GameServer().InitCallFailed.Add([](int64_t) { throw std::runtime_error("host broke"); });
    Start();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 30));
    EXPECT_EQ(Count("host broke"), 1);
    StepFor(60, 0.5);
    EXPECT_EQ(failures, std::vector<int64_t>{3001});
    EXPECT_EQ(server.Hits(InstallInit), 1);
    EXPECT_TRUE(SDK::GameServer().ShowForceUpdatePopup());
    auto profile = Vantor::Device::Profile();
    profile.version = "1.0.1";
    Vantor::Device::SetProfile(profile);
    EXPECT_FALSE(SDK::GameServer().ShowForceUpdatePopup());

    // As the third refusal of a cycle it ends the cycle without the flag.
    Vantor::Prefs::DeleteAll();
    SDKCore::UnitTestCleanup();
    failures.clear();
    server.Script(InstallInit, {{422, R"({"code": 1000})"}, {422, R"({"code": 1000})"}, {422, R"({"code": 3001})"}});
    Start();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 60));
    EXPECT_EQ(failures, std::vector<int64_t>{3001});
    EXPECT_FALSE(SDK::GameServer().ShowForceUpdatePopup());
}

TEST_F(GameServerTest, AResumeStartsACycleOnlyMoreThanTwoMinutesAfterTheLastSuccess) {
    server.Set(InstallInit, {200, Answer("tok")});
    server.Set(Init, {200, Answer("")});
    Start();
    ASSERT_TRUE(WaitInit());
    const double success = recorder->Named("Install_Init_Call_Completed")[0].at;
    auto* helper = SDK::LifecycleHelper();
    helper->OnApplicationPause(true);
    StepFor(119 - (Now() - success), 0.05);
    helper->OnApplicationPause(false);
    StepFor(1.5);
    EXPECT_EQ(server.Hits(Init), 0);
    helper->OnApplicationPause(true);
    StepFor(2);
    helper->OnApplicationPause(false);
    ASSERT_TRUE(StepUntil([&] { return !SDK::GameServer().InitCallTask().IsCompleted(); }, 2));
    ASSERT_TRUE(WaitInit());
    EXPECT_EQ(server.Hits(Init), 1);
    EXPECT_EQ(completed, 2);
}

TEST_F(GameServerTest, ASilentServerFailsTheAttemptAtTheTimeOut) {
    server.Script(InstallInit, {{200, "", 0, true}, {200, Answer("tok")}});
    Start();
    // The game clock runs while the request waits.
    ASSERT_TRUE(StepUntil([&] { return !recorder->Named("Install_Init_Call_Completed").empty(); }, 40, 0.1, 0.1));
    ASSERT_TRUE(WaitInit());
    const auto attempts = recorder->Named("Install_Init_Call_Completed");
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ((*attempts[0].event.Payload)["http_code"], 0);
    EXPECT_NEAR((*attempts[0].event.Payload)["time"].get<double>(), 30000.0, 300.0);
    EXPECT_NEAR(attempts[1].at - attempts[0].at, 10.0, 0.3);
}

TEST_F(GameServerTest, UnreadableAnswersChangeNothingStored) {
    server.Script(InstallInit, {{200, R"({"token": 5, "settings": {"a": 1}})"},
                                {200, R"({"token": "t", "settings": {"a": )"},
                                {200, std::string(70, '[') + std::string(70, ']')},
                                {200, Answer("good", R"({"a": 2})")}});
    Start();
    ASSERT_TRUE(StepUntil([&] { return recorder->Named("Install_Init_Call_Completed").size() >= 3; }, 100));
    EXPECT_EQ(SDK::GameServer().Token(), "");
    EXPECT_FALSE(std::filesystem::exists(StoredConfigFile()));
    EXPECT_EQ(Count("[PVSSDK][Http] Failed to deserialize response", Vantor::LogType::Error), 3);
    ASSERT_TRUE(WaitInit(100));
    EXPECT_EQ(SDK::GameServer().Token(), "good");
    EXPECT_EQ(SDK::RemoteConfig().GetInt("a"), 2);
}

TEST_F(GameServerTest, AClientThatCannotStartTellsTheHostsOnce) {
    Start("ftp://example.com");
    StepFor(2);
    EXPECT_EQ(failures, std::vector<int64_t>{0});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(SDK::GameServer().InitCallTask().IsCompleted());
}

TEST_F(GameServerTest, RegisterInitCallHandlerAnswersAtOnceAfterASuccess) {
    server.Set(InstallInit, {200, Answer("tok")});
    Start();
    ASSERT_TRUE(WaitInit());
    int calls = 0;
    SDK::GameServer().RegisterInitCallHandler([&](const GameServer::InitCallResponse& response) {
        ++calls;
        EXPECT_EQ(response.Token, "tok");
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(GameServerTest, ValidateChecksTheAppIdAndTheServerAddress) {
    struct Case {
        std::string appId, url;
        bool valid;
        const char* line;
    };
    const Case cases[] = {
        {"0f8fAD5b-d9cb-469f-a165-70867728950e", "https://game.example.com", true, nullptr},
        {"app-0F8FAD5B-D9CB-469F-A165-70867728950E-x", "https://game.example.com", true, nullptr},
        {"", "https://game.example.com", false, "AppId is not set"},
        {"not-a-uuid", "https://game.example.com", false, "AppId does not match uuid format"},
        {AppId, "game.example.com", false, "Invalid server url \"game.example.com\""},
        {AppId, "http://game.example.com", false, "Invalid server url"},
        {AppId, "http://127.0.0.1:8080", true, nullptr},
        {AppId, "http://localhost:8080", true, nullptr},
    };
    for (const auto& c : cases) {
        GameServerConfig config;
        config.appId = c.appId;
        config.stagingEnvironment->ServerUrl = c.url;
        const int before = Count("[PVSSDK][GameServer] Failed to initialize.", Vantor::LogType::Error);
        EXPECT_EQ(config.Validate(), c.valid) << c.appId << " " << c.url;
        if (c.line) EXPECT_TRUE(Logged(c.line)) << c.line;
        else EXPECT_EQ(Count("[PVSSDK][GameServer] Failed to initialize.", Vantor::LogType::Error), before);
    }
}

TEST_F(GameServerTest, TheConfigurationAssetAndTheEnvironmentOverride) {
    WriteResource("GameServerConfig", R"({"$type": "GameServerConfig", "appId": "a", "environment": 0,
        "productionEnvironment": {"AppId": "", "ServerUrl": "https://prod.example.com"},
        "developmentEnvironment": {"AppId": "dev-id", "ServerUrl": "https://dev.example.com"}})");
    auto config = GameServerConfig::LoadDefault(false);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ServerUrl(), "https://prod.example.com");
    EXPECT_EQ(config->AppId(), "a");
    Vantor::Prefs::SetInt(GameServerConfig::ServerEnvironmentPrefsKey, 2);
    EXPECT_EQ(config->ServerUrl(), "https://dev.example.com");
    EXPECT_EQ(config->AppId(), "dev-id");
    Vantor::Prefs::SetInt(GameServerConfig::ServerEnvironmentPrefsKey, 7);
    EXPECT_EQ(config->EnvironmentSettings(), nullptr);
    EXPECT_EQ(config->ServerUrl(), "");
    GameServerConfig made;
    made.appId = "abc";
    made.OnBeforeSerialize();
    EXPECT_EQ(made.ProductionUrl(), std::string("https://abc") + GameServerConfig::ProductionDomainSuffix);
    EXPECT_EQ(made.StagingUrl(), GameServerConfig::StagingServerUrl);
}

TEST(GameServerRecordsTest, ResponsesKeepUnknownSectionsAndWholeCodes) {
    auto response = JSON::Json::parse(R"({"token": "t", "promo": {"n": 3}, "configs": {"a": {"url": "u"}, "b": null},
        "debug": {"enabled": true, "slack_config": {"token": "s", "channel": "c"}},
        "update_required": {"type": "soft", "rewards": [{"id": 4, "reward_type": "coins", "quantity": 5}]}})")
                        .get<GameServer::InitCallResponse>();
    EXPECT_EQ(response.GetCustomSection<JSON::Json>("promo")["n"], 3);
    EXPECT_TRUE(response.GetCustomSection<JSON::Json>("missing").is_null());
    EXPECT_EQ(response.ConfigUrl("a"), "u");
    EXPECT_EQ(response.ConfigUrl("b"), std::nullopt);
    EXPECT_EQ(response.ConfigUrl("c"), std::nullopt);
    EXPECT_TRUE(response.Debug->Enabled);
    EXPECT_EQ(response.UpdateRequired.Rewards->at(0).Quantity, 5);
    EXPECT_EQ(JSON::Json::parse(R"({})").get<GameServer::InitCallResponse>().ConfigUrl("a"), std::nullopt);
    const auto error = JSON::Json::parse(R"({"code": 5000000000, "message": "m"})").get<GameServer::GameServerErrorResponse>();
    EXPECT_EQ(error.ErrorCode, 5000000000LL);
}

}  // namespace
}  // namespace Pelvane::Tests

namespace Pelvane::Tests {
namespace {

// A transport whose first sends fail outright.
class BrokenClient : public Network::VantorHttpClient {
public:
    int broken = 0;
    Vantor::Task<Network::HttpExchange> Exchange(std::string path, Network::HttpMethod method, std::string postContent,
                                                 bool isSigned) override {
        if (broken > 0) {
            --broken;
            throw std::runtime_error("socket exploded");
        }
        return VantorHttpClient::Exchange(std::move(path), method, std::move(postContent), isSigned);
    }
};

TEST_F(GameServerTest, AnAttemptThatCannotBeSentCoolsDownAndTheLoopGoesOn) {
    auto client = std::make_shared<BrokenClient>();
    client->broken = 1;
    client->baseUri = server.Base();
    SDKCore::SetGameServer(std::make_shared<GameServer::GameServer>(client));
    server.Set(InstallInit, {200, Answer("tok")});
    Start();
    StepFor(1);
    EXPECT_EQ(Count("[PVSSDK][GameServer] /api/install_init could not be sent", Vantor::LogType::Error), 1);
    EXPECT_EQ(Count("socket exploded", Vantor::LogType::Exception), 1);
    EXPECT_EQ(server.Hits(InstallInit), 0);
    ASSERT_TRUE(WaitInit());
    EXPECT_NEAR(recorder->Named("Install_Init_Call_Completed")[0].at, 10.0, 0.5);
    EXPECT_EQ((*recorder->Named("Install_Init_Call_Completed")[0].event.Payload)["count"], 2);
}

TEST_F(GameServerTest, ForcedRetriesAndIdentifierRefreshes) {
    server.Script(InstallInit, {{500, ""}, {500, ""}, {200, Answer("tok")}});
    server.Set(Init, {200, Answer("")});
    Start();
    ASSERT_TRUE(StepUntil([&] { return server.Hits(InstallInit) == 2; }, 30));
    StepFor(5);
    // Mid-way through the 20 s cool-down after the second attempt.
    SDK::GameServer().ForceRetryInit();
    ASSERT_TRUE(WaitInit(2));
    const auto attempts = recorder->Named("Install_Init_Call_Completed");
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_NEAR(attempts[2].at - attempts[1].at, 5.0, 0.3);
    EXPECT_EQ((*attempts[2].event.Payload)["count"], 3);

    // A forced refresh of the advertising identifier starts a new cycle at once.
    IDFAHelper::ForceRefresh();
    ASSERT_TRUE(StepUntil([&] { return server.Hits(Init) == 1; }, 3));
    ASSERT_TRUE(WaitInit());
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace Pelvane::Tests
