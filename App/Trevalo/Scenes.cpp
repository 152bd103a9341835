/*
 * Assembles the logo, game, level and lobby scenes in code and registers them, with the interface
 * scene's builder, at the scene manager. A builder creates objects, adds their components and
 * wires the fields that connect them, keeping some objects inactive until that wiring is complete.
 * The game scene's builder creates the fixed managers first, then runs the front-end's hooks, then
 * adds the ad SDK's manager if no ad facade exists by then. The hooks live in one list for the
 * whole process, so they must be added before the game scene is built.
 */
#include "App/Trevalo/Scenes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App/Trevalo/SceneKit.h"
#include "Assets/Packages/Firebase/Components/FirebaseInstallations/FirebaseManagerInstallations.h"
#include "Assets/Packages/Firebase/Components/FirebaseManagerAnalytics.h"
#include "Assets/Packages/Firebase/Components/FirebaseManagerCrashlytics.h"
#include "Assets/Packages/Firebase/Components/FirebaseRemoteConfig/FirebaseManagerConfig.h"
#include "Assets/Packages/Gadsme/GadsmeManager.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Packages/Ondrel/TermOfUsePopup.h"
#include "Assets/Scripts/Adjust/AdjustManager.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/EnvironmentTemplate.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Board/MapNode.h"
#include "Assets/Scripts/Board/TrainSounds.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/PushManager.h"
#include "Assets/Scripts/Firebase/FirebaseManager.h"
#include "Assets/Scripts/Flow/Launcher/LogoLauncherProject.h"
#include "Assets/Scripts/GUI/GUILoadingLayer.h"
#include "Assets/Scripts/GUI/GUILogoBar.h"
#include "Assets/Scripts/GUI/GUILogoSafeArea.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Assets/Scripts/Zendesk/ZendeskManager.h"
#include "Pelvane/Sound/SoundManager.h"
#include "QX/Analytics/BasicEventTracker.h"
#include "QX/Privacy/PrivacyTemplates.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/Network/LoginManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Render/LineRenderer.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/SpriteRenderer.h"
#include "Vantor/Render/TextMesh.h"
#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/RectTransform.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;
using SceneKit::Additive;

// The list is created on first use, so a hook may be added even during static initialisation.
// AddManagers and ClearManagers change it and BuildGame reads it; there is no lock, so these calls
// must not overlap on different threads.
std::vector<Scenes::ManagersHook>& Hooks() {
    static std::vector<Scenes::ManagersHook> hooks;
    return hooks;
}

// Creates two root objects: the launcher, which holds the three scene modes and the delay, and the
// loading screen, whose layer points back at the launcher. The launcher comes first because the
// layer's reference needs it.
void BuildLogo(Vantor::Scene) {
    auto* logo = Vantor::SceneObject::Create("LogoLauncher")->AddComponent<LogoLauncherProject>();
    logo->sceneGame = Additive(Scenes::Game);
    logo->sceneUI = Additive(Scenes::Interface);
    logo->sceneLogo = Additive(Scenes::Logo);
    logo->delay = Scenes::LogoDelay;

    // The loading screen: a safe area holding the bar the loading layer fills.
    auto* screen = Vantor::SceneObject::Create<Vantor::RectTransform>("LogoCanvas");
    // Inactive while it is put together, so the screen goes live with its launcher, bar and fill
    // references already set.
    screen->SetActive(false);
    screen->AddComponent<Vantor::Canvas>();
    screen->AddComponent<GUILogoSafeArea>();
    auto* barObject = Vantor::SceneObject::Create<Vantor::RectTransform>("LoadingBar", screen->transform());
    barObject->GetComponent<Vantor::RectTransform>()->SetSizeDelta({600.0f, 40.0f});
    auto* fill = Vantor::SceneObject::Create<Vantor::RectTransform>("Fill", barObject->transform());
    auto* fillRect = fill->GetComponent<Vantor::RectTransform>();
    // Both anchors have x 0, which pins the fill to the bar's left edge, while y runs from 0 to 1
    // and stretches it over the bar's height. The size delta is therefore a width of 600 and no
    // extra height, so the fill starts out covering the whole 600 by 40 bar.
    fillRect->SetAnchorMin({0.0f, 0.0f});
    fillRect->SetAnchorMax({0.0f, 1.0f});
    fillRect->SetSizeDelta({600.0f, 0.0f});
    auto* bar = barObject->AddComponent<GUILogoBar>();
    bar->fill = Vantor::Ref<Vantor::RectTransform>(fillRect);
    auto* layer = screen->AddComponent<GUILoadingLayer>();
    layer->launcher = Vantor::Ref<LogoLauncher>(logo);
    layer->loadingBar = Vantor::Ref<GUILogoBar>(bar);
    screen->SetActive(true);
}

// Builds in a fixed order: launcher, managers, hooks, ad manager, then camera, listener and
// ground. The hooks and the ad check both work on the managers' object, so a manager placed
// elsewhere would be missed by the check.
void BuildGame(Vantor::Scene) {
    auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
    launcher->sceneUI = Additive(Scenes::Interface);
    // The game's managers go below this object as they are written.
    auto* managers = Vantor::SceneObject::Create("Managers");
    // The launcher is given the parent rather than a list, so managers added below it later, by a
    // hook for instance, are within its reach too.
    launcher->parentManagers = Vantor::Ref<Vantor::Transform>(managers->transform());
    Vantor::SceneObject::Create("NetworkManager", managers->transform())->AddComponent<NetworkManager>();
    Vantor::SceneObject::Create("StandaloneManager", managers->transform())->AddComponent<::StandaloneManager>();
    Vantor::SceneObject::Create("LoginManager", managers->transform())->AddComponent<LoginManager>();
    Vantor::SceneObject::Create("ProfileManager", managers->transform())->AddComponent<::ProfileManager>();
    Vantor::SceneObject::Create("LevelManager", managers->transform())->AddComponent<::LevelManager>();
    Vantor::SceneObject::Create("AnalyticsManager", managers->transform())->AddComponent<::AnalyticsManager>();
    Vantor::SceneObject::Create("AdjustManager", managers->transform())->AddComponent<::AdjustManager>();
    Vantor::SceneObject::Create("FirebaseManager", managers->transform())->AddComponent<::FirebaseManager>();
    Vantor::SceneObject::Create("FirebaseManagerAnalytics", managers->transform())
        ->AddComponent<Quorvik::Third::FirebaseManagerAnalytics>();
    Vantor::SceneObject::Create("FirebaseManagerConfig", managers->transform())
        ->AddComponent<Quorvik::Third::FirebaseManagerConfig>();
    Vantor::SceneObject::Create("FirebaseManagerCrashlytics", managers->transform())
        ->AddComponent<Quorvik::Third::FirebaseManagerCrashlytics>();
    Vantor::SceneObject::Create("FirebaseManagerInstallations", managers->transform())
        ->AddComponent<Quorvik::Third::FirebaseManagerInstallations>();
    Vantor::SceneObject::Create("GadsmeManager", managers->transform())->AddComponent<GadsmeManager>();
    Vantor::SceneObject::Create("ZendeskManager", managers->transform())->AddComponent<::ZendeskManager>();
    Vantor::SceneObject::Create("NotificationsManager", managers->transform())->AddComponent<::NotificationsManager>();
    Vantor::SceneObject::Create("PushManager", managers->transform())->AddComponent<::PushManager>();
    Vantor::SceneObject::Create("PelvaneManager", managers->transform())->AddComponent<::PelvaneManager>();
    Vantor::SceneObject::Create("AudioManager", managers->transform())->AddComponent<AudioManager>();
    Vantor::SceneObject::Create("TapticManager", managers->transform())->AddComponent<TapticManager>();
    {
        auto* sound = Vantor::SceneObject::Create("SoundManager", managers->transform());
        // The mixer must be set before the sound manager goes live, so its object stays inactive
        // until the field is filled.
        sound->SetActive(false);
        sound->AddComponent<Pelvane::Sound::SoundManager>()->audioMixer = TrainSounds::Mixer();
        sound->SetActive(true);
    }
    // Hooks run in the order they were added and again each time this scene is built. They come
    // after the fixed managers, which a hook can therefore find below the transform, and before
    // the ad check, which has to see what they created.
    for (const auto& hook : Hooks()) hook(managers->transform());
    // The ad SDK's manager is the scene's ad facade, unless a front-end brought its own.
    if (managers->GetComponentInChildren<AdvertisementManager>(true) == nullptr) {
        // The templates and the fake networks' default answers must be in place before the ad
        // manager below is created. With a front-end's own ad facade this whole step is skipped,
        // so such a front-end has to call PrepareAds itself if it needs them.
        Scenes::PrepareAds();
        Vantor::SceneObject::Create("OndrelManager", managers->transform())->AddComponent<OndrelManagerProject>();
    }

    // The camera controller moves itself; the level manager tilts the rig and the main camera
    // sits on the rig's arm, so a fit moves it along its own view.
    auto* controller = Vantor::SceneObject::Create("Camera");
    // The controller stays inactive until the end of the builder, and the rig, arm and main camera
    // below it wait with it. By then the camera reference is set and the ground is already active.
    controller->SetActive(false);
    auto* rig = Vantor::SceneObject::Create("Rig", controller->transform());
    auto* arm = Vantor::SceneObject::Create("Arm", rig->transform());
    auto* main = Vantor::SceneObject::Create("Main", arm->transform());
    // The camera sits 60 units back along the arm's local z axis. Tilting the rig therefore swings
    // it round the rig's origin at that distance, still facing the same point.
    main->transform()->SetLocalPosition({0.0f, 0.0f, -60.0f});
    auto* camera = main->AddComponent<Vantor::Camera>();
    camera->SetOrthographic(false);
    controller->AddComponent<CameraVantor>()->cameraMain = Vantor::Ref<Vantor::Camera>(camera);
    // Sounds play at the listener, which follows the camera.
    auto* listener = Vantor::SceneObject::Create("Listener");
    auto* audioListener = listener->AddComponent<Vantor::AudioListener>();
    listener->AddComponent<CameraListener>()->audioListener = Vantor::Ref<Vantor::AudioListener>(audioListener);
    auto* ground = Vantor::SceneObject::Create("Ground");
    ground->SetActive(false);
    auto* box = ground->AddComponent<Vantor::BoxCollider>();
    // A flat box without height, 20 units across and 60 deep, which gives the ground plane its
    // extent.
    box->SetSize({20.0f, 0.0f, 60.0f});
    ground->AddComponent<CameraGround>()->groundCollider = Vantor::Ref<Vantor::BoxCollider>(box);
    // The ground goes active before the camera controller, so the controller starts with a ground
    // already present.
    ground->SetActive(true);
    controller->SetActive(true);
}

// The board: the builder and the level at the root of the scene.
void BuildLevel(Vantor::Scene) {
    // The board object carries both the level and its builder; the level's pieces get an object of
    // their own, Elements, so they stay apart from the ground placed beside it.
    auto* board = Vantor::SceneObject::Create("Level");
    auto* level = board->AddComponent<::Level>();
    level->root = Vantor::Ref<Vantor::Transform>(Vantor::SceneObject::Create("Elements", board->transform())->transform());
    board->AddComponent<BuilderEditor>();
    // The ground, a fresh copy of its template for every level.
    if (Vantor::SceneObject* ground = Vantor::Templates::Instantiate(EnvironmentTemplate::Path, board->transform())) {
        // Reached when the template gave an object. Otherwise the level is still built and its
        // environment reference is left unset, so code using that field must allow for it.
        level->environment = Vantor::Ref<::Environment>(ground->GetComponent<::Environment>());
    }
}

// A child with one component, named after its part.
template <class T>
T* Piece(const std::string& name, Vantor::Transform* parent) {
    // Returns the component, not the object; the object is reached through the component's
    // transform.
    return Vantor::SceneObject::Create(name, parent)->AddComponent<T>();
}

// The lobby map: a picture laid on the ground and a path of twenty nodes winding up it, each
// with its three looks, its number, the path to its neighbours and a gift marker.
void BuildLobby(Vantor::Scene) {
    // The tile's length and the nodes' positions are both worked out from these two constants, so
    // changing either keeps the path centred on the picture.
    constexpr int nodes = 20;
    constexpr float step = 10.0f;
    auto* object = Vantor::SceneObject::Create("Map");
    auto* map = object->AddComponent<::Map>();
    object->AddComponent<BuilderEditor>();
    auto* tile = Piece<Vantor::SpriteRenderer>("Tile", object->transform());
    tile->SetSprite(std::make_shared<Vantor::Sprite>(Vantor::Sprite{"lobby_map", {1024.0f, 2560.0f}}));
    // With 20 nodes at a step of 10 the picture is 240 long. The nodes span 190, from -95 to 95,
    // which leaves 25 of margin at either end.
    tile->SetSize({80.0f, step * nodes + 40.0f});
    // A quarter turn about x lays the upright sprite flat, so its height runs along z, the
    // direction in which the path advances.
    tile->transform()->SetLocalRotation(Vantor::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    map->spriteTile = Vantor::Ref<Vantor::SpriteRenderer>(tile);
    auto* root = Vantor::SceneObject::Create("Nodes", object->transform());
    map->rootNodes = Vantor::Ref<Vantor::Transform>(root->transform());
    // One pair of materials is shared by all the nodes; changing a colour on either would show on
    // every path line that uses it.
    auto done = std::make_shared<Vantor::Material>("path_done", nullptr);
    auto next = std::make_shared<Vantor::Material>("path_next", nullptr);
    for (int i = 0; i < nodes; ++i) {
        auto* node = Piece<::MapNode>("Node", root->transform());
        // The sideways offset repeats every four nodes: 0, 12, 0, -12. Nodes 0 to 4 thus stand at
        // x 0, 12, 0, -12 and 0, which makes the path wind.
        const float x = (i % 4 == 1) ? 12.0f : (i % 4 == 3 ? -12.0f : 0.0f);
        // Subtracting half the last index centres the row: node 0 lands at 10 * (0 - 9.5) = -95
        // and node 19 at 10 * (19 - 9.5) = 95. The 0.5f keeps the half step that integer division
        // would lose.
        node->transform()->SetLocalPosition({x, 0.0f, step * (i - (nodes - 1) * 0.5f)});
        Vantor::Transform* at = node->transform();
        // Each pair ties a field of the node to the name of its child, so one loop creates the
        // object and fills the field through the pointer.
        for (auto [slot, name] : {std::pair{&node->stateNext, "StateNext"}, std::pair{&node->stateActive, "StateActive"},
                                  std::pair{&node->stateDone, "StateDone"}, std::pair{&node->gift, "Gift"}}) {
            auto* look = Vantor::SceneObject::Create(name, at);
            // All three looks and the gift marker start hidden, so a node shows no state until one
            // is switched on.
            look->SetActive(false);
            *slot = Vantor::Ref<Vantor::Transform>(look->transform());
        }
        node->textMesh.emplace_back(Piece<Vantor::TextMesh>("Number", at));
        node->lineBackward = Vantor::Ref<Vantor::LineRenderer>(Piece<Vantor::LineRenderer>("LineBackward", at));
        node->lineForward = Vantor::Ref<Vantor::LineRenderer>(Piece<Vantor::LineRenderer>("LineForward", at));
        // The lines' points are read in the line's own space, so they move along with the node
        // they belong to.
        for (auto* line : {node->lineBackward.get(), node->lineForward.get()}) line->SetUseWorldSpace(false);
        node->lineDone = done;
        node->lineNext = next;
    }
    // Comes last, when the tile, the root and all twenty nodes with their parts are in place.
    map->OnEditorBeforeSerialize();
}

}  // namespace

void Scenes::AddManagers(ManagersHook hook) {
    // An empty hook is dropped here, because calling an empty std::function in BuildGame would
    // throw. The same hook added twice is kept twice and runs twice.
    if (hook) Hooks().push_back(std::move(hook));
}

// Affects game scenes built from now on; managers that hooks have already created stay where they
// are.
void Scenes::ClearManagers() { Hooks().clear(); }

// Two steps: first the templates that are looked up when a popup or controller is needed, then a
// default answer for each fake ad network. The defaults replace earlier defaults, so a front-end
// that wants different ones must set them after this call.
void Scenes::PrepareAds() {
    Quorvik::Third::OndrelController::RegisterTemplate();
    // The privacy popups the ad SDK's start-up and the launch flow may open.
    QX::Privacy::PrivacyTemplates::Register();
    QX::Privacy::PrivacyTemplates::RegisterPolicyPopup();
    Quorvik::Third::TermOfUsePopup::RegisterTemplate();
    QX::Analytics::BasicEventTracker::RegisterTemplate();
    // A default-constructed script is the answer for units without a script of their own. The last
    // network below takes a plain answer instead of a script.
    Vantor::MediationNetworkFake::Max()->Scripts().SetDefault(Vantor::AdScript{});
    Vantor::OdeeoFake::Instance().Scripts().SetDefault(Vantor::AdScript{});
    Vantor::MobileAdsFake::Instance().Scripts().SetDefault(Vantor::AdScript{});
    Vantor::ApsFake::Instance().SetDefault(Vantor::ApsFake::Answer::Success);
}

// Stores the builders without running them; a builder runs when its scene is loaded. The names are
// the constants the launchers' scene modes use, so both sides must keep to them. Within this class
// Level means the scene's name, while the board's class is written ::Level.
void Scenes::Register() {
    Vantor::SceneManager::Register(Logo, 0, BuildLogo);
    Vantor::SceneManager::Register(Game, 1, BuildGame);
    Vantor::SceneManager::Register(Interface, 2, SceneKit::BuildInterface);
    Vantor::SceneManager::Register(Level, 3, BuildLevel);
    Vantor::SceneManager::Register(Lobby, 4, BuildLobby);
}

}  // namespace Trevalo
