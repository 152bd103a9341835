#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Launcher/SceneName.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Loads one further scene additively after a delay of game time, by itself or when asked,
// and can unload its own scene afterwards.
class SceneLauncher : public GameBehaviour {
public:
    bool loadOnAwake = false;
    float delay = 0.0f;  // game seconds
    bool unloadOnComplete = false;
    SceneName scene;

    void LoadScene();

protected:
    void Awake() override;
    void Start() override;

private:
    Vantor::Routine FirstFrame();
    Vantor::Routine LoadRoutine();
    void Message(const std::string& text);
};

}  // namespace Quorvik::Engine
