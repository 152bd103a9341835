#include "App/Trevalo/Scenes.h"

#include <string>
#include <utility>
#include <vector>

#include "App/Trevalo/LogoLoading.h"
#include "Assets/Packages/Gadsme/GadsmeManager.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/LogoLauncherProject.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarterDiscounted.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIPopupRace.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUITransitLevelLayer.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/GUI/GUICanvas.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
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
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasScaler.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;

std::vector<Scenes::ManagersHook>& Hooks() {
    static std::vector<Scenes::ManagersHook> hooks;
    return hooks;
}

SceneMode Additive(const char* name) {
    return SceneMode(SceneName(name), Vantor::LoadSceneMode::Additive, true, false);
}

void BuildLogo(Vantor::Scene) {
    auto* logo = Vantor::SceneObject::Create("LogoLauncher")->AddComponent<LogoLauncherProject>();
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
    Vantor::SceneObject::Create("NotificationsManager", managers->transform())->AddComponent<::NotificationsManager>();
    Vantor::SceneObject::Create("PelvaneManager", managers->transform())->AddComponent<::PelvaneManager>();
    for (const auto& hook : Hooks()) hook(managers->transform());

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

Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
}

// A layer on its own canvas and group below the root canvas, named after its type.
template <class T>
T* Layer(Vantor::SceneObject* root, const std::string& name, GUILayer::Behaviour behaviour) {
    auto* object = Rect(name, root);
    object->AddComponent<Vantor::Canvas>();
    object->AddComponent<Vantor::CanvasGroup>();
    T* layer = object->AddComponent<T>();
    layer->behaviourOnAwake = behaviour;
    return layer;
}

// A screen, popup or HUD on its own canvas and group below the root canvas, named after its type.
template <class T>
T* View(Vantor::SceneObject* root, const std::string& name) {
    auto* object = Rect(name, root);
    object->AddComponent<Vantor::Canvas>();
    object->AddComponent<Vantor::CanvasGroup>();
    return object->AddComponent<T>();
}

Vantor::Ref<GUICollider> TouchBlock(GUILayer* layer) {
    return Vantor::Ref<GUICollider>(Rect("TouchBlock", layer->sceneObject())->AddComponent<GUICollider>());
}

Vantor::Ref<Vantor::RectTransform> Part(GUILayer* layer, const std::string& name) {
    return Vantor::Ref<Vantor::RectTransform>(Rect(name, layer->sceneObject())->GetComponent<Vantor::RectTransform>());
}

// The tutorial overlay, active but not opened (it draws nothing until a tutorial runs): the shade and the skip button hidden, the sheet's avatar with its
// bubble, and the four touch blockers collapsed round a centred reference rectangle.
void BuildTutorial(GUILayerTutorial* tutorial) {
    auto* shade = Rect("Background", tutorial->sceneObject());
    tutorial->background = Vantor::Ref<GUIButton>(shade->AddComponent<GUIButton>());
    shade->SetActive(false);
    tutorial->backlights = Part(tutorial, "Backlights");
    tutorial->animations = Part(tutorial, "Animations");
    auto* skip = Rect("SkipButton", tutorial->sceneObject());
    tutorial->skipButton = Vantor::Ref<GUIButton>(skip->AddComponent<GUIButton>());
    skip->SetActive(false);
    tutorial->avatars = Part(tutorial, "Avatars");
    Rect("Avatar", tutorial->avatars->sceneObject())->SetActive(false);
    tutorial->bubbles = Part(tutorial, "Bubbles");
    auto* bubble = Rect("Avatar", tutorial->bubbles->sceneObject());
    auto* text = Rect("Text", bubble);
    text->AddComponent<Vantor::RichText>();
    text->AddComponent<GUIText>();
    bubble->SetActive(false);
    tutorial->blockTouchParent = Part(tutorial, "BlockTouch");
    auto* blockers = tutorial->blockTouchParent->sceneObject();
    for (auto* slot : {&tutorial->blockTouchUp, &tutorial->blockTouchDown, &tutorial->blockTouchLeft, &tutorial->blockTouchRight}) {
        auto* blocker = Rect("BlockTouch", blockers);
        blocker->AddComponent<GUICollider>();
        *slot = Vantor::Ref<Vantor::RectTransform>(blocker->GetComponent<Vantor::RectTransform>());
        (*slot)->SetSizeDelta({0.0f, 0.0f});
    }
}

// The interface launcher beside one root canvas holding the stock layers, stored as the editor
// stores a scene: the canvas's children inactive until its start brings them up. The splash
// shows from the start and fills with the launch; the others wait to be shown.
void BuildInterface(Vantor::Scene) {
    auto* launcher = Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>();
    launcher->sceneGame = Additive(Scenes::Game);

    auto* root = Vantor::SceneObject::Create<Vantor::RectTransform>("Canvas");
    root->SetActive(false);
    root->AddComponent<Vantor::Canvas>();
    auto* scaler = root->AddComponent<Vantor::CanvasScaler>();
    scaler->uiScaleMode = Vantor::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = root->AddComponent<GUICanvas>();

    using Behaviour = GUILayer::Behaviour;
    auto* background = Layer<GUILayerBackground>(root, "GUILayerBackground", Behaviour::Hide);
    background->background = Part(background, "Background");
    auto* curve = Layer<GUILayerCurve>(root, "GUILayerCurve", Behaviour::Hide);
    curve->touchBlock = TouchBlock(curve);
    auto* transit = Layer<GUILayerTransit>(root, "GUILayerTransit", Behaviour::Hide);
    transit->touchBlock = TouchBlock(transit);
    auto* transitLevel = Layer<::GUITransitLevelLayer>(root, "GUITransitLevelLayer", Behaviour::Hide);
    transitLevel->touchBlock = TouchBlock(transitLevel);
    auto* wait = Layer<GUILayerWait>(root, "GUILayerWait", Behaviour::Hide);
    wait->touchBlock = TouchBlock(wait);
    wait->listObjects.push_back(Part(wait, "Spinner"));
    auto* splash = Layer<GUILayerSplash>(root, "GUILayerSplash", Behaviour::Show);
    splash->touchBlock = TouchBlock(splash);
    splash->splashTransforms.push_back(Part(splash, "Logo"));
    auto* bar = Rect("Loading", splash->sceneObject())->AddComponent<GUIBar>();
    bar->fill = Vantor::Ref<Vantor::RectTransform>(Rect("Fill", bar->sceneObject())->GetComponent<Vantor::RectTransform>());
    splash->loadingTime = Vantor::Ref<GUIBar>(bar);
    auto* overlay = Layer<GUILayerOverlay>(root, "GUILayerOverlay", Behaviour::Hide);
    overlay->overlay = Part(overlay, "Overlay");
    BuildTutorial(Layer<GUILayerTutorial>(root, "GUILayerTutorial", Behaviour::None));
    // The flow controller lives for the whole run; its blocker is off until a sequence asks.
    auto* profile = Layer<::GUIProfileLayer>(root, "GUIProfileLayer", Behaviour::None);
    profile->guiTouchBlock = Part(profile, "TouchBlock");
    profile->guiTouchBlock->sceneObject()->AddComponent<GUICollider>();
    // The lobby: its map screen, its HUD and the popups of its arrival.
    View<::GUIScreenMap>(root, "GUIScreenMap");
    View<::GUIHudLobby>(root, "GUIHudLobby");
    View<::GUIPopupDailyGift>(root, "GUIPopupDailyGift");
    View<::GUIPopupBundleNoAds>(root, "GUIPopupBundleNoAds");
    View<::GUIPopupBundleStarter>(root, "GUIPopupBundleStarter");
    View<::GUIPopupBundleStarterDiscounted>(root, "GUIPopupBundleStarterDiscounted");
    View<::GUIPopupProposal>(root, "GUIPopupProposal");
    View<::GUIPopupRateUs>(root, "GUIPopupRateUs");
    View<::GUIPopupRace>(root, "GUIPopupRace");
    View<::GUIPopupMeetVehicle>(root, "GUIPopupMeetVehicle");
    View<::GUIPopupInfoMeet>(root, "GUIPopupInfoMeet");
    auto* dev = Layer<GUILayerDev>(root, "GUILayerDev", Behaviour::Show);
    auto* fps = Rect("Fps", dev->sceneObject());
    fps->AddComponent<Vantor::RichText>();
    dev->fpsText = Vantor::Ref<GUIText>(fps->AddComponent<GUIText>());

    canvas->OnEditorBeforeSerialize();
    root->SetActive(true);
}

}  // namespace

void Scenes::AddManagers(ManagersHook hook) {
    if (hook) Hooks().push_back(std::move(hook));
}

void Scenes::ClearManagers() { Hooks().clear(); }

void Scenes::Register() {
    Vantor::SceneManager::Register(Logo, 0, BuildLogo);
    Vantor::SceneManager::Register(Game, 1, BuildGame);
    Vantor::SceneManager::Register(Interface, 2, BuildInterface);
    Vantor::SceneManager::Register(Level, 3, BuildLevel);
    Vantor::SceneManager::Register(Lobby, 4, BuildLobby);
}

}  // namespace Trevalo
