#pragma once

#include <deque>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Launcher/SceneMode.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The logo scene's launcher: reports loading progress in fixed steps, loads the game and
// interface scenes, keeps the logo a minimum real time and unloads its own scene.
class LogoLauncher : public GameBehaviour {
public:
    static constexpr float MaxProgressValue = 1.0f;
    static constexpr float ProgressValues[] = {0.2f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f};

    LogoLauncher();

    // The loading progress 0..1; the logo scene's loading layer listens.
    Vantor::Event<float> OnLoading;
    SceneMode sceneUI;
    float delay = 0.0f;  // real seconds, from the moment the global services are ready
    SceneMode sceneGame;
    SceneMode sceneLogo;

    static float TimeGui();
    static float TimeGame();
    static Vantor::Routine Wait();
    static LogoLauncher* Launcher();

    bool LaunchLogo() const { return launchLogo; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Ends at once here; the game waits for the publisher's initialisation call.
    virtual Vantor::Routine WaitInitCallFetch();

    void Message(const std::string& text);

private:
    Vantor::Routine LogoRoutine();
    // Owns its copy: the unload goes on after this component is gone.
    static Vantor::Routine UnloadCopy(SceneMode scene);
    void UpdateLoading();
    static bool Live(LogoLauncher*& live);

    float timeGui = 0.0f;
    float timeGame = 0.0f;
    bool launchLogo = true;
    std::deque<float> progressQueue;
};

}  // namespace Quorvik::Engine
