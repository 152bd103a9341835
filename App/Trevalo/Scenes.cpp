#include "App/Trevalo/Scenes.h"

#include "App/Trevalo/LogoLoading.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;

SceneMode Additive(const char* name) {
    return SceneMode(SceneName(name), Vantor::LoadSceneMode::Additive, true, false);
}

void BuildLogo(Vantor::Scene) {
    auto* logo = Vantor::SceneObject::Create("LogoLauncher")->AddComponent<LogoLauncher>();
    logo->sceneGame = Additive(Scenes::Game);
    logo->sceneUI = Additive(Scenes::Interface);
    logo->sceneLogo = Additive(Scenes::Logo);
    logo->delay = Scenes::LogoDelay;
    Vantor::SceneObject::Create("Loading")->AddComponent<LogoLoading>()->launcher = Vantor::Ref<LogoLauncher>(logo);
}

void BuildGame(Vantor::Scene) {
    auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
    launcher->sceneUI = Additive(Scenes::Interface);
    // The game's managers go below this object as they are written.
    launcher->parentManagers = Vantor::Ref<Vantor::Transform>(Vantor::SceneObject::Create("Managers")->transform());
}

void BuildInterface(Vantor::Scene) {
    auto* launcher = Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>();
    launcher->sceneGame = Additive(Scenes::Game);
}

}  // namespace

void Scenes::Register() {
    Vantor::SceneManager::Register(Logo, 0, BuildLogo);
    Vantor::SceneManager::Register(Game, 1, BuildGame);
    Vantor::SceneManager::Register(Interface, 2, BuildInterface);
}

}  // namespace Trevalo
