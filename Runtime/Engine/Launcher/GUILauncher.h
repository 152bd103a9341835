#pragma once

#include <functional>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Launcher/SceneMode.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The interface scene's launcher: waits for the global services and every root canvas, loads
// the game scene when opened first, then raises the interface's frame events.
class GUILauncher : public GameBehaviour {
public:
    // Whether a root object carries a root canvas, and whether that canvas has started. The
    // GUI framework installs it; without one no object counts as a canvas.
    using CanvasProbe = std::function<bool(Vantor::SceneObject* root, bool& started)>;
    static constexpr float UserInterval = 0.6666667f;

    SceneMode sceneGame;

    // Delta time and unscaled delta time of the frame.
    static Vantor::Event<float, float>& OnUpdate();
    static Vantor::Event<float, float>& OnLateUpdate();
    static Vantor::Event<float, float>& OnPostUpdate();
    static Vantor::Event<float, float>& OnUserUpdate();
    static Vantor::Event<bool>& OnFocus();

    static float TimeAwake();
    static float TimeLaunch();
    static float PercentLaunch();
    static Vantor::Routine Wait();
    static GUILauncher* Launcher();
    static void SetCanvasProbe(CanvasProbe probe);

    bool LaunchGui() const { return launchGui; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    Vantor::Routine LaunchRoutine();
    Vantor::Routine UserRoutine();
    void Message(const std::string& text);
    static bool Live(GUILauncher*& live);

    float timeAwake = 0.0f;
    float timeLaunch = 0.0f;
    float percentLaunch = 0.0f;
    bool launchGui = false;
};

}  // namespace Quorvik::Engine
