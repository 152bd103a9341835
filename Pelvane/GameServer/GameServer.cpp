#include "Pelvane/GameServer/GameServer.h"

#include <chrono>

#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/Core/CrossPromoHelper.h"
#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Core/IAttribution.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Pelvane/Core/LanguageCode.h"
#include "Pelvane/Core/MemoryPlugin.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/Core/StartupTime.h"
#include "Pelvane/Display/PVSScreen.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Network/VantorHttpClient.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::GameServer {
namespace {

using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateTime;

double MillisecondsSince(DateTime start) {
    return std::chrono::duration<double, std::milli>(DateGlobal::DeviceUtc() - start).count();
}

std::string StoredGuid(const char* key) {
    std::string id = Vantor::Prefs::GetString(key, "");
    if (!id.empty()) return id;
    id = Crypto::NewGuid();
    Vantor::Prefs::SetString(key, id);
    Vantor::Prefs::Save();
    return id;
}

}  // namespace

GameServer::GameServer(std::shared_ptr<Network::IHttpClient> httpClient) : httpClient(std::move(httpClient)) {}

void GameServer::Init(std::shared_ptr<GameServerConfig> given) {
    if (!given) given = GameServerConfig::LoadDefault(true);
    if (!given) {
        // A build that names no server is a decided state, not a fault: one warning, no alarm.
        notConfigured = true;
        if (Logging::Logs::Error()) Vantor::Debug::LogWarning(NotConfiguredText);
        InitCallFailed.Raise(0);
        return;
    }
    if (!given->Validate()) {
        // Idle for good; hosts waiting for the first init hear that it will not come.
        InitCallFailed.Raise(0);
        return;
    }
    config = std::move(given);
    if (auto* helper = SDKCore::LifecycleHelper()) {
        Vantor::Ref<AppLifecycleHelper> ref(helper);
        auto pause = helper->OnApplicationPauseEvent.Add([this](bool paused, float) {
            if (!paused) Reinit();
        });
        auto focus = helper->OnApplicationFocusEvent.Add([this](bool hasFocus) {
            if (hasFocus) Reinit();
        });
        unsubscribe.push_back([ref, pause, focus] {
            if (auto* live = ref.get()) {
                live->OnApplicationPauseEvent.Remove(pause);
                live->OnApplicationFocusEvent.Remove(focus);
            }
        });
    }
    auto refreshed = IDFAHelper::ForceRefreshed().Add([this] { shouldReinit = true; });
    unsubscribe.push_back([refreshed] { IDFAHelper::ForceRefreshed().Remove(refreshed); });
    if (!httpClient) {
        auto client = std::make_shared<Network::VantorHttpClient>();
        client->baseUri = config->ServerUrl();
        httpClient = std::move(client);
    }
    InitLoop();
}

Vantor::Task<void> GameServer::InitLoop() {
    auto self = shared_from_this();
    co_await InitCall();
    while (!stopped) {
        if (shouldReinit) {
            if (!initCallTCS.Task().IsCompleted()) replacedInitCalls.push_back(initCallTCS);
            initCallTCS = Vantor::TaskCompletionSource<InitCallResponse>();
            co_await InitCall();
        } else {
            co_await Vantor::Tasks::Delay(1.0);
        }
    }
}

void GameServer::Reinit() {
    if (!InitCallTask().IsCompleted()) return;
    const auto since = DateGlobal::DeviceUtc() - initCallCompletedTime;
    if (since > std::chrono::seconds(InitCallCooldownInSeconds)) shouldReinit = true;
}

void GameServer::Shutdown() {
    stopped = true;
    if (initCallCooldownCts) initCallCooldownCts->Cancel();
    for (auto& remove : unsubscribe) remove();
    unsubscribe.clear();
    // Calls still waiting for an init hold this client; dropping the tasks they wait on lets
    // them go.
    initCallTCS = Vantor::TaskCompletionSource<InitCallResponse>();
    replacedInitCalls.clear();
}

void GameServer::RegisterInitCallHandler(std::function<void(const InitCallResponse&)> handler) {
    if (!handler) return;
    InitCallCompleted.Add(handler);
    const auto task = InitCallTask();
    if (!task.IsCompletedSuccessfully()) return;
    try {
        handler(task.Result());
    } catch (...) {
        ExceptionLog::Write(std::current_exception());
    }
}

std::string GameServer::Token() const { return Vantor::Prefs::GetString(TokenPrefsKey, ""); }

void GameServer::InvalidateToken() {
    if (auto* sink = Logging::Logs::Info()) sink->Log("[PVSSDK][GameServer] - Token invalidated");
    Vantor::Prefs::DeleteKey(TokenPrefsKey);
    Vantor::Prefs::Save();
}

std::string GameServer::InstallId() const { return StoredGuid(InstallIdPrefsKey); }

std::string GameServer::ExternalId() const { return StoredGuid(ExternalIdPrefsKey); }

void GameServer::ForceRetryInit() {
    if (initCallCooldownCts) initCallCooldownCts->Cancel();
}

bool GameServer::ShowForceUpdatePopup() const {
    return Vantor::Prefs::GetString(ForceUpdatePrefsKey, "") == Vantor::Device::Profile().version;
}

void GameServer::SetShowForceUpdatePopup(bool value) {
    Vantor::Prefs::SetString(ForceUpdatePrefsKey, value ? Vantor::Device::Profile().version : "");
}

bool GameServer::DebugMode() const {
    return SDKCore::RemoteConfig().GetBoolWithExplicitDefaultValue("debug/enabled", false) ||
           Vantor::Device::Profile().isEditor;
}

std::string GameServer::GetOperatingSystem() const { return Vantor::Device::Profile().operatingSystem; }

std::string GameServer::ComputeSignature(const std::string& message) const {
    return Crypto::HmacSha256Hex(config ? config->SignatureKey() : "", message);
}

Vantor::Task<void> GameServer::FillCommon(BaseInitCallRequest& request) {
    const std::string idfa = co_await IDFAHelper::GetAsync();
    const std::optional<std::string> setAppId = co_await SetAppIdPlugin::RequestSetAppId();
    const auto& device = Vantor::Device::Profile();
    request.OperatingSystem = GetOperatingSystem();
    request.DeviceId = device.deviceUniqueIdentifier;
    request.IDFA = idfa;
    request.SetAppId = setAppId;
    request.DeviceModel = device.deviceModel;
    request.LanguageCode = LanguageCode::Get();
    request.AppVersion = device.version;
    request.UtcOffset = Quorvik::Engine::PrefsValueText::Of(DateGlobal::LocalOffset(DateGlobal::DeviceUtc()));
    request.SessionNumber = SDKCore::Stats().SessionCount();
    request.Screen = {device.screenWidth, device.screenHeight, PVSScreen::dpi()};
    request.Attribution = {SDKCore::Attribution().MediaSource(), SDKCore::Attribution().Campaign()};
    request.InstalledApps = CrossPromoHelper::InstalledApps();
    request.CustomAttributes = customAttributes;
    request.InstallMode = device.installerName;
    request.BuildVariant = BuildVariant;
    request.RamCapacity = MemoryPlugin::GetMemoryInfo().TotalMemoryMb();
}

Vantor::Task<void> GameServer::InitCall() {
    auto self = shared_from_this();
    int32_t retryCount = 0;
    int32_t serverRefusedCount = 0;
    while (!stopped) {
        ++retryCount;
        const bool firstInit = Token().empty();
        const std::string endpoint = firstInit ? "/install_init" : "/init";
        Response response;
        bool sent = false;
        int64_t startTime = 0;
        std::exception_ptr failure;
        try {
            if (firstInit) {
                InstallInitCallRequest request;
                request.AppId = config->AppId();
                request.ExternalId = ExternalId();
                request.InstallId = InstallId();
                request.InstallDate = PlayerPrefsEx::ToRoundTrip(SDKCore::Stats().InstallDate);
                co_await FillCommon(request);
                shouldReinit = false;
                startTime = StartupTime::GetTimeFromStartup();
                response = co_await httpClient->SendAsync<InstallInitCallRequest, InitCallResponse, GameServerErrorResponse>(
                    ApiPath(endpoint), Network::HttpMethod::Post, request);
            } else {
                InitCallRequest request;
                request.Token = Token();
                co_await FillCommon(request);
                shouldReinit = false;
                startTime = StartupTime::GetTimeFromStartup();
                response = co_await httpClient->SendAsync<InitCallRequest, InitCallResponse, GameServerErrorResponse>(
                    ApiPath(endpoint), Network::HttpMethod::Post, request);
            }
            sent = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (stopped) co_return;
        if (failure) {
            // The loop goes on: this attempt cools down like a failed one.
            Vantor::Debug::LogError("[PVSSDK][GameServer] /api" + endpoint + " could not be sent");
            ExceptionLog::Write(failure);
        }
        if (sent) {
            LogInitCall(firstInit, response, retryCount, startTime);
            if (response.IsSuccessful()) {
                if (firstInit) {
                    Vantor::Prefs::SetString(TokenPrefsKey, response.Data->Token.value_or(""));
                    Vantor::Prefs::Save();
                }
                ProcessSuccessfullInitResponse(*response.Data);
                co_return;
            }
            // A 422 without a readable body is no refusal: it is retried like any failure.
            if (response.HttpStatusCode == 422 && response.ErrorData) {
                const int64_t code = response.ErrorData->ErrorCode;
                if (++serverRefusedCount >= 3) {
                    Vantor::Debug::LogError(
                        "[PVSSDK][GameServer] /api/init failed for more than three times. No more retries");
                    InitCallFailed.Raise(code);
                    co_return;
                }
                Vantor::Debug::LogError("[PVSSDK][GameServer] /api" + endpoint + " failed. Code " +
                                        std::to_string(code) + " \"" + response.ErrorData->Message.value_or("") + "\"");
                if (code == ErrorCodes::TokenIsEmpty || code == ErrorCodes::InvalidToken) InvalidateToken();
                if (code == ErrorCodes::UpdateRequired) {
                    SetShowForceUpdatePopup(true);
                    InitCallFailed.Raise(code);
                    co_return;
                }
                if (code == ErrorCodes::UserBanned) {
                    InitCallFailed.Raise(code);
                    co_return;
                }
            }
        }
        auto cooldown = std::make_shared<Vantor::CancellationTokenSource>();
        initCallCooldownCts = cooldown;
        co_await SDKCore::RetryCooldown(10.0f * static_cast<float>(retryCount),
                                        static_cast<float>(InitCallCooldownInSeconds), cooldown.get());
        if (initCallCooldownCts == cooldown) initCallCooldownCts.reset();
    }
}

void GameServer::LogInitCall(bool firstInit, const Response& response, int32_t retryCount, int64_t startTime) {
    JSON::Json payload = {{"time", MillisecondsSince(response.RequestStartTime)},
                          {"http_code", response.HttpStatusCode},
                          {"count", retryCount},
                          {"time_from_startup", startTime}};
    if (response.ErrorData) payload["error"] = response.ErrorData->ErrorCode;
    SDKCore::LogEvent(firstInit ? "Install_Init_Call_Completed" : "Init_Call_Completed", payload);
}

void GameServer::ProcessSuccessfullInitResponse(const InitCallResponse& data) {
    initCallCompletedTime = DateGlobal::DeviceUtc();
    SetShowForceUpdatePopup(false);
    SDKCore::RemoteConfig().NewValuesFetched(data.Settings);
    InitCallCompleted.Raise(data);
    initCallTCS.TrySetResult(data);
    // Callers still waiting on a task that an earlier cycle left pending go on with this one.
    for (auto& replaced : replacedInitCalls) replaced.TrySetResult(data);
    replacedInitCalls.clear();
}

void GameServer::LogCallCompleted(const std::string& endpoint, DateTime start, int32_t httpCode, bool successful,
                                  const GameServerErrorResponse* error) {
    JSON::Json payload = {{"time", MillisecondsSince(start)}, {"http_code", httpCode}};
    if (error) payload["error"] = error->ErrorCode;
    SDKCore::LogEvent("GS_Request_Completed", "endpoint", endpoint, payload);
    auto* sink = Logging::Logs::Info();
    if (!sink) return;
    if (successful)
        sink->Log("[PVSSDK][GameServer] " + endpoint + " call completed " + std::to_string(httpCode));
    else if (error)
        sink->Log("[PVSSDK][GameServer] " + endpoint + " call failed " + std::to_string(httpCode) + " errorData: " +
                  std::to_string(error->ErrorCode) + " \"" + error->Message.value_or("") + "\"");
    else
        sink->Log("[PVSSDK][GameServer] " + endpoint + " call failed " + std::to_string(httpCode) + " errorData: null");
}

}  // namespace Pelvane::GameServer
