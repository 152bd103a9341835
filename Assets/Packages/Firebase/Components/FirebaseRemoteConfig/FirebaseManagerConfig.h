#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Quorvik::Engine {
class IDevDebug;
}

namespace Quorvik::Third {

// Remote Config as the settings source "FirebaseServer": configured and fetched at launch,
// fetched again until it succeeds once the analytics manager has started, imported at 1003 and
// then 1004, and imported again on each configuration-update notice.
class FirebaseManagerConfig : public Quorvik::Engine::AbstractManager, public Quorvik::Engine::ISettingBundle {
public:
    static constexpr const char* Source = "FirebaseServer";
    static constexpr uint64_t FetchTimeoutMs = 10000;
    static constexpr uint64_t MinimumFetchIntervalMs = 43200000;
    static constexpr double RetrySeconds = 1.0;
    using ConfigJson = FirebaseManager::ConfigJson;
    using Pair = std::pair<std::string, std::string>;

    FirebaseManagerConfig();
    ~FirebaseManagerConfig() override;

    std::string SourceBundle() const override;
    int32_t PriorityBundle() const override;
    bool TryBundleJson(const std::string& key, std::string& json) const override;

    virtual bool Config(ConfigJson& value);
    virtual bool ConfigRemote();
    virtual std::vector<Pair> ConfigRemotes();
    virtual bool ConfigRemotes(const std::string& key, std::string& value);
    virtual std::vector<Pair> ConfigRemoteDefaults();

    // True once the repeat fetch has activated and the update notices are heard: a value the
    // service changes before then is not imported.
    bool HearsUpdates() const { return updateHandle.Valid(); }
    // The service's update notice, on the main thread: imports again, without activating.
    void FirebaseRemoteConfig_OnConfigUpdateListener(const Vantor::FirebaseFake::ConfigUpdate& args);

    int32_t serverStatus = 0;
    bool awakeStatus = false;
    bool launchStatus = false;
    bool repeatStatus = false;

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);

private:
    void Import();
    void RemoveListener();
    void OnDebug(Quorvik::Engine::IDevDebug& debug);

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // What the settings layer holds: answers for this manager while it lives.
    std::shared_ptr<const Quorvik::Engine::ISettingBundle> bundle;
    Vantor::EventHandle updateHandle;
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Third
