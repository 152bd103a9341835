/*
 * Starts crash reporting after the base FirebaseManager has launched and copies ad metadata
 * records into Crashlytics custom keys. AwakeManager subscribes ProcessMeta to the app's metadata
 * handlers, ThirdManager offers the launcher a factory when the configuration enables the
 * component, and ThirdManagerInit waits for the base manager. The subscription may precede the
 * start because ProcessMeta tests EnableCrash itself and drops records that come too early.
 */
#include "Assets/Packages/Firebase/Components/FirebaseManagerCrashlytics.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Vantor::FirebaseFake;

// The metadata handler captures a raw this, so it has to be gone before the object is.
FirebaseManagerCrashlytics::~FirebaseManagerCrashlytics() { Unsubscribe(); }

void FirebaseManagerCrashlytics::AwakeManager() {
    AbstractManager::AwakeManager();
    // Drops the handler of an earlier awake, so that a second awake does not process each record
    // twice.
    Unsubscribe();
    metaHandle = App::InfoMutable().MetadataHandlers().Add(
        [this](const std::string& system, const Metas& pairs) { ProcessMeta(system, pairs); });
}

void FirebaseManagerCrashlytics::DestroyManager() {
    Unsubscribe();
    AbstractManager::DestroyManager();
}

// Resetting the handle makes a repeated call do nothing, as when the destructor follows
// DestroyManager.
void FirebaseManagerCrashlytics::Unsubscribe() {
    if (metaHandle.Valid()) App::InfoMutable().MetadataHandlers().Remove(metaHandle);
    metaHandle = {};
}

bool FirebaseManagerCrashlytics::Config(ConfigJson& value) {
    return FirebaseManager::Component(value) && value.enableCrashlytics;
}

bool FirebaseManagerCrashlytics::EnableCrash() {
    ConfigJson value;
    return IsThirdLaunch() && Config(value);
}

// A record whose system the base manager does not map to a platform is dropped whole, before any
// key is written.
void FirebaseManagerCrashlytics::ProcessMeta(const std::optional<std::string>& system, const Metas& pairs) {
    auto* base = GameLauncher::Manager<FirebaseManager>();
    std::string platform;
    if (!EnableCrash() || base == nullptr || !base->ConfigSystem(system, platform)) return;
    FirebaseFake& firebase = FirebaseFake::Instance();
    firebase.SetCustomKey("ad_platform", platform);
    // Keys missing from a record keep their earlier values: one holding just adNetwork and
    // adFormat sets ad_source and ad_format and leaves ad_unit_name as it was. Names not listed
    // here are ignored.
    for (const auto& [key, value] : pairs) {
        if (key == "adNetwork") firebase.SetCustomKey("ad_source", value);
        else if (key == "adId") firebase.SetCustomKey("ad_unit_name", value);
        else if (key == "adPlacement") firebase.SetCustomKey("ad_placement", value);
        else if (key == "adFormat") firebase.SetCustomKey("ad_format", value);
    }
}

bool FirebaseManagerCrashlytics::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    Message(FirebaseManager::ModeLine(on, value));
    if (on) {
        // Captures the configuration by value because the factory runs after this method's local
        // is gone.
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<FirebaseManagerCrashlytics::ThirdPair> FirebaseManagerCrashlytics::ThirdManager(
    ConfigJson value, Vantor::CancellationToken token) {
    // The null second stage means that this component has nothing to do beyond ThirdManagerInit.
    return FirebaseManager::StartPair([this, value, token] { return ThirdManagerInit(value, token); },
                                      nullptr, token);
}

Vantor::Task<bool> FirebaseManagerCrashlytics::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerInit");
    bool result = false;
    if (auto* base = GameLauncher::Manager<FirebaseManager>()) {
        co_await FirebaseManager::Await(*this, base->WaitThirdLaunch(false), token);
        // The end of the wait does not prove a launch, so the state is tested again; without it
        // the result stays false.
        if (base->IsThirdLaunch()) {
            FirebaseFake& firebase = FirebaseFake::Instance();
            firebase.SetReportUncaughtExceptionsAsFatal(true);
            Message(std::string("Activate in mode<") + (firebase.ReportUncaughtExceptionsAsFatal() ? "True" : "False") +
                    ">");
            // Not launched yet, so these write nothing: only later records reach the service.
            for (const auto& [system, pairs] : App::Info().MetadataUser()) ProcessMeta(system, pairs);
            result = true;
        }
    }
    Message("Complete ThirdManagerInit");
    co_return result;
}

}  // namespace Quorvik::Third
