#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Third {

// Crash reporting: uncaught exceptions count as fatal once Firebase has started, and the app's
// ad metadata records become Crashlytics custom keys.
class FirebaseManagerCrashlytics : public Quorvik::Engine::AbstractManager {
public:
    using ConfigJson = FirebaseManager::ConfigJson;
    using Metas = std::vector<std::pair<std::string, std::string>>;

    ~FirebaseManagerCrashlytics() override;

    virtual bool Config(ConfigJson& value);
    // Writes one record's keys, while launched and enabled.
    void ProcessMeta(const std::optional<std::string>& system, const Metas& pairs);
    bool EnableCrash();

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);

private:
    void Unsubscribe();

    Vantor::EventHandle metaHandle;
};

}  // namespace Quorvik::Third
