#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "tests/Pelvane/PelvaneFixture.h"
#include "tests/Runtime/Engine/Date/FixedDeviceZone.h"

namespace Pelvane::Tests {

// The SDK started against a local game server, its events recorded.
class GameServerFixture : public ServerFixture {
protected:
    static constexpr const char* AppId = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    static constexpr const char* InstallInit = "/api/v4/install_init";
    static constexpr const char* Init = "/api/v4/init";

    void SetUp() override {
        ServerFixture::SetUp();
        server.Set("/api/v4/rewards/unconsumed", {200, R"({"items": []})"});
        // The request lines tell the stepping when a request is in flight.
        Logger::SetLogLevel(LogLevel::Info);
    }

    std::shared_ptr<GameServer::GameServerConfig> Config(const std::string& url) {
        auto config = std::make_shared<GameServer::GameServerConfig>();
        config->appId = AppId;
        config->stagingEnvironment->ServerUrl = url;
        return config;
    }
    void Start(const std::string& url = "") {
        recorder = Record();
        auto& client = SDK::GameServer();
        client.InitCallCompleted.Add([this](const GameServer::InitCallResponse&) { ++completed; });
        client.InitCallFailed.Add([this](int64_t code) { failures.push_back(code); });
        SDK::Init(Config(url.empty() ? server.Base() : url));
    }
    bool WaitInit(double seconds = 30) {
        return StepUntil([] { return SDK::GameServer().InitCallTask().IsCompleted(); }, seconds);
    }
    static std::string Answer(const std::string& token, const std::string& settings = "{}") {
        return R"({"token": ")" + token + R"(", "settings": )" + settings + "}";
    }
    JSON::Json Body(size_t index) {
        const auto requests = server.Requests();
        if (index >= requests.size()) return JSON::Json();
        return JSON::Json::parse(requests[index].body, nullptr, false);
    }
    std::vector<LocalServer::Request> Posts() {
        std::vector<LocalServer::Request> posts;
        for (const auto& request : server.Requests())
            if (request.path == InstallInit || request.path == Init) posts.push_back(request);
        return posts;
    }

    // The init calls carry the device's offset from UTC: the fixture's device is on UTC.
    const Quorvik::Engine::FixedDeviceZone zone;
    std::shared_ptr<RecordingTracker> recorder;
    int completed = 0;
    std::vector<int64_t> failures;
};

}  // namespace Pelvane::Tests
