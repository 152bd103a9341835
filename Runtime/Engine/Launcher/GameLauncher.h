#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Launcher/SceneMode.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class IDevDebug;
class IDevMenu;

// The game scene's launcher: finds the managers, runs them through their lifecycle, reports
// the launch and relays the application's lifecycle. One live instance per process.
class GameLauncher : public GameBehaviour {
public:
    enum class StatusType : int32_t { None = 0, Create = 2, Launch = 4, Active = 8 };
    enum class ThirdType : int32_t { None = 0, Init = 2, Launch = 4, Extra = 8 };
    class AbstractManager;

    static constexpr const char* RedirectConfig = "redirect_config";

    // Also drops the menu page of a launcher freed without its destroy step.
    ~GameLauncher() override;

    // Scene content, set by the scene's builder.
    Vantor::Ref<Vantor::Transform> parentManagers;
    SceneMode sceneUI;
    std::string redirectManagers = RedirectConfig;

    static Vantor::Event<>& OnGameWillAwake();
    static Vantor::Event<>& OnGameDidAwake();
    static Vantor::Event<>& OnGameWillLaunch();
    static Vantor::Event<>& OnGameDidLaunch();
    static Vantor::Event<>& OnGameUpdate();
    static Vantor::Event<>& OnGameWillStop();
    static Vantor::Event<>& OnGameDidStop();
    static Vantor::Event<>& OnGameWillDestroy();
    static Vantor::Event<>& OnGameDidDestroy();
    static Vantor::Event<float>& OnGameProgressLaunch();
    static Vantor::Event<>& OnGameMemoryWarning();
    static Vantor::Event<>& OnGameTerminate();
    static Vantor::Event<>& OnGameBackground();
    static Vantor::Event<>& OnGameForeground();
    static Vantor::Event<bool>& OnGameFocus();

    static float TimeAwake();
    static float TimeLaunch();
    static float PercentLaunch();
    static void Reload(int32_t scene);
    static void Exit(int32_t exit);
    static Vantor::Routine Wait();
    // The live launcher, or null.
    static GameLauncher* Launcher();

    // By T's simple type name, or by the given name; a redirect and the cache apply.
    template <typename T>
    static T* Manager() {
        T* manager = nullptr;
        Manager<T>(Dev::TypeName(typeid(T)), manager);
        return manager;
    }
    template <typename T>
    static bool Manager(T*& manager) {
        return Manager<T>(Dev::TypeName(typeid(T)), manager);
    }
    template <typename T>
    static T* Manager(const std::string& name) {
        T* manager = nullptr;
        Manager<T>(name, manager);
        return manager;
    }
    template <typename T>
    static bool Manager(const std::string& name, T*& manager);
    // A lazy walk of the live launcher's loaded managers, in list order, giving each T that a
    // manager is or holds (under `name` first, when one is given); no cache, no redirect.
    template <typename T>
    class ManagerSequence;
    template <typename T>
    static ManagerSequence<T> Managers();
    template <typename T>
    static ManagerSequence<T> Managers(const std::string& name);

    const std::vector<Vantor::Ref<AbstractManager>>& LoadedManagers() const { return loadedManagers; }
    bool LaunchGame() const { return launchGame; }
    bool BackgroundGame() const { return backgroundGame; }

    // "a / b" in double precision, clamped to 0..1; 1 when b is 0.
    static float Percent(int32_t a, int32_t b);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnLowMemory() override;

private:
    Vantor::Routine LaunchRoutine();
    Vantor::Routine WaitLaunch();
    void Discover();
    void Message(const std::string& text);
    void Error(const std::string& text);
    bool TryCache(const std::string& name, AbstractManager*& manager) const;
    void Cache(const std::string& name, AbstractManager* manager);
    // The redirected name, or name itself; read afresh at every call.
    std::string Redirect(const std::string& name) const;
    static bool Live(GameLauncher*& live);
    // "Managers": the state of every loaded manager and the name redirections.
    static void OnDebug(IDevDebug& debug);

    Vantor::EventHandle debugHandle;

    std::vector<Vantor::Ref<AbstractManager>> loadedManagers;
    std::map<std::string, Vantor::Ref<AbstractManager>> cacheManagers;
    float timeAwake = 0.0f;
    float timeLaunch = 0.0f;
    float percentLaunch = 0.0f;
    bool launchGame = false;
    bool backgroundGame = false;
};

}  // namespace Quorvik::Engine

#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
