/*
 * Owns the SDK's shared services in one process-wide holder and creates them on first access. The
 * getters go through Lazy, the setters swap a slot, and later callers then get the new instance,
 * while references handed out earlier still name the old one. The same holder keeps the scene
 * object, the started flag and the scale for retry waits. Crash metadata is passed on to both the
 * engine and Crashlytics, and the two cleanup methods bring the holder back to an unstarted state
 * for tests.
 */
#include "Pelvane/Core/SDKCore.h"

#include <algorithm>
#include <cmath>

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/AppsFlyerManager.h"
#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/Core/DataRegulationsManager.h"
#include "Pelvane/Core/SDKSettings.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Pelvane/Rewards/RewardsManager.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Pelvane {
namespace {

// The whole mutable state of SDKCore. An empty service slot means "not created yet", so resetting
// one makes the next access build a fresh instance.
struct Holder {
    std::shared_ptr<SDKStats> stats;
    std::shared_ptr<RemoteConfig::RemoteConfig> remoteConfig;
    std::shared_ptr<Analytics::Analytics> analytics;
    std::shared_ptr<AppsFlyerManager> appsFlyer;
    std::shared_ptr<Rewards::RewardsManager> rewardsManager;
    std::shared_ptr<GameServer::GameServer> gameServer;
    std::shared_ptr<DataRegulationsManager> dataRegulations;
    Vantor::Ref<Vantor::SceneObject> sceneObject;
    Vantor::Ref<AppLifecycleHelper> lifecycleHelper;
    std::shared_ptr<SDKSettings> settings;
    bool initialized = false;
    // Milliseconds waited per second of cooldown: 1000 is real time, 100 makes the waits ten times
    // shorter.
    float cooldownScale = 1000.0f;
};

// Never destroyed: the services hold events whose shared empty lists are statics made after
// this one, so tearing the services down at exit would touch those lists after their end.
Holder& Core() {
    static Holder* holder = new Holder();
    return *holder;
}

// Fills an empty slot with a default-constructed T, so T needs a default constructor. The
// reference stays good only while something still owns that instance; a setter or a reset drops
// the slot's share.
template <class T>
T& Lazy(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<T>();
    return *slot;
}

// The strings are taken by value because the coroutine uses them after the await, when the
// caller's own may be gone. The key is set only once the Firebase dependency check has completed.
Vantor::Task<void> SetCrashlyticsKey(std::string key, std::string value) {
    co_await Analytics::FirebaseAnalyticsTracker::CheckDependenciesTCS().Task();
    Vantor::FirebaseFake::Instance().SetCustomKey(key, value);
}

// Completes normally on cancellation too, so a caller that must tell a full wait from a cancelled
// one has to look at its own token source.
Vantor::Task<void> Cooldown(double seconds, Vantor::CancellationToken token) {
    try {
        co_await Vantor::Tasks::Delay(seconds, token);
    } catch (...) {
        // A cancellation, or any failure of the wait, only ends it early.
    }
}

}  // namespace

SDKStats& SDKCore::Stats() { return Lazy(Core().stats); }
RemoteConfig::RemoteConfig& SDKCore::RemoteConfig() { return Lazy(Core().remoteConfig); }
Analytics::Analytics& SDKCore::Analytics() { return Lazy(Core().analytics); }
AppsFlyerManager& SDKCore::AppsFlyer() { return Lazy(Core().appsFlyer); }
Rewards::RewardsManager& SDKCore::Rewards() { return Lazy(Core().rewardsManager); }
GameServer::GameServer& SDKCore::GameServer() { return *GameServerShared(); }
// Creates the instance if needed and hands out a share of it, which keeps the server alive for the
// holder of that share even after SetGameServer or a cleanup.
std::shared_ptr<GameServer::GameServer> SDKCore::GameServerShared() {
    Lazy(Core().gameServer);
    return Core().gameServer;
}
DataRegulationsManager& SDKCore::DataRegulations() { return Lazy(Core().dataRegulations); }
SDKSettings& SDKCore::Settings() { return Lazy(Core().settings); }

void SDKCore::LogEvent(const std::string& eventName, const nlohmann::ordered_json& payload) {
    Analytics().LogEvent(eventName, payload);
}

void SDKCore::LogEvent(const std::string& eventName, const std::string& argumentType, const std::string& argumentValue,
                       const nlohmann::ordered_json& payload) {
    Analytics().LogEvent(eventName, argumentType, argumentValue, payload);
}

bool SDKCore::RemoteBool(const std::string& key, bool defaultValue) {
    return RemoteConfig().GetBoolWithExplicitDefaultValue(key, defaultValue);
}

IAttribution& SDKCore::Attribution() { return AppsFlyer(); }
// Null until InitSceneObject has run, as is the lifecycle helper; neither is created on access,
// unlike the services.
Vantor::SceneObject* SDKCore::SceneObject() { return Core().sceneObject.get(); }
AppLifecycleHelper* SDKCore::LifecycleHelper() { return Core().lifecycleHelper.get(); }
bool SDKCore::Initialized() { return Core().initialized; }

void SDKCore::SetStats(std::shared_ptr<SDKStats> value) { Core().stats = std::move(value); }
void SDKCore::SetRemoteConfig(std::shared_ptr<RemoteConfig::RemoteConfig> value) { Core().remoteConfig = std::move(value); }
void SDKCore::SetAnalytics(std::shared_ptr<Analytics::Analytics> value) { Core().analytics = std::move(value); }
void SDKCore::SetAppsFlyer(std::shared_ptr<AppsFlyerManager> value) { Core().appsFlyer = std::move(value); }
void SDKCore::SetRewards(std::shared_ptr<Rewards::RewardsManager> value) { Core().rewardsManager = std::move(value); }
void SDKCore::SetGameServer(std::shared_ptr<GameServer::GameServer> value) { Core().gameServer = std::move(value); }
void SDKCore::SetDataRegulations(std::shared_ptr<DataRegulationsManager> value) {
    Core().dataRegulations = std::move(value);
}

void SDKCore::InitSceneObject() {
    auto* object = Vantor::SceneObject::Create("PelvaneSDK");
    Vantor::Object::DontDestroyOnLoad(object);
    // Stored before the component is added, so SceneObject() already answers while the helper is
    // being attached.
    Core().sceneObject = object;
    Core().lifecycleHelper = object->AddComponent<AppLifecycleHelper>();
}

void SDKCore::MarkInitialized() { Core().initialized = true; }

void SDKCore::SetCrashMetadata(const std::string& key, const std::string& value) {
    Quorvik::Engine::App::AppInfo::SetCrashMetadata(key, value);
    // Runs on its own after this call returns; the engine has the value by then, Crashlytics
    // perhaps not yet.
    SetCrashlyticsKey(key, value);
}

std::map<std::string, std::string> SDKCore::CrashlyticsKeys() { return Vantor::FirebaseFake::Instance().CustomKeys(); }

Vantor::Task<void> SDKCore::RetryCooldown(float seconds, float maxCooldown, const Vantor::CancellationTokenSource* cts) {
    // Caps the wait, scales it and drops fractions of a millisecond. With seconds 40, maxCooldown
    // 30 and scale 1000 this is 30000, a wait of 30 s; with scale 100 it is 3000, or 3 s. A
    // negative input becomes 0 below.
    const double milliseconds = std::trunc(static_cast<double>(Core().cooldownScale * std::min(seconds, maxCooldown)));
    // The token is taken here, before the coroutine starts, so the pointer itself is not kept.
    // Without a source the default token is used.
    return Cooldown(std::max(milliseconds, 0.0) / 1000.0, cts ? cts->Token() : Vantor::CancellationToken{});
}

float SDKCore::CooldownScale() { return Core().cooldownScale; }

void SDKCore::UnitTestCleanup() {
    auto& core = Core();
    // Shut down while the other services still exist, and only if a server was ever created: going
    // through GameServer() would build one just to stop it.
    if (core.gameServer) core.gameServer->Shutdown();
    core.settings.reset();
    core.stats.reset();
    core.remoteConfig.reset();
    core.analytics.reset();
    core.appsFlyer.reset();
    core.gameServer.reset();
    if (auto* object = core.sceneObject.get()) Vantor::Object::DestroyImmediate(object);
    core.sceneObject.reset();
    // Lets SDK::Init run again in the same process.
    core.initialized = false;
    core.cooldownScale = 100.0f;
}

// Goes further than UnitTestCleanup, which leaves the rewards and data regulations instances and
// the helper reference in place, and puts the retry waits back to real time.
void SDKCore::ResetAll() {
    UnitTestCleanup();
    auto& core = Core();
    core.rewardsManager.reset();
    core.dataRegulations.reset();
    core.lifecycleHelper.reset();
    core.cooldownScale = 1000.0f;
}

}  // namespace Pelvane
