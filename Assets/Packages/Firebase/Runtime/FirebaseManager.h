#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Assets/Packages/Firebase/Runtime/FirebaseDebug.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseSetting.h"
#include "Runtime/Engine/Async/AsyncBehaviour.h"
#include "Runtime/Engine/Async/Coroutine.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {
class IDevDebug;
}

namespace Quorvik::Third {

// The Firebase platform's manager: checks the platform in the launcher's outside-service stage,
// and gives the component managers their switches, the user to report and the ad platform names.
class FirebaseManager : public Quorvik::Engine::AbstractManager {
public:
    using ConfigJson = FirebaseSetting::ConfigJson;
    static Quorvik::Engine::DevValue& FirebaseSetup();

    ~FirebaseManager() override;

    virtual bool Config(ConfigJson& value);
    // Ends when the user to report may be asked.
    virtual Vantor::Routine ConfigAttribution();
    virtual bool ConfigAttributionUser(std::string& identifier);
    // The platform name Firebase receives for an ad mediation source.
    virtual bool ConfigSystem(const std::optional<std::string>& proxy, std::string& system);

    // The running base manager's record, for the component managers; false without one.
    static bool Component(ConfigJson& value);
    // Runs a routine on `owner` and waits for its end; cancelled with the token, and at once when
    // the owner is going.
    static Vantor::Task<void> Await(Quorvik::Engine::GameBehaviour& owner, Vantor::Routine routine,
                                    Vantor::CancellationToken token);
    // The outside-service hook's line: "Third in mode<JSON>>" when on, else "Skip in mode<JSON>".
    static std::string ModeLine(bool on, const ConfigJson& value);
    // The start's steps, handed out after one engine update.
    static Vantor::Task<ThirdPair> StartPair(ThirdStep init, ThirdStep extra, Vantor::CancellationToken token);
    // Runs two steps as tasks of `owner` side by side and waits for both; cancelled with the token.
    static Vantor::Task<void> RunBoth(Quorvik::Engine::GameBehaviour& owner, Quorvik::Engine::AsyncBehaviour::Func first,
                                      Quorvik::Engine::AsyncBehaviour::Func second, Vantor::CancellationToken token);
    // Whether a coroutine of `owner` may go on after a wait: not once the owner or its object is
    // gone or going (a wait may end during their teardown, or after it).
    static bool Live(const std::shared_ptr<bool>& live, const Vantor::Behaviour& owner);
    // A wait nothing ends: a coroutine whose owner is gone meets it and is dropped without resuming
    // anyone.
    static Vantor::Task<void> Gone();
    // The text of a failure, for the log.
    static std::string What(const std::exception_ptr& error);

    FirebaseDebug::Mode firebaseDebug;
    // False once the manager is gone; its coroutines hold a copy.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);
    virtual void Dev_OnDebug(Quorvik::Engine::IDevDebug& debug);

    void Message(const std::string& text);
    void Warning(const std::string& text);

private:
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Third
