#pragma once

#include <optional>
#include <string>

#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {
class IDevDebug;
}

namespace Quorvik::Third {

// The installation's identifier and authentication token from Firebase Installations: both
// kept for other managers; the identifier is published on the analytics bus as "firebaseId".
// The token is a credential and stays here.
class FirebaseManagerInstallations : public Quorvik::Engine::AbstractManager {
public:
    static constexpr const char* FirebaseId = "firebaseId";
    static constexpr const char* FirebaseToken = "firebaseToken";
    using ConfigJson = FirebaseManager::ConfigJson;

    ~FirebaseManagerInstallations() override;

    virtual bool Config(ConfigJson& value);
    // The empty text and false before the launch or when the value is blank.
    bool TryIdentifier(std::string& identifier);
    bool TryToken(std::string& token);
    // End once the launch is settled and the value is no longer absent.
    Vantor::Routine WaitIdentifier();
    Vantor::Routine WaitToken();

    bool activate = false;
    std::optional<std::string> firebaseId;
    std::optional<std::string> firebaseToken;

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);

private:
    Vantor::Task<void> IdentifierRequest(Vantor::CancellationToken token);
    Vantor::Task<void> TokenRequest(Vantor::CancellationToken token);
    Vantor::Task<void> IdentifierStep(Vantor::CancellationToken token);
    Vantor::Task<void> TokenStep(Vantor::CancellationToken token);
    Vantor::Routine WaitValue(bool token);
    void OnDebug(Quorvik::Engine::IDevDebug& debug);

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Third
