#include "App/Trevalo/Scenes.h"

#include "App/Trevalo/LogoLoading.h"
#include "Assets/Packages/Gadsme/GadsmeManager.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/Network/LoginManager.h"
#include "Runtime/Engine/Network/NetworkManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/Camera.h"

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
    auto* managers = Vantor::SceneObject::Create("Managers");
    launcher->parentManagers = Vantor::Ref<Vantor::Transform>(managers->transform());
    Vantor::SceneObject::Create("NetworkManager", managers->transform())->AddComponent<NetworkManager>();
    Vantor::SceneObject::Create("StandaloneManager", managers->transform())->AddComponent<::StandaloneManager>();
    Vantor::SceneObject::Create("LoginManager", managers->transform())->AddComponent<LoginManager>();
    Vantor::SceneObject::Create("ProfileManager", managers->transform())->AddComponent<::ProfileManager>();
    Vantor::SceneObject::Create("LevelManager", managers->transform())->AddComponent<::LevelManager>();
    Vantor::SceneObject::Create("GadsmeManager", managers->transform())->AddComponent<GadsmeManager>();
    Vantor::SceneObject::Create("PelvaneManager", managers->transform())->AddComponent<::PelvaneManager>();

    // The camera controller moves itself; the level manager tilts the rig and the main camera
    // sits on the rig's arm, so a fit moves it along its own view.
    auto* controller = Vantor::SceneObject::Create("Camera");
    controller->SetActive(false);
    auto* rig = Vantor::SceneObject::Create("Rig", controller->transform());
    auto* arm = Vantor::SceneObject::Create("Arm", rig->transform());
    auto* main = Vantor::SceneObject::Create("Main", arm->transform());
    main->transform()->SetLocalPosition({0.0f, 0.0f, -60.0f});
    auto* camera = main->AddComponent<Vantor::Camera>();
    camera->SetOrthographic(false);
    controller->AddComponent<CameraVantor>()->cameraMain = Vantor::Ref<Vantor::Camera>(camera);
    auto* ground = Vantor::SceneObject::Create("Ground");
    ground->SetActive(false);
    auto* box = ground->AddComponent<Vantor::BoxCollider>();
    box->SetSize({20.0f, 0.0f, 60.0f});
    ground->AddComponent<CameraGround>()->groundCollider = Vantor::Ref<Vantor::BoxCollider>(box);
    ground->SetActive(true);
    controller->SetActive(true);
}

// The board: the builder and the level at the root of the scene.
void BuildLevel(Vantor::Scene) {
    auto* board = Vantor::SceneObject::Create("Level");
    auto* level = board->AddComponent<::Level>();
    level->root = Vantor::Ref<Vantor::Transform>(Vantor::SceneObject::Create("Elements", board->transform())->transform());
    board->AddComponent<BuilderEditor>();
}

// The lobby map comes with its own subsystem; until then the lobby scene is empty.
void BuildLobby(Vantor::Scene) {}

void BuildInterface(Vantor::Scene) {
    auto* launcher = Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>();
    launcher->sceneGame = Additive(Scenes::Game);
}

}  // namespace

void Scenes::Register() {
    Vantor::SceneManager::Register(Logo, 0, BuildLogo);
    Vantor::SceneManager::Register(Game, 1, BuildGame);
    Vantor::SceneManager::Register(Interface, 2, BuildInterface);
    Vantor::SceneManager::Register(Level, 3, BuildLevel);
    Vantor::SceneManager::Register(Lobby, 4, BuildLobby);
}

}  // namespace Trevalo
