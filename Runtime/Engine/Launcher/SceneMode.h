#pragma once

#include "Runtime/Engine/Launcher/SceneName.h"
#include "Vantor/Core/LoadSceneMode.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// A scene with how to load it: the mode, at once or over frames, by name or by address.
class SceneMode {
public:
    SceneMode() = default;
    SceneMode(SceneName name, Vantor::LoadSceneMode mode, bool async, bool address)
        : nameScene(std::move(name)), modeScene(mode), useAsync(async), useAddress(address) {}

    const SceneName& NameScene() const { return nameScene; }
    // Both skip a scene that is already there, or already gone.
    Vantor::Routine Load();
    Vantor::Routine Unload();

    SceneName nameScene;
    Vantor::LoadSceneMode modeScene = Vantor::LoadSceneMode::Single;
    bool useAsync = false;
    bool useAddress = false;
};

}  // namespace Quorvik::Engine
