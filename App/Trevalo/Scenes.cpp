#include "App/Trevalo/Scenes.h"
#include "Assets/Packages/Ondrel/TermOfUsePopup.h"
#include "QX/Privacy/PrivacyTemplates.h"
#include "App/Trevalo/StandingScenes.h"

#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Packages/Gadsme/GadsmeManager.h"
#include "Assets/Scripts/Adjust/AdjustManager.h"
#include "Assets/Scripts/Zendesk/ZendeskManager.h"
#include "Assets/Scripts/Board/TrainSounds.h"
#include "Assets/Packages/Firebase/Components/FirebaseInstallations/FirebaseManagerInstallations.h"
#include "Assets/Packages/Firebase/Components/FirebaseManagerAnalytics.h"
#include "Assets/Packages/Firebase/Components/FirebaseManagerCrashlytics.h"
#include "Assets/Packages/Firebase/Components/FirebaseRemoteConfig/FirebaseManagerConfig.h"
#include "Assets/Scripts/Firebase/FirebaseManager.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "QX/Analytics/BasicEventTracker.h"
#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "Assets/Scripts/Board/EnvironmentTemplate.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Board/MapNode.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/PushManager.h"
#include "Assets/Scripts/Flow/Launcher/LogoLauncherProject.h"
#include "Assets/Scripts/GUI/AlertHintSystem.h"
#include "Assets/Scripts/GUI/GUIAudioAdsAnchor.h"
#include "Assets/Scripts/GUI/GUIAudioAdsLayer.h"
#include "Assets/Scripts/GUI/GUILoadingLayer.h"
#include "Assets/Scripts/GUI/GUILogoBar.h"
#include "Assets/Scripts/GUI/GUILogoSafeArea.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatAmbulance.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatGasTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatPedestrian.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIRateStar.h"
#include "Assets/Scripts/GUI/GUIServerLayer.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"
#include "Assets/Scripts/GUI/GUITutorialLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/BonusSirenBackground.h"
#include "Assets/Scripts/GUI/GUILivesValueText.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicator.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicatorCell.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Assets/Scripts/GUI/GUILeaderBoard.h"
#include "Assets/Scripts/GUI/GUILeaderBoardVehicleItem.h"
#include "Assets/Scripts/GUI/GUILeagueItem.h"
#include "Assets/Scripts/GUI/GUIPopupInfoLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Assets/Scripts/GUI/GUIVehicleReward.h"
#include "Vantor/UI/ScrollRect.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "App/Trevalo/PlayShopItems.h"
#include "App/Trevalo/WheelTasksViews.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferLuxuryButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferNoAdsButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferPremiumButton.h"
#include "Assets/Scripts/GUI/GUIFeatureOfferStarterButton.h"
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"
#include "Assets/Scripts/GUI/GUIFeatureProposalButton.h"
#include "Assets/Scripts/GUI/GUIPopupBundleLuxury.h"
#include "Assets/Scripts/GUI/GUIPopupBundlePremium.h"
#include "Assets/Scripts/GUI/GUIScrollBundleItem.h"
#include "Assets/Scripts/GUI/GUIScrollOfferItem.h"
#include "Assets/Scripts/GUI/GUISnapScroll.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/GUI/GUIButtonRedirectShop.h"
#include "Assets/Scripts/GUI/GUIButtonRedirectShopLayer.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/MoneyEffectTransformsSystem.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/GUI/GUIMapScroll.h"
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarterDiscounted.h"
#include "Assets/Scripts/GUI/GUIFeatureGiftsDailyButton.h"
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"
#include "Assets/Scripts/GUI/GUIFeatureMonthlyButton.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIMonthlyViews.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIGarageViews.h"
#include "Assets/Scripts/GUI/GUIPopupInfoGarage.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupVehicleUnlock.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIPopupRace.h"
#include "Assets/Scripts/GUI/GUIElementRace.h"
#include "Assets/Scripts/GUI/GUIFeatureRaceButton.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"
#include "Assets/Scripts/GUI/GUIFeatureTasksButton.h"
#include "Assets/Scripts/GUI/GUIFeatureWheelButton.h"
#include "Assets/Scripts/GUI/GUIPopupInfoRace.h"
#include "Assets/Scripts/GUI/GUIPopupInfoSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"
#include "Assets/Scripts/GUI/GUISeasonViews.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/GUI/GUIHardmodeItem.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUINotification.h"
#include "Assets/Scripts/GUI/GUITab.h"
#include "Assets/Scripts/GUI/GUITransitLevelLayer.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Pelvane/Sound/SoundManager.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Components/ScheduleAnimation.h"
#include "Runtime/Engine/Components/TargetAnimation.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectHintText.h"
#include "Runtime/Engine/Effects/EffectTransformsParticle.h"
#include "Runtime/Engine/Effects/EffectTransformsParticleCurve.h"
#include "Runtime/Engine/Effects/EffectTransformsSystem.h"
#include "Assets/Scripts/GUI/GUIMultiplierWidget.h"
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"
#include "Vantor/Animation/Animation.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Vantor/Core/Templates.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Curves/Render/CurveAssets.h"
#include "Runtime/Engine/GUI/Feedback/GUIAudioButton.h"
#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"
#include "Runtime/Engine/GUI/Feedback/GUIVibrateButton.h"
#include "Runtime/Engine/GUI/GUIBannerArea.h"
#include "Runtime/Engine/GUI/GUICanvas.h"
#include "Runtime/Engine/GUI/GUISafeArea.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUIProxy.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/Network/LoginManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Render/LineRenderer.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/SpriteRenderer.h"
#include "Vantor/Render/TextMesh.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasScaler.h"
#include "Vantor/UI/GraphicRaycaster.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/LayoutElement.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/ScrollRect.h"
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

    // The loading screen: a safe area holding the bar the loading layer fills.
    auto* screen = Vantor::SceneObject::Create<Vantor::RectTransform>("LogoCanvas");
    screen->SetActive(false);
    screen->AddComponent<Vantor::Canvas>();
    screen->AddComponent<GUILogoSafeArea>();
    auto* barObject = Vantor::SceneObject::Create<Vantor::RectTransform>("LoadingBar", screen->transform());
    barObject->GetComponent<Vantor::RectTransform>()->SetSizeDelta({600.0f, 40.0f});
    auto* fill = Vantor::SceneObject::Create<Vantor::RectTransform>("Fill", barObject->transform());
    auto* fillRect = fill->GetComponent<Vantor::RectTransform>();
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
        sound->SetActive(false);
        sound->AddComponent<Pelvane::Sound::SoundManager>()->audioMixer = TrainSounds::Mixer();
        sound->SetActive(true);
    }
    for (const auto& hook : Hooks()) hook(managers->transform());
    // The ad SDK's manager is the scene's ad facade, unless a front-end brought its own.
    if (managers->GetComponentInChildren<AdvertisementManager>(true) == nullptr) {
        Scenes::PrepareAds();
        Vantor::SceneObject::Create("OndrelManager", managers->transform())->AddComponent<OndrelManagerProject>();
    }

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
    // Sounds play at the listener, which follows the camera.
    auto* listener = Vantor::SceneObject::Create("Listener");
    auto* audioListener = listener->AddComponent<Vantor::AudioListener>();
    listener->AddComponent<CameraListener>()->audioListener = Vantor::Ref<Vantor::AudioListener>(audioListener);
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
    // The ground, a fresh copy of its template for every level.
    if (Vantor::SceneObject* ground = Vantor::Templates::Instantiate(EnvironmentTemplate::Path, board->transform())) {
        level->environment = Vantor::Ref<::Environment>(ground->GetComponent<::Environment>());
    }
}

// A child with one component, named after its part.
template <class T>
T* Piece(const std::string& name, Vantor::Transform* parent) {
    return Vantor::SceneObject::Create(name, parent)->AddComponent<T>();
}

// The lobby map: a picture laid on the ground and a path of twenty nodes winding up it, each
// with its three looks, its number, the path to its neighbours and a gift marker.
void BuildLobby(Vantor::Scene) {
    constexpr int nodes = 20;
    constexpr float step = 10.0f;
    auto* object = Vantor::SceneObject::Create("Map");
    auto* map = object->AddComponent<::Map>();
    object->AddComponent<BuilderEditor>();
    auto* tile = Piece<Vantor::SpriteRenderer>("Tile", object->transform());
    tile->SetSprite(std::make_shared<Vantor::Sprite>(Vantor::Sprite{"lobby_map", {1024.0f, 2560.0f}}));
    tile->SetSize({80.0f, step * nodes + 40.0f});
    tile->transform()->SetLocalRotation(Vantor::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    map->spriteTile = Vantor::Ref<Vantor::SpriteRenderer>(tile);
    auto* root = Vantor::SceneObject::Create("Nodes", object->transform());
    map->rootNodes = Vantor::Ref<Vantor::Transform>(root->transform());
    auto done = std::make_shared<Vantor::Material>("path_done", nullptr);
    auto next = std::make_shared<Vantor::Material>("path_next", nullptr);
    for (int i = 0; i < nodes; ++i) {
        auto* node = Piece<::MapNode>("Node", root->transform());
        const float x = (i % 4 == 1) ? 12.0f : (i % 4 == 3 ? -12.0f : 0.0f);
        node->transform()->SetLocalPosition({x, 0.0f, step * (i - (nodes - 1) * 0.5f)});
        Vantor::Transform* at = node->transform();
        for (auto [slot, name] : {std::pair{&node->stateNext, "StateNext"}, std::pair{&node->stateActive, "StateActive"},
                                  std::pair{&node->stateDone, "StateDone"}, std::pair{&node->gift, "Gift"}}) {
            auto* look = Vantor::SceneObject::Create(name, at);
            look->SetActive(false);
            *slot = Vantor::Ref<Vantor::Transform>(look->transform());
        }
        node->textMesh.emplace_back(Piece<Vantor::TextMesh>("Number", at));
        node->lineBackward = Vantor::Ref<Vantor::LineRenderer>(Piece<Vantor::LineRenderer>("LineBackward", at));
        node->lineForward = Vantor::Ref<Vantor::LineRenderer>(Piece<Vantor::LineRenderer>("LineForward", at));
        for (auto* line : {node->lineBackward.get(), node->lineForward.get()}) line->SetUseWorldSpace(false);
        node->lineDone = done;
        node->lineNext = next;
    }
    map->OnEditorBeforeSerialize();
}

Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
}

// A money widget of one currency with its text.
GUIMoney* Money(const std::string& name, Vantor::SceneObject* parent, const char* currency, GUIMoney::UpdateType update) {
    auto* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* money = object->AddComponent<GUIMoney>();
    money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    money->type = currency;
    money->updateType = update;
    return money;
}

constexpr std::pair<MoneyType, const char*> BankCurrencies[] = {
    {MoneyType::Coins, "Coins"}, {MoneyType::Tickets, "Tickets"}, {MoneyType::Cups, "Cups"},
    {MoneyType::Hints, "Hints"}, {MoneyType::Sirens, "Sirens"}};

// A popup of the interface, hidden until shown.
template <class T>
T* Popup(Vantor::SceneObject* root, const std::string& name) {
    auto* object = Rect(name, root);
    object->AddComponent<Vantor::CanvasGroup>();
    return object->AddComponent<T>();
}

// A button with its label, the text of a locale key: a label resolves its key when it starts.
GUIButton* Button(const std::string& name, Vantor::SceneObject* parent, const std::string& key) {
    auto* object = Rect(name, parent);
    auto* button = object->AddComponent<GUIButton>();
    auto* label = Rect("Text", object);
    label->AddComponent<Vantor::RichText>();
    label->AddComponent<GUIText>()->Locale(key);
    return button;
}

// Over the shop layer: a gift claimed or a bundle bought there is presented above it.
void OverTheShop(GUIPopup* popup) {
    auto* canvas = popup->sceneObject()->AddComponent<Vantor::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(30);
}

// The gift box and the reward cards, one card per bank currency.
void BuildGiftPopups(Vantor::SceneObject* root) {
    auto* box = Popup<::GUIPopupOpenGift>(root, "GUIPopupOpenGift");
    OverTheShop(box);
    box->skipButton = Vantor::Ref<GUIButton>(Button("SkipButton", box->sceneObject(), "button_skip"));
    auto* cards = Popup<::GUIPopupRewardMoney>(root, "GUIPopupRewardMoney");
    OverTheShop(cards);
    auto* grid = Rect("Grid", cards->sceneObject());
    cards->rootGrid = Vantor::Ref<Vantor::RectTransform>(grid->GetComponent<Vantor::RectTransform>());
    for (const auto& [type, name] : BankCurrencies) {
        auto* object = Rect(std::string("Card") + name, grid);
        auto* card = object->AddComponent<::GUIRewardMoneyCard>();
        card->type = type;
        auto* header = Rect("Header", object);
        header->AddComponent<Vantor::RichText>();
        card->textHeader = Vantor::Ref<GUIText>(header->AddComponent<GUIText>());
        card->textValue = Vantor::Ref<GUIMoney>(Money("Value", object, name, GUIMoney::UpdateType::Manual));
        auto* image = Rect("Image", object);
        image->AddComponent<Vantor::Image>();
        card->imageReward = Vantor::Ref<GUIImage>(image->AddComponent<GUIImage>());
        object->SetActive(false);
    }
    cards->nextButton = Vantor::Ref<GUIButton>(Button("NextButton", cards->sceneObject(), "button_next"));
    cards->OnEditorBeforeSerialize();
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
    // The hand that points at a car the player can send off.
    Rect("HandCar", tutorial->animations->sceneObject())->SetActive(false);
    auto* skip = Rect("SkipButton", tutorial->sceneObject());
    tutorial->skipButton = Vantor::Ref<GUIButton>(skip->AddComponent<GUIButton>());
    skip->SetActive(false);
    // The holders' names must not start with the avatar's: the sheet's path "Avatar" would find
    // the holder itself.
    tutorial->avatars = Part(tutorial, "PanelAvatars");
    Rect("Avatar", tutorial->avatars->sceneObject())->SetActive(false);
    tutorial->bubbles = Part(tutorial, "PanelBubbles");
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

// The game's overlay adds the two guide hands, hidden until a feature button points.
void BuildTutorialHands(GUITutorialLayer* tutorial) {
    tutorial->handRect = Part(tutorial, "Hand");
    tutorial->handFromTopRect = Part(tutorial, "HandFromTop");
}

template <class T>
Vantor::Ref<T> Control(Vantor::SceneObject* parent, const std::string& name) {
    return Vantor::Ref<T>(Rect(name, parent)->AddComponent<T>());
}

Vantor::Ref<GUIText> Text(Vantor::SceneObject* parent, const std::string& name) {
    auto* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    return Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
}

// The flow controller's alerts: a pool of floating texts, each rising for a while and gone.
Vantor::Ref<EffectHintSystem> BuildAlerts(Vantor::SceneObject* parent) {
    auto* object = Rect("MessageAlert", parent);
    auto* preset = Rect("Alert", object);
    auto* root = Rect("Root", preset);
    auto curve = std::make_shared<HintCurve>();
    curve->forwardTime = 2.0f;
    curve->backwardTime = 0.5f;
    curve->endPosition = Vantor::Vector3(0.0f, 120.0f, 0.0f);
    auto* animation = preset->AddComponent<TargetAnimation>();
    animation->curve = curve;
    auto* hint = preset->AddComponent<EffectHintText>();
    hint->hintCurve = Vantor::Ref<TargetAnimation>(animation);
    hint->hintText = Vantor::Ref<Vantor::RichText>(Rect("Text", root)->AddComponent<Vantor::RichText>());
    hint->hintRoot = Vantor::Ref<Vantor::Transform>(root->transform());
    // The flow controller's alerts: each live hint moves under the hint parent where it stands.
    auto* alerts = object->AddComponent<::AlertHintSystem>();
    alerts->preset = Vantor::Ref<EffectHintText>(hint);
    alerts->hints = Vantor::Ref<Vantor::Transform>(Rect("Hints", object)->transform());
    return Vantor::Ref<EffectHintSystem>(alerts);
}

// A fixed text, shown as written rather than looked up.
Vantor::Ref<GUIText> Label(Vantor::SceneObject* parent, const std::string& name, const std::string& label) {
    auto text = Text(parent, name);
    text->localeOnAwake = false;
    text->Text(label);
    return text;
}

// The settings popup: a labelled button per action, a face line per switch, the version and
// user lines. The face lines sit beside their buttons, so each reads as its own line.
void ShopFeatures(Vantor::SceneObject* parent, std::vector<Vantor::Ref<::GUIFeatureButton>>* list);

void BuildPopupSettings(Vantor::SceneObject* root) {
    auto* settings = View<::GUIPopupSettings>(root, "GUIPopupSettings");
    auto* at = settings->sceneObject();
    settings->buildVersion = Text(at, "BuildVersion");
    settings->playerId = Text(at, "PlayerId");
    const auto labelled = [at](const std::string& name, const std::string& label) {
        auto button = Control<GUIButton>(at, name);
        Label(button->sceneObject(), "Text", label);
        return button;
    };
    // A face or label: a fixed text whose rectangle the popup shows and hides.
    const auto face = [](Vantor::SceneObject* parent, const std::string& name, const std::string& label) {
        auto text = Label(parent, name, label);
        return Vantor::Ref<Vantor::RectTransform>(text->sceneObject()->GetComponent<Vantor::RectTransform>());
    };
    settings->soundsEnable = face(at, "SoundsEnable", "Sound on");
    settings->soundsDisable = face(at, "SoundsDisable", "Sound off");
    settings->musicEnable = face(at, "MusicEnable", "Music on");
    settings->musicDisable = face(at, "MusicDisable", "Music off");
    settings->tapticsEnable = face(at, "TapticsEnable", "Haptics on");
    settings->tapticsDisable = face(at, "TapticsDisable", "Haptics off");
    settings->soundButton = labelled("ButtonSound", "Sound");
    settings->musicButton = labelled("ButtonMusic", "Music");
    settings->tapticButton = labelled("ButtonTaptic", "Haptics");
    settings->languageButton = labelled("ButtonLanguage", "Language");
    settings->copyButton = Control<GUIButton>(at, "ButtonCopy");
    settings->copyButtonText = face(settings->copyButton->sceneObject(), "CopyText", "Copy");
    settings->copiedButtonText = face(settings->copyButton->sceneObject(), "CopiedText", "Copied");
    settings->emailButton = labelled("ButtonEmail", "Email");
    settings->rateButton = labelled("ButtonRate", "Rate");
    settings->restorePurchasesButton = labelled("ButtonRestore", "Restore");
    settings->buttonRestart = labelled("ButtonRestart", "Restart");
    settings->buttonLobby = labelled("ButtonLobby", "Lobby");
    // Its back button closes it, in the lobby as in a level.
    settings->backButton = Control<GUIButton>(at, "ButtonBack");
    settings->contentFeatures = Vantor::Ref<Vantor::RectTransform>(Rect("ContentFeatures", at)->GetComponent<Vantor::RectTransform>());
    // The lobby's feature shortcuts built so far; the lobby form shows those open and available.
    for (auto [type, name, label] : {std::tuple{FeatureType::PlayerProfile, "FeatureProfile", "Profile"},
                                     std::tuple{FeatureType::DailyReward, "FeatureDailyGift", "Daily gift"}}) {
        // The daily gift's shortcut opens its popup as the lobby's button does.
        auto feature = type == FeatureType::DailyReward
                           ? Vantor::Ref<::GUIFeatureButton>(Control<::GUIFeatureGiftsDailyButton>(settings->contentFeatures->sceneObject(), name).get())
                           : StandingScenes::ProfileButton(settings->contentFeatures->sceneObject(), name, false);
        feature->TypeFeature(type);
        feature->button = Control<GUIButton>(feature->sceneObject(), "Button" + std::string(name).substr(7));
        Label(feature->button->sceneObject(), "Text", label);
        settings->features.push_back(feature);
    }
    ShopFeatures(settings->contentFeatures->sceneObject(), &settings->features);
}

// The rate-us popup: five stars, each a labelled button with its lit icon, and the back button.
void BuildPopupRateUs(Vantor::SceneObject* root) {
    auto* popup = View<::GUIPopupRateUs>(root, "GUIPopupRateUs");
    auto* at = popup->sceneObject();
    Vantor::Ref<::GUIRateStar>* stars[] = {&popup->popupRate1, &popup->popupRate2, &popup->popupRate3,
                                          &popup->popupRate4, &popup->popupRate5};
    for (int i = 0; i < 5; ++i) {
        const std::string number = std::to_string(i + 1);
        auto* object = Rect("Star" + number, at);
        auto* star = object->AddComponent<::GUIRateStar>();
        star->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        Label(object, "Text", "Star " + number);
        auto* icon = Rect("Icon", object);
        icon->SetActive(false);
        star->icon = Vantor::Ref<Vantor::RectTransform>(icon->GetComponent<Vantor::RectTransform>());
        *stars[i] = Vantor::Ref<::GUIRateStar>(star);
    }
    // Labelled, so the closing press reads as the player sees it: `press Back`.
    popup->backButton = Control<GUIButton>(at, "ButtonBack");
    Label(popup->backButton->sceneObject(), "Text", "Back");
}

// The feature introduction popup: name, description, the illustration's root and the one button.
void BuildPopupInfoMeet(Vantor::SceneObject* root) {
    auto* popup = View<GUIPopupInfoMeet>(root, "GUIPopupInfoMeet");
    auto* object = popup->sceneObject();
    popup->textName = Text(object, "TextName");
    popup->textDescription = Text(object, "TextDescription");
    popup->infoTemplateRoot = Vantor::Ref<Vantor::Transform>(Rect("InfoTemplateRoot", object)->transform());
    popup->nextButton = Control<GUIButton>(object, "NextButton");
}

// A text the code writes: it starts empty rather than resolving a key.
Vantor::Ref<GUIText> Written(Vantor::SceneObject* parent, const std::string& name) {
    auto text = Text(parent, name);
    text->localeOnAwake = false;
    return text;
}

// A rewarded-ad button on its own button: the video look with its ready and not-ready icons,
// and the tickets look with its price.
template <class T>
Vantor::Ref<T> AdButton(Vantor::SceneObject* parent, const std::string& name) {
    Vantor::SceneObject* object = Rect(name, parent);
    auto* ad = object->AddComponent<T>();
    ad->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
    auto part = [](const std::string& part, Vantor::SceneObject* under) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(part, under)->GetComponent<Vantor::RectTransform>());
    };
    ad->rootVideo = part("RootVideo", object);
    ad->rootAvailableVideo = part("VideoReady", ad->rootVideo->sceneObject());
    ad->rootUnavailableVideo = part("VideoNotReady", ad->rootVideo->sceneObject());
    ad->rootTickets = part("RootTickets", object);
    ad->ticketsText = Written(ad->rootTickets->sceneObject(), "TicketsText");
    return Vantor::Ref<T>(ad);
}

// A currency bar's shop button: its icon and its button, hidden until the tutorial is passed.
template <class T>
Vantor::Ref<T> RedirectButton(Vantor::SceneObject* parent, const std::string& name, const std::string& button) {
    Vantor::SceneObject* object = Rect(name, parent);
    auto* redirect = object->AddComponent<T>();
    redirect->icon = Vantor::Ref<Vantor::RectTransform>(Rect("Icon", object)->GetComponent<Vantor::RectTransform>());
    redirect->button = Vantor::Ref<GUIButton>(Rect(button, object)->AddComponent<GUIButton>());
    return Vantor::Ref<T>(redirect);
}


// The shop's bundle items, one per bundle type the store sells.
constexpr BundleType ShopBundles[] = {BundleType::NoAds,   BundleType::Starter,          BundleType::StarterDiscounted,
                                      BundleType::Luxury,  BundleType::LuxuryDiscounted, BundleType::Premium,
                                      BundleType::PremiumDiscounted};
constexpr int ShopPacks = 6;  // coin and ticket items each

Vantor::Ref<Vantor::RectTransform> RectRef(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
}

// A shop offer item: a counter per bank currency for its contents, its price and its Buy
// button; a bundle item adds the price before the discount and the boost time with its icons.
template <class T>
T* ShopItem(Vantor::SceneObject* parent, const std::string& name) {
    Vantor::SceneObject* object = Rect(name, parent);
    T* item = object->AddComponent<T>();
    for (const auto& [type, currency] : BankCurrencies)
        item->textMoney.emplace_back(Money(currency, object, currency, GUIMoney::UpdateType::Manual));
    item->textCost = Written(object, "TextCost");
    item->rootAvailableStore = RectRef("Available", object);
    item->rootUnavailableStore = RectRef("Unavailable", object);
    item->buttonBuy = Vantor::Ref<GUIButton>(Rect("Buy", object)->AddComponent<GUIButton>());
    if constexpr (std::is_base_of_v<::GUIShopOfferBundle, T>) {
        item->priceBeforeDiscount = Written(object, "PriceBeforeDiscount");
        item->textBoostTime = Written(object, "TextBoostTime");
        item->carBoostIcon = Vantor::Ref<Vantor::SceneObject>(Rect("CarBoostIcon", object));
        item->noAdsTimeIcon = Vantor::Ref<Vantor::SceneObject>(Rect("NoAdsTimeIcon", object));
    }
    return item;
}

::GUIUniversalOfferBundle* ShopBundle(Vantor::SceneObject* parent, BundleType type) {
    auto* bundle = ShopItem<::GUIUniversalOfferBundle>(parent, EnumUtils::Name(type));
    bundle->bundleType = type;
    return bundle;
}

// Play's gift and conversion items of a shop page, one per shipped gift and conversion.
void ShopExtras(Vantor::SceneObject* page) {
    auto* extras = Rect("Extras", page)->AddComponent<PlayShopItems>();
    auto* gift = Rect("GiftCoins", extras->sceneObject())->AddComponent<::GUIShopGiftItem>();
    gift->identifier = "gift_coins";
    gift->buttonAd = Vantor::Ref<GUIButton>(Rect("Claim", gift->sceneObject())->AddComponent<GUIButton>());
    gift->rectTimer = RectRef("Timer", gift->sceneObject());
    gift->textTimer = Written(gift->rectTimer->sceneObject(), "TextTimer");
    gift->rectReach = RectRef("Ready", gift->sceneObject());
    gift->rootAvailableVideo = RectRef("VideoReady", gift->rectReach->sceneObject());
    gift->rootUnavailableVideo = RectRef("VideoNotReady", gift->rectReach->sceneObject());
    extras->gifts.emplace_back(gift);
    for (const char* id : {"tickets_to_coins", "coins_to_hints", "coins_to_sirens"}) {
        auto* conversion = Rect(id, extras->sceneObject())->AddComponent<::GUIShopConversionItem>();
        conversion->identifier = id;
        for (const auto& [type, currency] : BankCurrencies)
            conversion->textMoney.emplace_back(Money(currency, conversion->sceneObject(), currency, GUIMoney::UpdateType::Manual));
        conversion->textCost = Written(conversion->sceneObject(), "TextCost");
        conversion->buttonBuy = Vantor::Ref<GUIButton>(Rect("Convert", conversion->sceneObject())->AddComponent<GUIButton>());
        extras->conversions.emplace_back(conversion);
    }
}

// The shop tab: a snap list of the coin section, the ticket section and a row per bundle.
void BuildShopScreen(Vantor::SceneObject* lobby) {
    auto* shop = View<::GUIScreenShop>(lobby, "GUIScreenShop");
    Vantor::SceneObject* list = Rect("Scroll", shop->sceneObject());
    list->SetActive(false);  // the list takes its entries at awake
    static_cast<Vantor::RectTransform*>(list->transform())->SetSizeDelta({1000.0f, 1200.0f});
    auto* viewport = Rect("Viewport", list);
    static_cast<Vantor::RectTransform*>(viewport->transform())->SetSizeDelta({1000.0f, 1200.0f});
    auto* content = Rect("Content", viewport);
    auto* view = list->AddComponent<Vantor::ScrollRect>();
    view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
    view->content = static_cast<Vantor::RectTransform*>(content->transform());
    list->AddComponent<::GUISnapScroll>();
    float top = 0.0f;
    auto row = [content, &top](const std::string& name, float height) {
        Vantor::SceneObject* at = Rect(name, content);
        static_cast<Vantor::RectTransform*>(at->transform())->SetSizeDelta({1000.0f, height});
        at->transform()->SetLocalPosition({0.0f, -top, 0.0f});
        at->AddComponent<Vantor::CanvasGroup>();
        top += height;
        return at;
    };
    for (auto [type, packs] : {std::pair{MoneyType::Coins, &shop->guiOfferCoins}, std::pair{MoneyType::Tickets, &shop->guiOfferTickets}}) {
        const std::string name = EnumUtils::Name(type);
        Vantor::SceneObject* section = row("Section" + name, 600.0f);
        section->AddComponent<::GUIScrollOfferItem>()->shopType = type;
        for (int i = 1; i <= ShopPacks; ++i) packs->emplace_back(ShopItem<::GUIShopOfferItem>(section, name + std::to_string(i)));
    }
    for (BundleType type : ShopBundles) {
        Vantor::SceneObject* at = row("Row" + EnumUtils::Name(type), 300.0f);
        auto* bundle = ShopBundle(at, type);
        at->AddComponent<::GUIScrollBundleItem>()->offerBundle = Vantor::Ref<::GUIUniversalOfferBundle>(bundle);
        shop->guiOfferBundles.emplace_back(bundle);
    }
    static_cast<Vantor::RectTransform*>(content->transform())->SetSizeDelta({1000.0f, top});
    ShopExtras(shop->sceneObject());
    list->SetActive(true);
}

// The shop over the current screen: the bank's balances, the same items and the close button.
void BuildShopLayer(Vantor::SceneObject* root) {
    auto* layer = Layer<::GUIShopLayer>(root, "GUIShopLayer", GUILayer::Behaviour::Hide);
    // Over the popups too: a revive short of coins opens it over the defeat popup.
    auto* canvas = layer->GetComponent<Vantor::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(20);
    layer->touchBlock = TouchBlock(layer);
    Vantor::SceneObject* at = layer->sceneObject();
    auto* balances = Rect("Balances", at);
    for (const auto& [type, currency] : BankCurrencies)
        layer->balanceGuiItems.emplace_back(Money(currency, balances, currency, GUIMoney::UpdateType::Manual));
    auto* items = Rect("Items", at);
    for (int i = 1; i <= ShopPacks; ++i) layer->guiOfferCoins.emplace_back(ShopItem<::GUIShopOfferItem>(items, "Coins" + std::to_string(i)));
    for (int i = 1; i <= ShopPacks; ++i)
        layer->guiOfferTickets.emplace_back(ShopItem<::GUIShopOfferItem>(items, "Tickets" + std::to_string(i)));
    for (BundleType type : ShopBundles) layer->guiOfferBundles.emplace_back(ShopBundle(items, type));
    ShopExtras(at);
    layer->buttonClose = Control<GUIButton>(at, "ButtonClose");
}

// A bundle popup: its one bundle item and its back button.
template <class T>
T* BundlePopup(Vantor::SceneObject* root, const std::string& name, BundleType type) {
    T* popup = View<T>(root, name);
    popup->offerItem = Vantor::Ref<::GUIShopOfferBundle>(ShopBundle(popup->sceneObject(), type));
    popup->backButton = Control<GUIButton>(popup->sceneObject(), "ButtonBack");
    return popup;
}

// The lobby's offer and boost proposal buttons, each with its button and label.
void ShopFeatures(Vantor::SceneObject* parent, std::vector<Vantor::Ref<::GUIFeatureButton>>* list) {
    auto add = [parent, list]<class T>(const std::string& name, FeatureType type, const std::string& label) {
        auto feature = Control<T>(parent, name);
        feature->TypeFeature(type);
        feature->button = Control<GUIButton>(feature->sceneObject(), "Button" + name.substr(7));
        Label(feature->button->sceneObject(), "Text", label);
        if (list != nullptr) list->push_back(Vantor::Ref<::GUIFeatureButton>(feature.get()));
        return feature;
    };
    auto noAds = add.template operator()<::GUIFeatureOfferNoAdsButton>("FeatureOfferNoAds", FeatureType::OfferNoAds, "No ads");
    noAds->timerContainer = Vantor::Ref<Vantor::SceneObject>(Rect("Timer", noAds->sceneObject()));
    noAds->timerText = Written(noAds->timerContainer.get(), "TextTimer");
    auto starter = add.template operator()<::GUIFeatureOfferStarterButton>("FeatureOfferStarter", FeatureType::OfferStarter, "Starter");
    starter->saleBadge = Vantor::Ref<Vantor::SceneObject>(Rect("SaleBadge", starter->sceneObject()));
    add.template operator()<::GUIFeatureOfferLuxuryButton>("FeatureOfferLuxury", FeatureType::OfferLuxury, "Luxury");
    add.template operator()<::GUIFeatureOfferPremiumButton>("FeatureOfferPremium", FeatureType::OfferPremium, "Premium");
    for (auto [name, type, id, label] : {std::tuple{"FeatureBoostSpeed", FeatureType::BoosterSpeed, "boost_speed", "Speed boost"},
                                         std::tuple{"FeatureBoostSeason", FeatureType::SeasonEvent, "boost_season_reward", "Season boost"}}) {
        auto proposal = add.template operator()<::GUIFeatureProposalButton>(name, type, label);
        proposal->identifier = id;
        proposal->bubbleTimeHide = 1.8f;
        proposal->availableContent = RectRef("Available", proposal->sceneObject());
        proposal->unavailableContent = RectRef("Running", proposal->sceneObject());
        proposal->textTimer = Written(proposal->unavailableContent->sceneObject(), "TextTimer");
        // The hint's text lies under its show animation, which the bubble hides with itself.
        auto* bubble = Rect("HintBubble", proposal->sceneObject())->AddComponent<::GUIBubble>();
        auto* shown = Rect("Animated", bubble->sceneObject());
        bubble->animation = Vantor::Ref<AbstractAnimation>(shown->AddComponent<ScheduleAnimation>());
        Label(shown, "Text", "The boost is running");
        shown->SetActive(false);
        proposal->bubbleHint = Vantor::Ref<::GUIBubble>(bubble);
    }
}

// Money flying from its own place to `finish` (or to a point its player gives).
template <class System>
System* BuildFlight(Vantor::SceneObject* parent, const std::string& name, Vantor::Transform* finish) {
    auto* object = Rect(name, parent);
    auto* coin = Rect("Coin", object);
    auto curve = std::make_shared<EffectTransformsParticleCurve>();
    curve->lifeTime = 0.5f;
    for (auto* shift : {&curve->shiftPathX, &curve->shiftPathY, &curve->shiftPathZ})
        *shift = Vantor::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    auto* particle = coin->AddComponent<EffectTransformsParticle>();
    particle->curve = curve;
    coin->SetActive(false);
    // Composed asleep: the system makes its particle pool from its template when it wakes.
    const bool awake = object->activeSelf();
    object->SetActive(false);
    auto* flight = object->AddComponent<System>();
    flight->template_ = Vantor::Ref<EffectTransformsParticle>(particle);
    flight->root = Vantor::Ref<Vantor::Transform>(object->transform());
    flight->transformBegin = Vantor::Ref<Vantor::Transform>(object->transform());
    flight->transformFinish = Vantor::Ref<Vantor::Transform>(finish);
    object->SetActive(awake);
    return flight;
}

// The coins flying from a lucky box's popup to the level's coin counter.
Vantor::Ref<EffectTransformsSystem> BuildCoinsFlight(Vantor::SceneObject* parent, Vantor::Transform* finish) {
    return Vantor::Ref<EffectTransformsSystem>(BuildFlight<EffectTransformsSystem>(parent, "CoinsFlight", finish));
}

// The lucky-box popup: the base reward and its button, the ad button with its factor labels in
// its video and ticket looks, and the cursor swinging over the x2, x3, x5 and x10 areas.
void BuildLuckyBox(Vantor::SceneObject* root) {
    auto* lucky = View<::GUIPopupLuckyBox>(root, "GUIPopupLuckyBox");
    Vantor::SceneObject* object = lucky->sceneObject();
    lucky->nextButton = Control<GUIButton>(object, "NextButton");
    auto* multiply = AdButton<::GUIButtonAd>(object, "MultiplyButton").get();
    lucky->multiplyButton = Vantor::Ref<::GUIButtonAd>(multiply);
    lucky->multiplyVideoButtonFactorText = Written(multiply->rootVideo->sceneObject(), "FactorText");
    lucky->multiplyTicketButtonFactorText = Written(multiply->rootTickets->sceneObject(), "FactorText");
    lucky->multiplyButtonRewardText.push_back(Written(multiply->sceneObject(), "RewardText"));
    lucky->rewardText = Written(object, "RewardText");
    lucky->coinsEffectFrom = Vantor::Ref<Vantor::Transform>(Rect("CoinsEffectFrom", object)->transform());
    auto* widget = Control<::GUIMultiplierWidget>(object, "MultiplierWidget").get();
    constexpr float width = 100.0f;
    constexpr GUIMultiplier factors[] = {GUIMultiplier::X2, GUIMultiplier::X3, GUIMultiplier::X5, GUIMultiplier::X10};
    for (std::size_t i = 0; i < std::size(factors); ++i) {
        auto* area = Rect("Area", widget->sceneObject());
        auto* rect = area->GetComponent<Vantor::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({width, width});
        rect->SetLocalPosition({width * (static_cast<float>(i) - 1.5f), 0.0f, 0.0f});
        auto* icon = Rect("Icon", area)->AddComponent<::GUIMultiplierFactorIcon>();
        icon->icon = Vantor::Ref<Vantor::Image>(icon->sceneObject()->AddComponent<Vantor::Image>());
        for (GUIMultiplier factor : factors) {
            const std::string name = "multiplier_x" + std::to_string(static_cast<int>(GUIMultiplierExtensions::AsMathFactor(factor)));
            icon->multiplierSpritePairs.push_back({factor, std::make_shared<Vantor::Sprite>(Vantor::Sprite{name, {64.0f, 64.0f}})});
        }
        icon->text = Written(icon->sceneObject(), "Text");
        auto* made = area->AddComponent<::GUIMultiplyFactorArea>();
        made->multiplier = factors[i];
        made->icon = Vantor::Ref<::GUIMultiplierFactorIcon>(icon);
        widget->multiplyAreas.emplace_back(made);
    }
    // The cursor sweeps the four areas, end to end, once every loopDuration.
    auto* pointer = Rect("Cursor", widget->sceneObject());
    auto* cursor = pointer->AddComponent<::GUIMultiplierCursor>();
    auto* clip = pointer->AddComponent<Vantor::Animation>();
    clip->clip = std::make_shared<Vantor::AnimationClip>();
    clip->clip->name = "lucky_box_cursor";
    clip->clip->length = 1.0f;
    const float end = width * 2.0f;
    clip->clip->positionKeys = {{0.0f, {-end, 0.0f, 0.0f}}, {1.0f, {end - 1.0f, 0.0f, 0.0f}}};
    cursor->animation = Vantor::Ref<Vantor::Animation>(clip);
    cursor->loopDuration = 1.5f;
    cursor->indexPoint = Vantor::Ref<Vantor::RectTransform>(Rect("IndexPoint", pointer)->GetComponent<Vantor::RectTransform>());
    widget->cursor = Vantor::Ref<::GUIMultiplierCursor>(cursor);
    lucky->multiplierWidget = Vantor::Ref<::GUIMultiplierWidget>(widget);
}

// The most hearts and stage cells a level shows.
constexpr int MaxMarks = 5;

// The game screen over the board with the controls a headless run presses, the settings popup's
// in-level buttons, and the defeat and lucky-box popups.
void BuildGameViews(Vantor::SceneObject* root) {
    auto* game = View<GUIScreenGame>(root, "GUIScreenGame");
    auto* object = game->sceneObject();
    auto part = [object](const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, object)->GetComponent<Vantor::RectTransform>());
    };
    game->touchField = Control<GUITouchField>(object, "TouchField");
    game->cameraField = Control<GUIProxy>(object, "CameraField");
    game->textLevel = Text(object, "TextLevel");
    game->textMoves = Text(object, "TextMoves");
    auto* money = Rect("TextMoney", object);
    money->AddComponent<Vantor::RichText>();
    auto* counter = money->AddComponent<::GUIMoney>();
    counter->text = Vantor::Ref<GUIText>(money->AddComponent<GUIText>());
    counter->type = EnumUtils::Name(MoneyType::Coins);
    game->textMoney = Vantor::Ref<::GUIMoney>(counter);
    // A level counted in lives shows one heart per life; a staged level one cell per stage.
    auto* lives = Control<::GUILivesValue>(object, "TextLives").get();
    for (int i = 0; i < MaxMarks; ++i) {
        auto* heart = Control<::GUILivesValueText>(lives->sceneObject(), "Heart").get();
        heart->textHeart = Text(heart->sceneObject(), "Heart");
        heart->textHeart->localeOnAwake = false;  // the heart's sprite, written when the level shows
    }
    lives->OnEditorBeforeSerialize();
    game->textLives = Vantor::Ref<::GUILivesValue>(lives);
    auto* indicator = Control<::GUIStageLevelIndicator>(object, "StageIndicator").get();
    indicator->root = Vantor::Ref<Vantor::RectTransform>(Rect("Cells", indicator->sceneObject())->GetComponent<Vantor::RectTransform>());
    for (int i = 0; i < MaxMarks; ++i) {
        auto* cell = Control<::GUIStageLevelIndicatorCell>(indicator->root->sceneObject(), "Stage").get();
        for (auto [image, name] : {std::pair{&cell->completeImage, "Complete"}, std::pair{&cell->currentImage, "Current"},
                                   std::pair{&cell->incompleteImage, "Incomplete"}}) {
            auto* look = Rect(name, cell->sceneObject());
            look->AddComponent<Vantor::Image>();
            look->SetActive(false);
            *image = Vantor::Ref<Vantor::SceneObject>(look);
        }
    }
    indicator->OnEditorBeforeSerialize();
    indicator->root->sceneObject()->SetActive(false);
    game->stageLevelIndicator = Vantor::Ref<::GUIStageLevelIndicator>(indicator);
    // The dimming behind the board while the siren runs.
    auto* siren = Rect("BonusSirenBackground", object);
    auto* dim = siren->AddComponent<Vantor::Image>();
    auto* background = siren->AddComponent<GUI::BonusSirenBackground>();
    background->background = Vantor::Ref<Vantor::Image>(dim);
    game->bonusSirenBackground = Vantor::Ref<GUI::BonusSirenBackground>(background);
    game->buttonSettings = Control<GUIButton>(object, "ButtonSettings");
    game->contentHint = part("ContentHint");
    game->contentBanner = part("ContentBanner");
    game->rootBannerButton = part("RootBannerButton");
    game->buttonBannerClose = Control<GUIButton>(game->rootBannerButton->sceneObject(), "ButtonBannerClose");
    game->contentWarning = part("ContentWarning");
    game->rootHintButton = part("RootHintButton");
    game->buttonBonusHint = Control<GUIButton>(game->rootHintButton->sceneObject(), "ButtonBonusHint");
    game->rootSirenButton = part("RootSirenButton");
    game->buttonBonusSiren = Control<GUIButton>(game->rootSirenButton->sceneObject(), "ButtonBonusSiren");
    game->rootHintInfo = part("RootHintInfo");
    game->buttonHintClose = Control<GUIButton>(game->rootHintInfo->sceneObject(), "ButtonHintClose");
    game->rootSirenInfo = part("RootSirenInfo");
    game->buttonSirenClose = Control<GUIButton>(game->rootSirenInfo->sceneObject(), "ButtonSirenClose");
    game->blockerBonuses = Control<GUICollider>(object, "BlockerBonuses");
    game->textBonusSiren = part("TextBonusSiren");
    game->luckyBoxCoinsEffect = Control<::LuckyBoxCoinsEffect>(object, "LuckyBoxCoinsEffect");
    game->luckyBoxCoinsEffect->coinsEffectSystem = BuildCoinsFlight(game->luckyBoxCoinsEffect->sceneObject(), money->transform());

    BuildPopupSettings(root);
    // Each defeat popup with its buy, ad and retry buttons.
    auto defeat = [root]<class T>(const std::string& name) {
        T* popup = View<T>(root, name);
        auto* at = popup->sceneObject();
        popup->textCostBuy = Text(at, "TextCostBuy");
        popup->contentButtonBuy = Vantor::Ref<Vantor::RectTransform>(Rect("ContentButtonBuy", at)->template GetComponent<Vantor::RectTransform>());
        popup->buttonBuy = Control<GUIButton>(popup->contentButtonBuy->sceneObject(), "ButtonBuy");
        popup->buttonAds = AdButton<::GUIButtonAdRevive>(at, "ButtonAds");
        popup->buttonRetry = Control<GUIButton>(at, "ButtonRetry");
        // The coins bar's top-up over the level: the shop layer opens over the popup.
        popup->hudTopupButtons = Vantor::Ref<Vantor::RectTransform>(Rect("HudTopupButtons", at)->template GetComponent<Vantor::RectTransform>());
        RedirectButton<::GUIButtonRedirectShopLayer>(popup->hudTopupButtons->sceneObject(), "RedirectShopLayer", "TopupCoins");
        popup->hudTopupButtons->sceneObject()->SetActive(false);
        popup->textButtonRetry = Text(popup->buttonRetry->sceneObject(), "Text");
        // What each revive gives, where the popups that describe it write it.
        auto* buy = popup->contentButtonBuy->sceneObject();
        Vantor::Ref<GUIText>* description = nullptr;
        if constexpr (std::is_same_v<T, ::GUIPopupDefeatMoves>) description = &popup->textMovesBuy;
        if constexpr (std::is_same_v<T, ::GUIPopupDefeatLives>) description = &popup->descriptionBuyText;
        if constexpr (std::is_same_v<T, ::GUIPopupDefeatFireTruck>) description = &popup->textBuy;
        if (description != nullptr) {
            *description = Text(buy, "TextBuyDescription");
            popup->buttonAds->descriptionVideo = Written(popup->buttonAds->rootVideo->sceneObject(), "TextDescription");
            popup->buttonAds->descriptionTickets = Written(popup->buttonAds->rootTickets->sceneObject(), "TextDescription");
        }
    };
    defeat.operator()<::GUIPopupDefeatMoves>("GUIPopupDefeatMoves");
    defeat.operator()<::GUIPopupDefeatLives>("GUIPopupDefeatLives");
    defeat.operator()<::GUIPopupDefeatPedestrian>("GUIPopupDefeatPedestrian");
    defeat.operator()<::GUIPopupDefeatGasTruck>("GUIPopupDefeatGasTruck");
    defeat.operator()<::GUIPopupDefeatAmbulance>("GUIPopupDefeatAmbulance");
    defeat.operator()<::GUIPopupDefeatFireTruck>("GUIPopupDefeatFireTruck");
    BuildLuckyBox(root);
}

// A victory popup's reward part: bank counters, the reward counter, and the next, multiply and
// skip buttons (each with its text) so a headless run can press them.
template <class T>
T* BuildVictoryReward(Vantor::SceneObject* root, const std::string& name) {
    T* popup = View<T>(root, name);
    Vantor::SceneObject* object = popup->sceneObject();
    auto text = [](Vantor::SceneObject* parent) { return Text(parent, "Text"); };
    auto money = [&](Vantor::SceneObject* parent, const std::string& name, MoneyType type) {
        auto* counter = Rect(name, parent)->AddComponent<GUIMoney>();
        counter->type = EnumUtils::Name(type);
        counter->text = text(counter->sceneObject());
        return Vantor::Ref<GUIMoney>(counter);
    };
    auto part = [&](const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
    };
    auto button = [&](const std::string& name, Vantor::SceneObject* parent, const std::string& key) {
        auto* at = Rect(name, parent)->AddComponent<GUIButton>();
        text(at->sceneObject())->Locale(key);
        return Vantor::Ref<GUIButton>(at);
    };
    popup->guiBankCoins = money(object, "BankCoins", MoneyType::Coins);
    popup->guiBankTickets = money(object, "BankTickets", MoneyType::Tickets);
    auto* reward = Rect("RewardValue", object)->AddComponent<::GUIRewardValue>();
    reward->rootValues = part("Values", reward->sceneObject());
    reward->rootEffects = part("Effects", reward->sceneObject());
    money(reward->rootValues->sceneObject(), "Coins", MoneyType::Coins);
    money(reward->rootValues->sceneObject(), "Tickets", MoneyType::Tickets);
    reward->OnEditorBeforeSerialize();
    popup->guiRewardValue = Vantor::Ref<::GUIRewardValue>(reward);
    popup->rootButtonNext = part("RootButtonNext", object);
    popup->buttonNext = button("ButtonNext", popup->rootButtonNext->sceneObject(), "button_next");
    popup->rootButtonReward = part("RootButtonReward", object);
    popup->buttonAds = button("ButtonAds", popup->rootButtonReward->sceneObject(), "button_victory_ads");
    popup->buttonSkip = button("ButtonSkip", popup->rootButtonReward->sceneObject(), "button_skip");
    return popup;
}

// The victory board popup: the reward part, the league parts and the character.
void BuildElementRace(Vantor::SceneObject* parent, int32_t rows, bool victoryProgress);

void BuildVictoryBoard(Vantor::SceneObject* root) {
    auto* popup = BuildVictoryReward<::GUIPopupVictoryBoardNew>(root, "GUIPopupVictoryBoardNew");
    auto* object = popup->sceneObject();
    auto part = [&](const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
    };
    popup->contentLeaderboard = part("ContentLeaderboard", object);
    popup->leaderboardHeader = Vantor::Ref<::GUILeaderboardLeagueHeader>(
        Rect("Header", popup->contentLeaderboard->sceneObject())->AddComponent<::GUILeaderboardLeagueHeader>());
    StandingScenes::VictoryStandings(*popup);
    // The cups of a win: counted on the reward and flown into the player's row.
    ::GUIRewardValue* reward = popup->guiRewardValue.get();
    auto* cups = Rect("Cups", reward->rootValues->sceneObject())->AddComponent<GUIMoney>();
    cups->type = EnumUtils::Name(MoneyType::Cups);
    cups->text = Text(cups->sceneObject(), "Text");
    BuildFlight<::MoneyEffectTransformsSystem>(reward->rootEffects->sceneObject(), "CupsFlight", nullptr)->type = MoneyType::Cups;
    reward->OnEditorBeforeSerialize();
    popup->contentLeaderboard->sceneObject()->SetActive(false);
    popup->contentCharacter = part("ContentCharacter", object);
    popup->featureProfileButton = part("FeatureProfileButton", object);
    BuildElementRace(object, 3, true);
}

// The mechanic preview: the reward part under its reward area, the progress bar over the
// mechanic's icon with its percent, the two texts and the unlock effects.
void BuildMechanicPreview(Vantor::SceneObject* root) {
    auto* popup = BuildVictoryReward<::GUIPopupVictoryMechanicPreview>(root, "GUIPopupVictoryMechanicPreview");
    auto* object = popup->sceneObject();
    auto part = [&](const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, object)->GetComponent<Vantor::RectTransform>());
    };
    popup->rewardRoot = part("RewardRoot");
    popup->nextButtonRoot = popup->rootButtonNext;
    popup->adsButtonRoot = popup->rootButtonReward;
    popup->progressBarRect = part("ProgressBar");
    for (auto [image, name] : {std::pair{&popup->progressBarBackground, "Background"}, std::pair{&popup->progressBarFill, "Fill"}})
        *image = Vantor::Ref<Vantor::Image>(Rect(name, popup->progressBarRect->sceneObject())->AddComponent<Vantor::Image>());
    popup->progressText = Vantor::Ref<Vantor::RichText>(Rect("ProgressText", object)->AddComponent<Vantor::RichText>());
    popup->nextFeatureText = Vantor::Ref<Vantor::RectTransform>(Text(object, "NextFeatureText")->sceneObject()->GetComponent<Vantor::RectTransform>());
    popup->unlockedFeatureText = Vantor::Ref<Vantor::RectTransform>(Text(object, "UnlockedFeatureText")->sceneObject()->GetComponent<Vantor::RectTransform>());
    popup->raysEffect = part("RaysEffect");
    popup->sparklesEffect = part("SparklesEffect");
}

// The layer over the lobby and the level with the bank's money widgets. It opens with neither:
// the widgets follow the bank all the same.
void BuildBankLayer(Vantor::SceneObject* root) {
    auto* bank = Layer<::GUIBankLayer>(root, "GUIBankLayer", GUILayer::Behaviour::None);
    auto& money = bank->moneyBank;
    Vantor::Ref<GUIMoney>* slots[] = {&money.moneyCoins, &money.moneyTickets, &money.moneyCups, &money.moneyHints, &money.moneySirens};
    for (std::size_t i = 0; i < std::size(BankCurrencies); ++i) {
        const char* name = BankCurrencies[i].second;
        *slots[i] = Vantor::Ref<GUIMoney>(Money(std::string("Money") + name, bank->sceneObject(), name, GUIMoney::UpdateType::BankUpdate));
    }
}

// The map screen's strip of level nodes for the newer background: eight nodes, each with its
// three looks, its number and the two gift markers with their money bubbles.
// A money bubble and its handler: a money widget per currency but cups.
Vantor::Ref<::GUIBubbleHandler> MoneyBubble(const std::string& name, Vantor::SceneObject* parent) {
    auto* handler = Rect(name, parent)->AddComponent<::GUIBubbleHandler>();
    auto* money = Rect("Bubble", handler->sceneObject())->AddComponent<::GUIBubbleMoney>();
    for (const auto& [type, currency] : BankCurrencies)
        if (type != MoneyType::Cups) Money(currency, money->sceneObject(), currency, GUIMoney::UpdateType::Manual);
    money->OnEditorBeforeSerialize();
    handler->preset = Vantor::Ref<::GUIBubble>(money);
    return Vantor::Ref<::GUIBubbleHandler>(handler);
}

// A rectangle the code shows and hides, hidden until then.
Vantor::Ref<Vantor::RectTransform> Hidden(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Rect(name, parent);
    object->SetActive(false);
    return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
}

// The red dot of a badge id under `at`: its dot shows while the id is lit.
void Badge(Vantor::SceneObject* at, const char* id) {
    auto* badge = at->AddComponent<::GUINotification>();
    badge->identity = id;
    badge->content = Hidden("Dot", at);
}

// A badge on each lobby entry its id belongs to; a tab's badge sits in the tab's own badge root,
// which the tab hides while it is locked or selected.
void PlaceBadges(Vantor::SceneObject* lobby) {
    using N = ::NotificationsManager;
    const auto place = [lobby]<typename Entry>(const char* id) {
        for (Entry* entry : lobby->GetComponentsInChildren<Entry>(true)) Badge(Rect("Badge", entry->sceneObject()), id);
    };
    place.operator()<::GUIFeatureGiftsDailyButton>(N::GiftDaily);
    place.operator()<::GUIFeatureWheelButton>(N::Wheel);
    place.operator()<::GUIFeatureTasksButton>(N::Tasks);
    place.operator()<::GUIFeatureMonthlyButton>(N::Monthly);
    place.operator()<::GUIFeatureRaceButton>(N::Race);
    place.operator()<::GUIFeatureSeasonButton>(N::SeasonEvent);
    place.operator()<::GUIFeatureProfileButton>(N::Avatar);
    for (::GUITab* tab : lobby->GetComponentsInChildren<::GUITab>(true)) {
        const char* id = tab->type == ::GUITab::TabType::Shop          ? N::GiftStore
                         : tab->type == ::GUITab::TabType::HardMode    ? N::Hardmode
                         : tab->type == ::GUITab::TabType::Leaderboard ? N::Leaderboard
                         : tab->type == ::GUITab::TabType::Garage      ? N::Garage
                                                                       : nullptr;
        if (id != nullptr && tab->rootBadge) Badge(tab->rootBadge->sceneObject(), id);
    }
}

// The daily gift popup: the week's seven days, the month bar with its four gifts, the countdown
// or the ready block, the claim buttons and the close button.
void BuildPopupDailyGift(Vantor::SceneObject* root) {
    auto* popup = View<::GUIPopupDailyGift>(root, "GUIPopupDailyGift");
    auto* at = popup->sceneObject();
    auto* grid = Rect("Grid", at);
    for (int i = 1; i <= 7; ++i) {
        auto* item = Rect("Day" + std::to_string(i), grid)->AddComponent<::GUICalendarItem>();
        auto* day = item->sceneObject();
        item->backgroundDefault = Hidden("BackgroundDefault", day);
        item->backgroundCurrent = Hidden("BackgroundCurrent", day);
        item->backgroundPassed = Hidden("BackgroundPassed", day);
        item->textHeader = Written(day, "Header");
        auto* icon = Rect("Icon", day);
        icon->AddComponent<Vantor::Image>();
        item->iconReward = Vantor::Ref<GUIImage>(icon->AddComponent<GUIImage>());
        item->textReward = Written(day, "Reward");
        auto* model = Rect("Vehicle", day)->AddComponent<::GUIVehiclePoolModel>();
        model->root = Vantor::Ref<Vantor::RectTransform>(model->sceneObject()->GetComponent<Vantor::RectTransform>());
        item->vehiclePoolReward = Vantor::Ref<::GUIVehiclePoolModel>(model);
        popup->gridItems.emplace_back(item);
    }
    auto* gifts = Rect("ContentGifts", at);
    popup->contentGifts = Vantor::Ref<Vantor::RectTransform>(gifts->GetComponent<Vantor::RectTransform>());
    auto* bar = Rect("BarCumulative", gifts)->AddComponent<GUIBar>();
    bar->fill = Vantor::Ref<Vantor::RectTransform>(Rect("Fill", bar->sceneObject())->GetComponent<Vantor::RectTransform>());
    popup->barCumulative = Vantor::Ref<GUIBar>(bar);
    for (int i = 1; i <= 4; ++i) {
        auto* item = Rect("Gift" + std::to_string(i), gifts)->AddComponent<::GUIGiftReward>();
        auto* gift = item->sceneObject();
        item->textRequirement = Written(gift, "Requirement");
        item->contentAvailable = Hidden("ContentAvailable", gift);
        item->contentClaimed = Hidden("ContentClaimed", gift);
        item->buttonClaim = Control<GUIButton>(gift, "ButtonClaim");
        Label(item->buttonClaim->sceneObject(), "Text", "Claim");
        item->bubbleShow = Control<GUIButton>(gift, "ButtonBubble");
        item->bubbleHandler = MoneyBubble("BubbleMoney", gift);
        popup->giftsItems.emplace_back(item);
    }
    popup->contentTimer = Hidden("ContentTimer", at);
    popup->textTimer = Written(popup->contentTimer->sceneObject(), "TextTimer");
    popup->contentReached = Hidden("ContentReached", at);
    Label(popup->contentReached->sceneObject(), "Text", "Ready");
    popup->buttonBackgroundReward = Control<GUIButton>(at, "ButtonBackgroundReward");
    popup->buttonReward = Control<GUIButton>(at, "ButtonReward");
    Label(popup->buttonReward->sceneObject(), "Text", "Claim");
    // The close button is the popup's back button.
    popup->backButton = Control<GUIButton>(at, "ButtonClose");
    Label(popup->backButton->sceneObject(), "Text", "Close");
    popup->closeButton = Vantor::Ref<Vantor::RectTransform>(popup->backButton->sceneObject()->GetComponent<Vantor::RectTransform>());
}

// A racer's row: both names, the progress, an icon per place, the three cars and the bar.
Vantor::Ref<::GUIRacePlayerItem> RaceRow(Vantor::SceneObject* parent, const std::string& name, int32_t places) {
    auto* row = Rect(name, parent)->AddComponent<::GUIRacePlayerItem>();
    auto* at = row->sceneObject();
    row->textNamePlayer = Written(at, "NamePlayer");
    row->textNameBot = Written(at, "NameBot");
    row->textProgress = Written(at, "Progress");
    for (int32_t place = 1; place <= places; ++place) row->iconsPlace.push_back(Hidden("Place" + std::to_string(place), at));
    row->effectPlayer = Control<GUIEffectParticleSystem>(at, "EffectPlayer");
    row->carPlayer = Hidden("CarPlayer", at);
    row->carOpponent = Hidden("CarOpponent", at);
    row->carLose = Hidden("CarLose", at);
    return Vantor::Ref<::GUIRacePlayerItem>(row);
}

// The race panel placed in other views: its root with a row per place, from the last place up.
void BuildElementRace(Vantor::SceneObject* parent, int32_t rows, bool victoryProgress) {
    auto* element = Rect("GUIElementRace", parent)->AddComponent<::GUIElementRace>();
    element->victoryProgress = victoryProgress;
    element->root = Hidden("Root", element->sceneObject());
    for (int32_t i = 1; i <= rows; ++i) element->guiPlayers.push_back(RaceRow(element->root->sceneObject(), "Row" + std::to_string(i), rows));
}

// The race popup: the join page with its buttons, the race page with its headers, timer, rows,
// gifts and buttons; the information popup with its text.
void BuildPopupRace(Vantor::SceneObject* root, int32_t racers, int32_t gifts) {
    auto* popup = View<::GUIPopupRace>(root, "GUIPopupRace");
    auto* at = popup->sceneObject();
    const auto group = [](const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::CanvasGroup>(Rect(name, parent)->AddComponent<Vantor::CanvasGroup>());
    };
    popup->buttonInfo = Control<GUIButton>(at, "ButtonInfo");
    Label(popup->buttonInfo->sceneObject(), "Text", "Rules");
    popup->contentAvailable = group("ContentAvailable", at);
    auto* join = popup->contentAvailable->sceneObject();
    popup->buttonFreeBegin = Control<GUIButton>(join, "ButtonFreeBegin");
    Label(popup->buttonFreeBegin->sceneObject(), "Text", "Join free");
    popup->buttonBuyBegin = Control<GUIButton>(join, "ButtonBuyBegin");
    popup->buttonBuyContentCost = Hidden("ContentCost", popup->buttonBuyBegin->sceneObject());
    popup->textBuyCost = Written(popup->buttonBuyContentCost->sceneObject(), "TextCost");
    popup->buttonJoinContentFree = Hidden("ContentFree", popup->buttonBuyBegin->sceneObject());
    Label(popup->buttonJoinContentFree->sceneObject(), "Text", "Free");
    popup->buttonAdBegin = AdButton<::GUIButtonAd>(join, "ButtonAdBegin");
    popup->contentProgress = group("ContentProgress", at);
    auto* page = popup->contentProgress->sceneObject();
    for (auto [field, name, text] : {std::tuple{&::GUIPopupRace::contentProgressActive, "HeaderActive", "Race on"},
                                     std::tuple{&::GUIPopupRace::contentProgressWin, "HeaderWin", "You won a reward"},
                                     std::tuple{&::GUIPopupRace::contentProgressLose, "HeaderLose", "No reward this time"}}) {
        popup->*field = Hidden(name, page);
        Label((popup->*field)->sceneObject(), "Text", text);
    }
    popup->contentTimer = Hidden("ContentTimer", page);
    popup->textTimer = Written(popup->contentTimer->sceneObject(), "TextTimer");
    popup->groupPlayers = RectRef("GroupPlayers", page);
    for (int32_t i = 1; i <= racers; ++i)
        popup->guiPlayers.push_back(RaceRow(popup->groupPlayers->sceneObject(), "Racer" + std::to_string(i), racers));
    auto* items = Rect("Gifts", page);
    for (int32_t i = 1; i <= gifts; ++i) {
        auto* gift = Rect("Gift" + std::to_string(i), items)->AddComponent<::GUIGiftRace>();
        gift->bubbleShow = Control<GUIButton>(gift->sceneObject(), "ButtonBubble");
        gift->bubbleHandler = MoneyBubble("BubbleMoney", gift->sceneObject());
        gift->animator = Control<GUIAnimator>(gift->sceneObject(), "Animator");
        gift->effectReach = Control<GUIEffectParticleSystem>(gift->sceneObject(), "EffectReach");
        popup->giftsItems.emplace_back(gift);
    }
    popup->effectVictoryIdle = Hidden("EffectVictoryIdle", page);
    popup->buttonProgress = Control<GUIButton>(page, "ButtonProgress");
    Label(popup->buttonProgress->sceneObject(), "Text", "Play");
    popup->buttonReward = Control<GUIButton>(page, "ButtonReward");
    popup->contentButtonRewardWin = Hidden("ContentWin", popup->buttonReward->sceneObject());
    Label(popup->contentButtonRewardWin->sceneObject(), "Text", "Claim");
    popup->contentButtonRewardLose = Hidden("ContentLose", popup->buttonReward->sceneObject());
    Label(popup->contentButtonRewardLose->sceneObject(), "Text", "Close race");
    popup->backButton = Control<GUIButton>(at, "ButtonClose");
    Label(popup->backButton->sceneObject(), "Text", "Close");
    auto* info = View<::GUIPopupInfoRace>(root, "GUIPopupInfoRace");
    Label(info->sceneObject(), "Text", "Win levels to score: the first to the goal, or the best when the time is up, wins.");
    info->backButton = Control<GUIButton>(info->sceneObject(), "ButtonBack");
}

Vantor::Ref<::GUIMapScroll> BuildMapScroll(Vantor::SceneObject* screen) {
    auto* scroll = Rect("MapScroll", screen)->AddComponent<::GUIMapScroll>();
    auto* rootMap = Rect("RootMap", scroll->sceneObject());
    scroll->rootMap = Vantor::Ref<Vantor::RectTransform>(rootMap->GetComponent<Vantor::RectTransform>());
    auto rect = [](const std::string& name, Vantor::SceneObject* parent) {
        auto* object = Rect(name, parent);
        object->SetActive(false);
        return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
    };
    const auto bubble = MoneyBubble;
    for (int i = 0; i < 8; ++i) {
        auto* node = Rect("Node", rootMap)->AddComponent<::GUIMapNode>();
        node->layoutElementShort = Vantor::Ref<Vantor::LayoutElement>(node->sceneObject()->AddComponent<Vantor::LayoutElement>());
        node->layoutElementLong = Vantor::Ref<Vantor::LayoutElement>(node->sceneObject()->AddComponent<Vantor::LayoutElement>());
        auto* visuals = Rect("Visuals", node->sceneObject())->AddComponent<::GUIMapNodeVisuals>();
        auto* at = visuals->sceneObject();
        visuals->stateNext = rect("StateNext", at);
        visuals->stateActive = rect("StateActive", at);
        visuals->stateDone = rect("StateDone", at);
        visuals->text.push_back(Text(at, "Number"));
        visuals->rootGiftActive = rect("GiftActive", at);
        visuals->bubbleMoneyActive = bubble("BubbleMoney", visuals->rootGiftActive->sceneObject());
        visuals->rootGiftNext = rect("GiftNext", at);
        visuals->bubbleMoneyNext = bubble("BubbleMoney", visuals->rootGiftNext->sceneObject());
        node->guiNode = Vantor::Ref<::GUIMapNodeVisuals>(visuals);
    }
    scroll->OnEditorBeforeSerialize();
    scroll->sceneObject()->SetActive(false);
    return Vantor::Ref<::GUIMapScroll>(scroll);
}

// A league header: the backgrounds, icons and titles of the five leagues and the timer.
Vantor::Ref<::GUILeaderboardLeagueHeader> BuildLeagueHeader(Vantor::SceneObject* parent, bool timer) {
    auto* header = Rect("LeagueHeader", parent)->AddComponent<::GUILeaderboardLeagueHeader>();
    Vantor::SceneObject* at = header->sceneObject();
    const auto root = [at](const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, at)->GetComponent<Vantor::RectTransform>());
    };
    header->backgrounds = root("Backgrounds");
    header->icons = root("Icons");
    header->texts = root("Texts");
    for (int32_t value = 0; value <= static_cast<int32_t>(LeagueType::Legend); ++value) {
        const auto league = static_cast<LeagueType>(value);
        const std::string name = EnumUtils::Name(league);
        for (auto* holder : {header->backgrounds.get(), header->icons.get()})
            Rect(name, holder->sceneObject())->AddComponent<::GUILeagueItem>()->type = league;
        auto title = Label(header->texts->sceneObject(), name, "League " + name);
        title->sceneObject()->AddComponent<::GUILeagueItem>()->type = league;
    }
    if (timer) header->textTimer = Text(at, "Timer");
    header->OnEditorBeforeSerialize();
    return Vantor::Ref<::GUILeaderboardLeagueHeader>(header);
}

// A league board list: a scroll view of `rows` preset rows laid out top down, each with its user
// part (place, score, name, avatar, reward text or vehicle) and its divider part.
Vantor::Ref<::GUILeaderBoard> BuildLeaderBoardList(Vantor::SceneObject* parent, int32_t rows) {
    constexpr float rowHeight = 100.0f;
    auto* object = Rect("LeaderBoard", parent);
    object->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    auto* scroll = object->AddComponent<Vantor::ScrollRect>();
    auto* viewport = Rect("Viewport", object);
    viewport->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    auto* content = Rect("Content", viewport);
    auto* contentRect = content->GetComponent<Vantor::RectTransform>();
    contentRect->SetSizeDelta({1000.0f, rowHeight * static_cast<float>(rows)});
    scroll->viewport = Vantor::Ref<Vantor::RectTransform>(viewport->GetComponent<Vantor::RectTransform>());
    scroll->content = Vantor::Ref<Vantor::RectTransform>(contentRect);
    const auto part = [](const std::string& name, Vantor::SceneObject* at) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, at)->GetComponent<Vantor::RectTransform>());
    };
    for (int32_t i = 0; i < rows; ++i) {
        auto* rowObject = Rect("Row", content);
        rowObject->AddComponent<Vantor::CanvasGroup>();
        rowObject->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, rowHeight});
        rowObject->transform()->SetLocalPosition({0.0f, -rowHeight * (static_cast<float>(i) + 0.5f), 0.0f});
        auto* row = rowObject->AddComponent<Gui::Elements::GUILeaderBoardVehicleItem>();
        row->backgroundPlayer = part("BackgroundPlayer", rowObject);
        row->backgroundOthers = part("BackgroundOthers", rowObject);
        row->contentPlayer = part("ContentPlayer", rowObject);
        Vantor::SceneObject* user = row->contentPlayer->sceneObject();
        row->textRank = Text(user, "Rank");
        row->textName = Text(user, "Name");
        row->textScore = Text(user, "Score");
        auto* avatar = Rect("Avatar", user);
        avatar->AddComponent<Vantor::Image>();
        row->avatarImage = Vantor::Ref<GUIImage>(avatar->AddComponent<GUIImage>());
        row->textReward = Text(user, "Reward");
        auto* pool = Rect("Vehicle", user)->AddComponent<::GUIVehiclePoolModel>();
        pool->root = Vantor::Ref<Vantor::RectTransform>(pool->sceneObject()->GetComponent<Vantor::RectTransform>());
        pool->sceneObject()->SetActive(false);
        row->vehiclePool = Vantor::Ref<::GUIVehiclePoolModel>(pool);
        row->contentRank = part("ContentRank", rowObject);
        row->contentRankUp = part("Up", row->contentRank->sceneObject());
        row->contentRankDown = part("Down", row->contentRank->sceneObject());
        row->contentRank->sceneObject()->SetActive(false);
        row->OnEditorBeforeSerialize();
    }
    auto* list = object->AddComponent<::GUILeaderBoard>();
    list->OnEditorBeforeSerialize();
    return Vantor::Ref<::GUILeaderBoard>(list);
}

// The hard-mode tab: two tabs, and per track its pane with a grid of level cells, the levels
// left and the reward bar; the super pane also has its locked content with the opening bar.
void BuildScreenHardmode(Vantor::SceneObject* lobby) {
    auto* screen = View<::GUIScreenHardmode>(lobby, "GUIScreenHardmode");
    Vantor::SceneObject* at = screen->sceneObject();
    const auto tab = [at](const std::string& name, const std::string& label) {
        auto* object = Rect(name, at);
        auto* tabScreen = object->AddComponent<::GUITabScreen>();
        tabScreen->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        Label(object, "Text", label);
        tabScreen->buttonSelected = Hidden("Selected", object);
        tabScreen->buttonUnselected = Hidden("Unselected", object);
        return Vantor::Ref<::GUITabScreen>(tabScreen);
    };
    const auto bar = [](Vantor::SceneObject* parent, const std::string& name) {
        auto* object = Rect(name, parent)->AddComponent<GUIBar>();
        object->fill = Vantor::Ref<Vantor::RectTransform>(Rect("Fill", object->sceneObject())->GetComponent<Vantor::RectTransform>());
        return Vantor::Ref<GUIBar>(object);
    };
    const auto reward = [bar](Vantor::SceneObject* parent) {
        auto* element = Rect("RewardBar", parent)->AddComponent<::GUIElementHardmodeReward>();
        Vantor::SceneObject* root = element->sceneObject();
        element->barProgress = bar(root, "BarProgress");
        element->rootMoney = Hidden("RootMoney", root);
        for (const auto& [type, currency] : BankCurrencies)
            element->moneyRewards.emplace_back(Money(currency, element->rootMoney->sceneObject(), currency, GUIMoney::UpdateType::Manual));
        element->rootGift = Hidden("RootGift", root);
        auto* model = Rect("VehicleModel", root);
        model->SetActive(false);
        auto* pool = model->AddComponent<::GUIVehiclePoolModel>();
        pool->root = Vantor::Ref<Vantor::RectTransform>(Rect("Root", model)->GetComponent<Vantor::RectTransform>());
        auto* drawn = Rect("Mesh", model);
        drawn->AddComponent<Vantor::CanvasRenderer>();
        pool->mesh = Vantor::Ref<GUIMesh>(drawn->AddComponent<GUIMesh>());
        element->vehicleModel = Vantor::Ref<::GUIVehiclePoolModel>(pool);
        element->buttonBubble = Control<GUIButton>(root, "ButtonBubble");
        element->bubbleHandler = MoneyBubble("BubbleMoney", root);
        for (const char* name : {"EffectFilling", "EffectClaim"}) {
            auto* effect = Rect(name, root);
            effect->AddComponent<Vantor::CanvasRenderer>();
            (std::string(name) == "EffectClaim" ? element->effectClaim : element->effectFilling) =
                Vantor::Ref<GUIEffectParticleSystem>(effect->AddComponent<GUIEffectParticleSystem>());
        }
        return Vantor::Ref<::GUIElementHardmodeReward>(element);
    };
    // A grid of a window's cells, three to a row.
    const auto grid = [](Vantor::SceneObject* parent) {
        Vantor::SceneObject* list = Rect("Grid", parent);
        list->SetActive(false);
        auto* viewport = Rect("Viewport", list);
        static_cast<Vantor::RectTransform*>(viewport->transform())->SetSizeDelta({900.0f, 1200.0f});
        auto* content = Rect("Content", viewport);
        auto* view = list->AddComponent<Vantor::ScrollRect>();
        view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
        view->content = static_cast<Vantor::RectTransform*>(content->transform());
        auto* scroll = list->AddComponent<GUIScroll>();
        for (int32_t i = 0; i < HardmodeSettings::PackSize; ++i) {
            auto* cell = Rect("Level", content);
            static_cast<Vantor::RectTransform*>(cell->transform())->SetSizeDelta({300.0f, 300.0f});
            cell->transform()->SetLocalPosition({300.0f * static_cast<float>(i % 3), -300.0f * static_cast<float>(i / 3), 0.0f});
            cell->AddComponent<Vantor::CanvasGroup>();
            auto* item = cell->AddComponent<::GUIHardmodeItem>();
            item->textLevel = Written(cell, "TextLevel");
            for (auto* part : {&item->backLocked, &item->backAvailable, &item->backCompleted}) *part = Hidden("Back", cell);
            item->contentLocked = Hidden("ContentLocked", cell);
            item->contentAvailable = Hidden("ContentAvailable", cell);
            item->conventCompleted = Hidden("ContentCompleted", cell);
            Vantor::SceneObject* locked = item->contentLocked->sceneObject();
            item->buttonLocked = Vantor::Ref<GUIButton>(Rect("ButtonLocked", locked)->AddComponent<GUIButton>());
            item->textNeed = Written(item->buttonLocked->sceneObject(), "TextNeed");
            item->buttonOpen = Vantor::Ref<GUIButton>(Rect("ButtonOpen", locked)->AddComponent<GUIButton>());
            auto* price = item->buttonOpen->sceneObject()->AddComponent<::GUIButtonPrice>();
            for (auto [group, name] : {std::pair{&price->buttonFree, "Free"}, std::pair{&price->buttonAds, "Ads"}, std::pair{&price->buttonMoney, "Money"}})
                *group = Vantor::Ref<Vantor::CanvasGroup>(Rect(name, item->buttonOpen->sceneObject())->AddComponent<Vantor::CanvasGroup>());
            price->textMoney = Written(price->buttonMoney->sceneObject(), "Text");
            item->buttonOpenPrice = Vantor::Ref<::GUIButtonPrice>(price);
            item->buttonPlay = Vantor::Ref<GUIButton>(Rect("ButtonPlay", item->contentAvailable->sceneObject())->AddComponent<GUIButton>());
            Label(item->buttonPlay->sceneObject(), "Text", "Play");
            item->rootRewards = Vantor::Ref<Vantor::RectTransform>(Rect("RootRewards", item->contentAvailable->sceneObject())->GetComponent<Vantor::RectTransform>());
            for (const auto& [type, currency] : BankCurrencies) {
                Vantor::SceneObject* under = item->rootRewards->sceneObject();
                if (type == MoneyType::Cups) {
                    item->rootRewardsCups = Hidden("RootRewardsCups", under);
                    under = item->rootRewardsCups->sceneObject();
                }
                item->guiRewards.emplace_back(Money(currency, under, currency, GUIMoney::UpdateType::Manual));
            }
        }
        scroll->OnEditorBeforeSerialize();
        list->SetActive(true);
        return Vantor::Ref<GUIScroll>(scroll);
    };
    screen->tabHard = tab("TabBasic", "Basic");
    screen->tabSuperHard = tab("TabSuper", "Super");
    for (bool basic : {true, false}) {
        auto* pane = Rect(basic ? "PaneBasic" : "PaneSuper", at);
        auto group = Vantor::Ref<Vantor::CanvasGroup>(pane->AddComponent<Vantor::CanvasGroup>());
        Vantor::SceneObject* content = pane;
        if (!basic) {
            screen->contentSuperHardLocked = Hidden("ContentLocked", pane);
            screen->barSuperHardOpen = bar(screen->contentSuperHardLocked->sceneObject(), "BarOpen");
            screen->contentSuperHardOpen = Hidden("ContentOpen", pane);
            content = screen->contentSuperHardOpen->sceneObject();
        }
        (basic ? screen->rectGroupHard : screen->rectGroupSuper) = group;
        (basic ? screen->scrollHard : screen->scrollSuperHard) = grid(content);
        (basic ? screen->basicLevelsLeft : screen->superLevelsLeft) = Written(content, "LevelsLeft");
        (basic ? screen->barHardmodeBasicRewardProgress : screen->barHardmodeSuperRewardProgress) = reward(content);
    }
}

// The leaderboard tab: its info and play buttons, the header with the time left and the list.
void BuildScreenLeaderboard(Vantor::SceneObject* lobby) {
    auto* screen = View<::GUIScreenLeaderboard>(lobby, "GUIScreenLeaderboard");
    Vantor::SceneObject* object = screen->sceneObject();
    screen->buttonInfo = Control<GUIButton>(object, "ButtonInfo");
    screen->buttonPlay = Control<GUIButton>(object, "ButtonPlay");
    screen->leaderboardHeader = BuildLeagueHeader(object, true);
    auto* root = Rect("LeaderBoardRoot", object);
    screen->leaderBoardRoot = Vantor::Ref<Vantor::RectTransform>(root->GetComponent<Vantor::RectTransform>());
    screen->leaderBoard = BuildLeaderBoardList(root, Scenes::LeaderboardRows);
}

// The league reward popup: bank counters, the final list, the league with the move texts, the
// place's money or the league's vehicle, and the claim button.
void BuildPopupLeaderboardReward(Vantor::SceneObject* lobby) {
    auto* popup = View<::GUIPopupLeaderboardReward>(lobby, "GUIPopupLeaderboardReward");
    Vantor::SceneObject* object = popup->sceneObject();
    const auto money = [](Vantor::SceneObject* parent, const std::string& name, MoneyType type) {
        auto* counter = Rect(name, parent)->AddComponent<GUIMoney>();
        counter->type = EnumUtils::Name(type);
        counter->text = Text(counter->sceneObject(), "Text");
        return Vantor::Ref<GUIMoney>(counter);
    };
    popup->guiBankCoins = money(object, "BankCoins", MoneyType::Coins);
    popup->guiBankTickets = money(object, "BankTickets", MoneyType::Tickets);
    popup->leagueHeader = BuildLeagueHeader(object, false);
    const auto move = [object](const std::string& name, const std::string& label) {
        auto text = Label(object, name, label);
        text->sceneObject()->SetActive(false);
        return Vantor::Ref<Vantor::RectTransform>(text->sceneObject()->GetComponent<Vantor::RectTransform>());
    };
    popup->textLeagueUp = move("TextLeagueUp", "League up");
    popup->textLeagueStay = move("TextLeagueStay", "League stay");
    popup->textLeagueDown = move("TextLeagueDown", "League down");
    auto* reward = Rect("RewardValue", object)->AddComponent<::GUIRewardValue>();
    reward->rootValues = Vantor::Ref<Vantor::RectTransform>(Rect("Values", reward->sceneObject())->GetComponent<Vantor::RectTransform>());
    reward->rootEffects = Vantor::Ref<Vantor::RectTransform>(Rect("Effects", reward->sceneObject())->GetComponent<Vantor::RectTransform>());
    money(reward->rootValues->sceneObject(), "Coins", MoneyType::Coins);
    money(reward->rootValues->sceneObject(), "Tickets", MoneyType::Tickets);
    reward->OnEditorBeforeSerialize();
    popup->guiRewardValue = Vantor::Ref<::GUIRewardValue>(reward);
    auto* vehicle = Rect("VehicleReward", object)->AddComponent<::GUIVehicleReward>();
    auto* pool = Rect("Vehicle", vehicle->sceneObject())->AddComponent<::GUIVehiclePoolModel>();
    pool->root = Vantor::Ref<Vantor::RectTransform>(pool->sceneObject()->GetComponent<Vantor::RectTransform>());
    vehicle->vehiclePool = Vantor::Ref<::GUIVehiclePoolModel>(pool);
    vehicle->sceneObject()->SetActive(false);
    popup->guiVehicleReward = Vantor::Ref<::GUIVehicleReward>(vehicle);
    auto* list = Rect("List", object);
    popup->leaderBoard = BuildLeaderBoardList(list, Scenes::LeaderboardRows);
    auto* claim = Rect("ButtonClaim", object)->AddComponent<GUIButton>();
    Label(claim->sceneObject(), "Text", "Claim");
    popup->buttonClaim = Vantor::Ref<GUIButton>(claim);
}

// The interface launcher beside one root canvas holding the stock layers, stored as the editor
// stores a scene: the canvas's children inactive until its start brings them up. The splash
// shows from the start and fills with the launch; the others wait to be shown.
// The overlay over the board: its warning strip and the pools of the bubbles and coin effects
// the board's elements pin over themselves, each with its inactive template.
template <class TItem, class TPool>
Vantor::Ref<TPool> BubblePool(Vantor::SceneObject* layer, const std::string& name) {
    auto* item = Rect(name, layer);
    item->SetActive(false);
    TItem* made = item->AddComponent<TItem>();
    auto* animated = Rect("Animated", item);
    if constexpr (std::is_base_of_v<GUITimerBubble, TItem>) {
        made->animatedRoot = animated->transform();
        made->fillImage = Rect("Ring", animated)->AddComponent<Vantor::Image>();
        made->text = Rect("Text", animated)->AddComponent<Vantor::RichText>();
        if constexpr (std::is_same_v<TItem, GUIStageExitPointBubble>) {
            made->text.reset();
            made->directionTransform = Rect("Arrow", animated)->transform();
        }
    } else {
        made->text = Rect("Text", animated)->AddComponent<Vantor::RichText>();
    }
    auto* object = Rect(name + "Pool", layer);
    auto* pool = object->AddComponent<TPool>();
    pool->template_ = made;
    pool->root = static_cast<Vantor::RectTransform*>(object->transform());
    return Vantor::Ref<TPool>(pool);
}

void BuildLevelLayer(Vantor::SceneObject* root) {
    // Never opened on its own: it stands over the board whenever a level runs.
    auto* layer = Layer<::GUILevelLayer>(root, "GUILevelLayer", GUILayer::Behaviour::None);
    auto* warning = Rect("Warning", layer->sceneObject())->AddComponent<GUI::GUIWarning>();
    auto* strip = Rect("Strip", warning->sceneObject());
    warning->warningGroup = strip->AddComponent<Vantor::CanvasGroup>();
    warning->warningText = strip->AddComponent<Vantor::RichText>();
    layer->warning = warning;
    Vantor::SceneObject* own = layer->sceneObject();
    layer->bubblePool = BubblePool<GUICashVanBubble, GUIBubblePool>(own, "CashVanBubble");
    layer->fireTruckBubblePool = BubblePool<GUIFireTruckBubble, GUIFireTruckBubblePool>(own, "FireTruckBubble");
    layer->stageVehicleBubblePool = BubblePool<GUIStageVehicleBubble, GUIStageVehicleBubblePool>(own, "StageVehicleBubble");
    layer->stageExitPointBubblePool =
        BubblePool<GUIStageExitPointBubble, GUIStageExitPointBubblePool>(own, "StageExitPointBubble");
    layer->coinCountingEffectPool = BubblePool<GUICoinCountingEffect, GUICoinCountingEffectPool>(own, "CoinCountingEffect");
}

// The banner band: at the bottom, as large as the banner shown, only while one is shown.
GUIArea::Banner BannerBand() {
    GUIArea::Banner banner;
    banner.edge = GUIArea::Part::Bottom;
    banner.percent = -1;
    banner.dynamic = true;
    banner.type = "";
    return banner;
}

// A part of the window the views sit in, clear of the display's cutouts and of the banner.
// Until its first fit it covers the whole window.
Vantor::SceneObject* SafeArea(Vantor::SceneObject* root, const std::string& name) {
    auto* object = Rect(name, root);
    auto* rect = static_cast<Vantor::RectTransform*>(object->transform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* area = object->AddComponent<GUISafeArea>();
    area->bannerArea = BannerBand();
    return area->sceneObject();
}

// Every button sounds its click, ticks its press and scales with it: down, back up, and a nod
// when a refused press is clicked.
void AddFeedback(Vantor::SceneObject* root) {
    CurveAssets::Register();
    const auto down = Vantor::Resources::Load<AbstractCurve>(Scenes::ButtonDownCurve);
    const auto up = Vantor::Resources::Load<AbstractCurve>(Scenes::ButtonUpCurve);
    const auto disable = Vantor::Resources::Load<AbstractCurve>(Scenes::ButtonDisableCurve);
    for (GUIButton* button : root->GetComponentsInChildren<GUIButton>(true)) {
        Vantor::SceneObject* object = button->sceneObject();
        if (object->GetComponent<GUIAudioButton>() == nullptr) object->AddComponent<GUIAudioButton>()->onClick = "gui_button_click";
        if (object->GetComponent<GUIVibrateButton>() == nullptr) object->AddComponent<GUIVibrateButton>();
        if (object->GetComponent<GUICurveButton>() == nullptr && dynamic_cast<Vantor::RectTransform*>(object->transform()) != nullptr) {
            auto* curve = object->AddComponent<GUICurveButton>();
            curve->DownCurve(down);
            curve->UpCurve(up);
            curve->DisableCurve(disable);
            curve->OnEditorBeforeSerialize();
        }
    }
}

// What a touch reaches on the canvas: every button is a target of its own at a place of its own
// (eight across from the top of the reference screen, as many rows down as there are buttons), a
// popup draws over the screens, HUDs and layers under it and its backdrop stops touches to all
// that lies under it, and graphics that are only shown let touches through.
void Reachable(Vantor::SceneObject* root) {
    for (auto* graphic : root->GetComponentsInChildren<Vantor::Graphic>(true)) graphic->SetRaycastTarget(false);
    int32_t slot = 0;
    for (auto* button : root->GetComponentsInChildren<GUIButton>(true)) {
        Vantor::SceneObject* object = button->sceneObject();
        auto* graphic = object->GetComponent<Vantor::Graphic>();
        if (graphic == nullptr) graphic = object->AddComponent<Vantor::Image>();
        graphic->SetRaycastTarget(true);
        object->transform()->SetLocalPosition(
            {-437.5f + 125.0f * static_cast<float>(slot % 8), 875.0f - 125.0f * static_cast<float>(slot / 8), 0.0f});
        ++slot;
    }
    // The slots reach this far from the canvas's centre; a button inside another button, or in a
    // list moved by its scroll, stands up to that far again from its parent.
    const float rows = static_cast<float>(slot / 8 + 1);
    const float reach = 2.0f * (1920.0f + 125.0f * rows);
    for (auto* popup : root->GetComponentsInChildren<GUIPopup>(true)) {
        // A popup that sorts itself keeps its order.
        auto* own = popup->GetComponent<Vantor::Canvas>();
        if (own == nullptr) own = popup->sceneObject()->AddComponent<Vantor::Canvas>();
        if (!own->overrideSorting()) {
            own->SetOverrideSorting(true);
            own->SetSortingOrder(10);
        }
        auto* backdrop = Rect("Backdrop", popup->sceneObject());
        backdrop->transform()->SetAsFirstSibling();
        auto* rect = backdrop->GetComponent<Vantor::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({2.0f * reach, 2.0f * reach});
        backdrop->AddComponent<Vantor::Image>();
    }
}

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
    // The interface's camera of an overlay canvas has no camera of its own: screen points are
    // canvas points. Interface items placed over board points (the tutorial hand) go through it,
    // and its raycaster finds what a touch on the canvas reaches.
    auto* camera = Vantor::SceneObject::Create("GUICamera");
    camera->AddComponent<Vantor::GraphicRaycaster>()->root = Vantor::Ref<Vantor::Transform>(root->transform());
    camera->AddComponent<GUICamera>();

    using Behaviour = GUILayer::Behaviour;
    auto* background = Layer<GUILayerBackground>(root, "GUILayerBackground", Behaviour::Hide);
    background->background = Part(background, "Background");
    // The banner's backdrop, then the views over the background and under the other layers. The
    // game screen spans the whole window: the board and its touch field lie under the cutouts too.
    Rect("GUIBannerArea", root)->AddComponent<GUIBannerArea>()->bannerArea = BannerBand();
    BuildGameViews(root);
    BuildLevelLayer(root);
    auto* curve = Layer<GUILayerCurve>(root, "GUILayerCurve", Behaviour::Hide);
    curve->touchBlock = TouchBlock(curve);
    // The wait over a purchase, a restore or a rewarded ad.
    auto* server = Layer<::GUIServerLayer>(root, "GUIServerLayer", Behaviour::Hide);
    server->touchBlock = TouchBlock(server);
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
    // The flow controller lives for the whole run; its blocker is off until a sequence asks.
    auto* profile = Layer<::GUIProfileLayer>(root, "GUIProfileLayer", Behaviour::None);
    profile->guiTouchBlock = Part(profile, "TouchBlock");
    profile->guiTouchBlock->sceneObject()->AddComponent<GUICollider>();
    profile->messageAlert = BuildAlerts(profile->sceneObject());
    // The victory: its sequencing layer, the board popup and the mechanic preview (off in the
    // shipped settings, on by a remote switch).
    Layer<::GUIVictoryLayer>(root, "GUIVictoryLayer", Behaviour::Hide);
    BuildVictoryBoard(root);
    BuildMechanicPreview(root);
    // The shop over the current screen, where short coins lead.
    BuildShopLayer(root);
    // The bank layer with a money widget per bank currency, following the bank; the cover and
    // the two popups of its gift presentation.
    BuildBankLayer(root);
    auto* transitPopup = Layer<::GUITransitPopupLayer>(root, "GUITransitPopupLayer", Behaviour::Hide);
    transitPopup->touchBlock = TouchBlock(transitPopup);
    BuildGiftPopups(root);
    // The lobby: its map screen, its HUD and the popups of its arrival.
    Vantor::SceneObject* lobby = SafeArea(root, "GUISafeAreaLobby");
    {
        // The map screen's play button and feature button; the tab screens; the HUD's tabs,
        // settings, overlay, requirement bubble and feature button. Named so a headless run
        // can press them.
        auto* map = View<::GUIScreenMap>(lobby, "GUIScreenMap");
        map->buttonNext = Control<GUIButton>(map->sceneObject(), "ButtonNext");
        map->touchField = Control<GUITouchField>(map->sceneObject(), "TouchField");
        map->touchBlock = Vantor::Ref<Vantor::RectTransform>(Rect("TouchBlock", map->sceneObject())->GetComponent<Vantor::RectTransform>());
        map->touchBlock->sceneObject()->AddComponent<GUICollider>();
        map->touchBlock->sceneObject()->SetActive(false);
        map->stageRoot = Vantor::Ref<Vantor::RectTransform>(Rect("StageRoot", map->sceneObject())->GetComponent<Vantor::RectTransform>());
        map->mapScroll = BuildMapScroll(map->sceneObject());
        map->features.push_back(StandingScenes::ProfileButton(map->sceneObject(), "FeatureProfile"));
        ::GUISeasonViews::Map(*map);
        auto* monthlyButton = Control<::GUIFeatureMonthlyButton>(map->sceneObject(), "FeatureMonthly").get();
        monthlyButton->TypeFeature(FeatureType::MonthlyChallenge);
        monthlyButton->button = Control<GUIButton>(monthlyButton->sceneObject(), "Button");
        map->features.emplace_back(monthlyButton);
        BuildShopScreen(lobby);
        BuildScreenHardmode(lobby);
        BuildScreenLeaderboard(lobby);
        StandingScenes::Profile(lobby);
        // The garage: a card per garage vehicle in each grid, a model per vehicle type.
        const auto types = ::GUIGarageViews::Types();
        ::GUIGarageViews::Garage(*View<::GUIScreenGarage>(lobby, "GUIScreenGarage"), static_cast<int32_t>(types.size()), types);
        auto* hud = View<::GUIHudLobby>(lobby, "GUIHudLobby");
        hud->rootTop = Vantor::Ref<Vantor::RectTransform>(Rect("RootTop", hud->sceneObject())->GetComponent<Vantor::RectTransform>());
        hud->buttonSettings = Control<GUIButton>(hud->rootTop->sceneObject(), "ButtonSettings");
        RedirectButton<::GUIButtonRedirectShop>(hud->rootTop->sceneObject(), "RedirectShop", "TopupShop");
        ShopFeatures(hud->rootTop->sceneObject(), nullptr);
        auto* daily = Control<::GUIFeatureGiftsDailyButton>(hud->rootTop->sceneObject(), "FeatureDailyGift").get();
        daily->TypeFeature(FeatureType::DailyReward);
        daily->button = Control<GUIButton>(daily->sceneObject(), "Button");
        daily->timerContent = Hidden("TimerContent", daily->sceneObject());
        daily->timerText = Written(daily->timerContent->sceneObject(), "TimerText");
        daily->effectReached = Hidden("EffectReached", daily->sceneObject());
        auto* race = Control<::GUIFeatureRaceButton>(hud->rootTop->sceneObject(), "FeatureRace").get();
        race->TypeFeature(FeatureType::RaceChallenge);
        // Its own object is the button, so `press FeatureRace` names it.
        race->button = Vantor::Ref<GUIButton>(race->sceneObject()->AddComponent<GUIButton>());
        race->contentTimer = Hidden("ContentTimer", race->sceneObject());
        race->textTimer = Written(race->contentTimer->sceneObject(), "TextTimer");
        WheelTasksViews::Buttons(hud->rootTop->sceneObject());
        hud->overlayButton = Control<GUIButton>(hud->sceneObject(), "OverlayButton");
        hud->rootTabs = Vantor::Ref<Vantor::RectTransform>(Rect("RootTabs", hud->sceneObject())->GetComponent<Vantor::RectTransform>());
        for (auto [type, name] : {std::pair{::GUITab::TabType::Shop, "TabShop"}, std::pair{::GUITab::TabType::HardMode, "TabHardMode"},
                                  std::pair{::GUITab::TabType::Map, "TabMap"}, std::pair{::GUITab::TabType::Leaderboard, "TabLeaderboard"},
                                  std::pair{::GUITab::TabType::Garage, "TabGarage"}}) {
            auto* tab = Rect(name, hud->rootTabs->sceneObject())->AddComponent<::GUITab>();
            tab->type = type;
            tab->button = Vantor::Ref<GUIButton>(tab->sceneObject()->AddComponent<GUIButton>());
            tab->rootBadge = Vantor::Ref<Vantor::RectTransform>(Rect("Badge", tab->sceneObject())->GetComponent<Vantor::RectTransform>());
        }
        // The bubble's text lies under its show animation, which the bubble hides with itself.
        auto* bubble = Rect("InfoBubble", hud->sceneObject())->AddComponent<::GUIBubble>();
        hud->infoBubble = Vantor::Ref<::GUIBubble>(bubble);
        auto* shown = Rect("Animated", bubble->sceneObject());
        bubble->animation = Vantor::Ref<AbstractAnimation>(shown->AddComponent<ScheduleAnimation>());
        shown->SetActive(false);
        hud->textBubble = Text(shown, "Text");
        hud->OnEditorBeforeSerialize();
        PlaceBadges(lobby);
    }
    BuildPopupDailyGift(lobby);
    WheelTasksViews::Popups(root, lobby);
    ::GUIMonthlyViews::Monthly(*View<::GUIPopupMonthly>(lobby, "GUIPopupMonthly"));
    ::GUIMonthlyViews::Info(*View<::GUIPopupInfoMonthly>(lobby, "GUIPopupInfoMonthly"), ::GUIGarageViews::Types());
    auto* noAds = BundlePopup<::GUIPopupBundleNoAds>(lobby, "GUIPopupBundleNoAds", BundleType::NoAds);
    noAds->timerContainer = Vantor::Ref<Vantor::SceneObject>(Rect("Timer", noAds->sceneObject()));
    noAds->timerText = Written(noAds->timerContainer.get(), "TextTimer");
    BundlePopup<::GUIPopupBundleStarter>(lobby, "GUIPopupBundleStarter", BundleType::Starter);
    BundlePopup<::GUIPopupBundleStarterDiscounted>(lobby, "GUIPopupBundleStarterDiscounted", BundleType::StarterDiscounted);
    BundlePopup<::GUIPopupBundleLuxury>(lobby, "GUIPopupBundleLuxury", BundleType::Luxury);
    BundlePopup<::GUIPopupBundlePremium>(lobby, "GUIPopupBundlePremium", BundleType::Premium);
    {
        auto* proposal = View<::GUIPopupProposal>(lobby, "GUIPopupProposal");
        proposal->buttonFree = Control<GUIButton>(proposal->sceneObject(), "ButtonFree");
        Label(proposal->buttonFree->sceneObject(), "Text", "Free");
        proposal->buttonAd = Control<GUIButton>(proposal->sceneObject(), "ButtonAd");
        Label(proposal->buttonAd->sceneObject(), "Text", "Watch an ad");
        proposal->backButton = Control<GUIButton>(proposal->sceneObject(), "ButtonBack");
    }
    BuildPopupRateUs(lobby);
    BuildPopupRace(lobby, 5, 3);
    ::GUISeasonViews::Popup(*View<::GUIPopupSeasonEvent>(lobby, "GUIPopupSeasonEvent"));
    ::GUISeasonViews::Info(*View<::GUIPopupInfoSeasonEvent>(lobby, "GUIPopupInfoSeasonEvent"));
    ::GUISeasonViews::Victory(*View<::GUIPopupSeasonEventVictory>(lobby, "GUIPopupSeasonEventVictory"));
    ::GUISeasonViews::Reward(*View<::GUIPopupSeasonReward>(lobby, "GUIPopupSeasonReward"));
    ::GUIGarageViews::Meet(*View<::GUIPopupMeetVehicle>(lobby, "GUIPopupMeetVehicle"));
    ::GUIGarageViews::InfoGarage(*View<::GUIPopupInfoGarage>(lobby, "GUIPopupInfoGarage"));
    ::GUIGarageViews::Unlock(*View<::GUIPopupVehicleUnlock>(lobby, "GUIPopupVehicleUnlock"), ::GUIGarageViews::Types());
    BuildPopupLeaderboardReward(lobby);
    {
        // The league's introduction: its text and its close button.
        auto* info = View<::GUIPopupInfoLeaderboard>(lobby, "GUIPopupInfoLeaderboard");
        Label(info->sceneObject(), "Text", "Climb the league: the top places move up, the bottom ones down.");
        info->backButton = Control<GUIButton>(info->sceneObject(), "ButtonBack");
    }
    BuildPopupInfoMeet(root);
    auto* tutorial = Layer<GUITutorialLayer>(root, "GUILayerTutorial", Behaviour::None);
    BuildTutorial(tutorial);
    BuildTutorialHands(tutorial);
    auto* dev = Layer<GUILayerDev>(root, "GUILayerDev", Behaviour::Show);
    auto* fps = Rect("Fps", dev->sceneObject());
    fps->AddComponent<Vantor::RichText>();
    dev->fpsText = Vantor::Ref<GUIText>(fps->AddComponent<GUIText>());

    // Over everything, and never in the way of a touch.
    Layer<::GUIAudioAdsLayer>(root, "GUIAudioAdsLayer", Behaviour::Show);
    // Where the audio-ad icon sits: the views' icon positions move it, the ad SDK draws there.
    // The canvas stretches its direct children: the holder takes that, the anchor keeps its layout.
    auto* anchor = Rect("GUIAudioAdsAnchor", Rect("GUIAudioAdsHolder", root));
    auto* anchorRect = anchor->GetComponent<Vantor::RectTransform>();
    anchorRect->SetAnchorMin({1.0f, 1.0f});
    anchorRect->SetAnchorMax({1.0f, 1.0f});
    anchorRect->SetSizeDelta({120.0f, 120.0f});
    anchorRect->SetAnchoredPosition({-100.0f, -300.0f});
    anchor->AddComponent<::GUIAudioAdsAnchor>();

    AddFeedback(root);
    Reachable(root);
    canvas->OnEditorBeforeSerialize();
    root->SetActive(true);
}

}  // namespace

void Scenes::AddManagers(ManagersHook hook) {
    if (hook) Hooks().push_back(std::move(hook));
}

void Scenes::ClearManagers() { Hooks().clear(); }

void Scenes::PrepareAds() {
    Quorvik::Third::OndrelController::RegisterTemplate();
    // The privacy popups the ad SDK's start-up and the launch flow may open.
    QX::Privacy::PrivacyTemplates::Register();
    QX::Privacy::PrivacyTemplates::RegisterPolicyPopup();
    Quorvik::Third::TermOfUsePopup::RegisterTemplate();
    QX::Analytics::BasicEventTracker::RegisterTemplate();
    Vantor::MediationNetworkFake::Max()->Scripts().SetDefault(Vantor::AdScript{});
    Vantor::OdeeoFake::Instance().Scripts().SetDefault(Vantor::AdScript{});
    Vantor::MobileAdsFake::Instance().Scripts().SetDefault(Vantor::AdScript{});
    Vantor::ApsFake::Instance().SetDefault(Vantor::ApsFake::Answer::Success);
}

void Scenes::Register() {
    Vantor::SceneManager::Register(Logo, 0, BuildLogo);
    Vantor::SceneManager::Register(Game, 1, BuildGame);
    Vantor::SceneManager::Register(Interface, 2, BuildInterface);
    Vantor::SceneManager::Register(Level, 3, BuildLevel);
    Vantor::SceneManager::Register(Lobby, 4, BuildLobby);
}

}  // namespace Trevalo
