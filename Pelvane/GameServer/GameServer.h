#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Pelvane/GameServer/BaseInitCallRequest.h"
#include "Pelvane/GameServer/GameServerConfig.h"
#include "Pelvane/GameServer/InitCallResponse.h"
#include "Pelvane/Network/IHttpClient.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Events/Event.h"

namespace Pelvane::GameServer {

// The client of the publisher's game server: registers the install (install-init, then init
// with the stored token), retries with a growing cool-down, stops on refusals, runs a new
// cycle when asked, and releases every typed call once an init call has succeeded.
class GameServer : public std::enable_shared_from_this<GameServer> {
public:
    using Response = Network::ResponseMessage<InitCallResponse, GameServerErrorResponse>;

    static constexpr const char* TokenPrefsKey = "PVS_GameServer_Token";
    static constexpr const char* InstallIdPrefsKey = "PVS_GameServer_InstallId";
    static constexpr const char* ExternalIdPrefsKey = "PVS_GameServer_ExternalId";
    static constexpr const char* AppIdPrefsKey = "PVS_GameServer_AppId";
    static constexpr const char* ForceUpdatePrefsKey = "PVS_GameServer_ForceUpdate";
    static constexpr int32_t InitCallCooldownInSeconds = 120;

    explicit GameServer(std::shared_ptr<Network::IHttpClient> httpClient = nullptr);
    virtual ~GameServer() = default;

    int32_t ApiLevel = 4;
    std::string BuildVariant = "default";
    Vantor::Event<InitCallResponse> InitCallCompleted;
    Vantor::Event<int64_t> InitCallFailed;

    static constexpr const char* NotConfiguredText = "[PVSSDK][GameServer] no game server configured";

    // Starts the client; a missing or invalid configuration leaves it idle (and raises
    // InitCallFailed(0) once, so hosts stop waiting).
    void Init(std::shared_ptr<GameServerConfig> config);
    // Init found no configuration at all: the client stays idle by design.
    bool NotConfigured() const { return notConfigured; }
    const std::shared_ptr<GameServerConfig>& Config() const { return config; }
    const std::shared_ptr<Network::IHttpClient>& HttpClient() const { return httpClient; }
    Vantor::Task<InitCallResponse> InitCallTask() const { return initCallTCS.Task(); }
    void RegisterInitCallHandler(std::function<void(const InitCallResponse&)> handler);

    std::string Token() const;
    void InvalidateToken();
    std::string InstallId() const;
    std::string ExternalId() const;
    void SetCustomAttribute(const std::string& key, const std::string& value) { customAttributes[key] = value; }
    void ForceReinit() { shouldReinit = true; }
    void ForceRetryInit();
    bool ShowForceUpdatePopup() const;
    void SetShowForceUpdatePopup(bool value);
    bool DebugMode() const;
    std::string GetOperatingSystem() const;
    std::string ComputeSignature(const std::string& message) const;

    // A typed call after the init: waits for the init task, sets the token, posts.
    template <class TRequest, class TSuccess, class TError = GameServerErrorResponse>
    Vantor::Task<Network::ResponseMessage<TSuccess, TError>> Call(std::string url, TRequest request) {
        auto self = shared_from_this();
        co_await InitCallTask();
        request.Token = Token();
        co_return co_await httpClient->SendAsync<TRequest, TSuccess, TError>(ApiPath(url), Network::HttpMethod::Post,
                                                                             request);
    }
    // The same on the SDK's game server, with the "GS_Request_Completed" event and a log line.
    template <class TRequest, class TSuccess>
    static Vantor::Task<Network::ResponseMessage<TSuccess, GameServerErrorResponse>> LoggedCall(std::string endpoint,
                                                                                              TRequest request);

    // One init cycle.
    virtual Vantor::Task<void> InitCall();
    // On resume and focus: a new cycle when the last success is more than 120 s old.
    void Reinit();
    // Process end and tests: the loop ends at its next step and nothing more is sent.
    void Shutdown();

    std::string ApiPath(const std::string& endpoint) const { return "/api/v" + std::to_string(ApiLevel) + endpoint; }
    static void LogCallCompleted(const std::string& endpoint, Quorvik::Engine::DateTime start, int32_t httpCode,
                                 bool successful, const GameServerErrorResponse* error);

private:
    Vantor::Task<void> InitLoop();
    Vantor::Task<void> FillCommon(BaseInitCallRequest& request);
    void LogInitCall(bool firstInit, const Response& response, int32_t retryCount, int64_t startTime);
    void ProcessSuccessfullInitResponse(const InitCallResponse& data);

    std::shared_ptr<GameServerConfig> config;
    std::shared_ptr<Network::IHttpClient> httpClient;
    std::map<std::string, std::string> customAttributes;
    Vantor::TaskCompletionSource<InitCallResponse> initCallTCS;
    std::vector<Vantor::TaskCompletionSource<InitCallResponse>> replacedInitCalls;
    std::shared_ptr<Vantor::CancellationTokenSource> initCallCooldownCts;
    Quorvik::Engine::DateTime initCallCompletedTime{};
    bool shouldReinit = false;
    bool stopped = false;
    bool notConfigured = false;
    std::vector<std::function<void()>> unsubscribe;
};

}  // namespace Pelvane::GameServer

#include "Pelvane/Core/SDKCore.h"

namespace Pelvane::GameServer {

// Not a coroutine itself: clang's function sanitizer cannot lay out static template coroutines.
template <class TRequest, class TSuccess>
Vantor::Task<Network::ResponseMessage<TSuccess, GameServerErrorResponse>> GameServer::LoggedCall(std::string endpoint,
                                                                                               TRequest request) {
    using Result = Network::ResponseMessage<TSuccess, GameServerErrorResponse>;
    auto server = SDKCore::GameServerShared();
    return server->Call<TRequest, TSuccess, GameServerErrorResponse>(endpoint, std::move(request))
        .ContinueWith([endpoint, server](const Vantor::Task<Result>& task) {
            Result response = task.Get();
            LogCallCompleted(endpoint, response.RequestStartTime, response.HttpStatusCode, response.IsSuccessful(),
                             response.ErrorData ? &*response.ErrorData : nullptr);
            return response;
        });
}

}  // namespace Pelvane::GameServer
