#include "App/Trevalo/SceneKit.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "App/Trevalo/Scenes.h"
#include "App/Trevalo/StandingScenes.h"
#include "App/Trevalo/WheelTasksViews.h"
#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/GUI/AlertHintSystem.h"
#include "Assets/Scripts/GUI/GUIAudioAdsAnchor.h"
#include "Assets/Scripts/GUI/GUIAudioAdsLayer.h"
#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUIButtonRedirectShop.h"
#include "Assets/Scripts/GUI/GUIFeatureGiftsDailyButton.h"
#include "Assets/Scripts/GUI/GUIFeatureMonthlyButton.h"
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"
#include "Assets/Scripts/GUI/GUIFeatureRaceButton.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"
#include "Assets/Scripts/GUI/GUIFeatureTasksButton.h"
#include "Assets/Scripts/GUI/GUIFeatureWheelButton.h"
#include "Assets/Scripts/GUI/GUIGarageViews.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUILayerAnimation.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Assets/Scripts/GUI/GUIMonthlyViews.h"
#include "Assets/Scripts/GUI/GUINotification.h"
#include "Assets/Scripts/GUI/GUIPopupInfoGarage.h"
#include "Assets/Scripts/GUI/GUIPopupInfoLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupInfoSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/GUI/GUIPopupProposal.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"
#include "Assets/Scripts/GUI/GUIPopupVehicleUnlock.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUISeasonViews.h"
#include "Assets/Scripts/GUI/GUIServerLayer.h"
#include "Assets/Scripts/GUI/GUITab.h"
#include "Assets/Scripts/GUI/GUITransitLevelLayer.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/GUI/GUITutorialLayer.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Runtime/Engine/Components/ScheduleAnimation.h"
#include "Runtime/Engine/Components/TargetAnimation.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Runtime/Engine/Extensions/CanvasExtension.h"
#include "Runtime/Engine/Curves/Render/CurveAssets.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectHintText.h"
#include "Runtime/Engine/GUI/Feedback/GUIAudioButton.h"
#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"
#include "Runtime/Engine/GUI/Feedback/GUIVibrateButton.h"
#include "Runtime/Engine/GUI/GUIBannerArea.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUICanvas.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUISafeArea.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasScaler.h"
#include "Vantor/UI/GraphicRaycaster.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo::SceneKit {

using namespace Quorvik::Engine;

namespace {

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

// The feature introduction popup: name, description, the illustration's root and the one button.
void BuildPopupInfoMeet(Vantor::SceneObject* root) {
    auto* popup = View<GUIPopupInfoMeet>(root, "GUIPopupInfoMeet");
    auto* object = popup->sceneObject();
    popup->textName = Text(object, "TextName");
    popup->textDescription = Text(object, "TextDescription");
    popup->infoTemplateRoot = Vantor::Ref<Vantor::Transform>(Rect("InfoTemplateRoot", object)->transform());
    popup->nextButton = Control<GUIButton>(object, "NextButton");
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
    // One walk of the lobby finds every kind of entry; the badges go on after it, kind by kind.
    const auto found =
        lobby->GetComponentsInChildrenEach<::GUIFeatureGiftsDailyButton, ::GUIFeatureWheelButton, ::GUIFeatureTasksButton,
                                           ::GUIFeatureMonthlyButton, ::GUIFeatureRaceButton, ::GUIFeatureSeasonButton,
                                           ::GUIFeatureProfileButton, ::GUITab>(true);
    const auto place = [&found]<typename Entry>(const char* id) {
        for (Entry* entry : std::get<std::vector<Entry*>>(found)) Badge(Rect("Badge", entry->sceneObject()), id);
    };
    place.operator()<::GUIFeatureGiftsDailyButton>(N::GiftDaily);
    place.operator()<::GUIFeatureWheelButton>(N::Wheel);
    place.operator()<::GUIFeatureTasksButton>(N::Tasks);
    place.operator()<::GUIFeatureMonthlyButton>(N::Monthly);
    place.operator()<::GUIFeatureRaceButton>(N::Race);
    place.operator()<::GUIFeatureSeasonButton>(N::SeasonEvent);
    place.operator()<::GUIFeatureProfileButton>(N::Avatar);
    for (::GUITab* tab : std::get<std::vector<::GUITab*>>(found)) {
        const char* id = tab->type == ::GUITab::TabType::Shop          ? N::GiftStore
                         : tab->type == ::GUITab::TabType::HardMode    ? N::Hardmode
                         : tab->type == ::GUITab::TabType::Leaderboard ? N::Leaderboard
                         : tab->type == ::GUITab::TabType::Garage      ? N::Garage
                                                                       : nullptr;
        if (id != nullptr && tab->rootBadge) Badge(tab->rootBadge->sceneObject(), id);
    }
}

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

// A full-canvas image under the rest of `parent`'s children: it stops every touch to what lies
// under `parent` while it is shown.
void Backdrop(Vantor::SceneObject* parent, float reach) {
    auto* backdrop = Rect("Backdrop", parent);
    backdrop->transform()->SetAsFirstSibling();
    auto* rect = backdrop->GetComponent<Vantor::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({2.0f * reach, 2.0f * reach});
    backdrop->AddComponent<Vantor::Image>();
}

// Over every other view: the popups (10), the shop layer (20) and the popups over it (30).
constexpr int32_t TouchBlockOrder = 100;

// What a touch reaches on the canvas: every button is a target of its own at a place of its own
// (eight across from the top of the reference screen, as many rows down as there are buttons), a
// popup draws over the screens, HUDs and layers under it and its backdrop stops touches to all
// that lies under it, a layer's touch block does the same while the layer shows it, and graphics
// that are only shown let touches through. The shop layer's block lies under its own items; the
// blocks of the waits, transits, splash and flow controller have no items and stand over
// everything, whatever they show over.
void Reachable(Vantor::SceneObject* root) {
    // Found before any graphic or backdrop is added: those added below are not walked again.
    const auto [graphics, buttons, popups, layers, waits, curves, transits, splashes, flows] =
        root->GetComponentsInChildrenEach<Vantor::Graphic, GUIButton, GUIPopup, ::GUILayerAnimation, GUILayerWait, GUILayerCurve,
                                          GUILayerTransit, GUILayerSplash, ::GUIProfileLayer>(true);
    for (auto* graphic : graphics) graphic->SetRaycastTarget(false);
    int32_t slot = 0;
    for (auto* button : buttons) {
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
    for (auto* popup : popups) {
        // A popup that sorts itself keeps its order.
        auto* own = popup->GetComponent<Vantor::Canvas>();
        if (own == nullptr) own = popup->sceneObject()->AddComponent<Vantor::Canvas>();
        if (!own->overrideSorting()) {
            own->SetOverrideSorting(true);
            own->SetSortingOrder(10);
        }
        Backdrop(popup->sceneObject(), reach);
    }
    // The layer shows and hides its touch block with itself; the block lies under its items.
    for (auto* layer : layers)
        if (GUICollider* block = layer->touchBlock.get()) {
            block->transform()->SetAsFirstSibling();
            Backdrop(block->sceneObject(), reach);
        }
    const auto over = [reach](Vantor::Component* block) {
        if (block == nullptr) return;
        auto* canvas = block->sceneObject()->AddComponent<Vantor::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(TouchBlockOrder);
        Backdrop(block->sceneObject(), reach);
    };
    for (auto* layer : waits) over(layer->touchBlock.get());
    for (auto* layer : curves) over(layer->touchBlock.get());
    for (auto* layer : transits) over(layer->touchBlock.get());
    for (auto* layer : splashes) over(layer->touchBlock.get());
    for (auto* layer : flows) over(layer->guiTouchBlock.get());
}

// The root canvas's size in canvas points: its display divided by the scale its scaler gives.
Vantor::Vector2 InterfaceSize(const Vantor::Canvas* canvas, const Vantor::CanvasScaler* scaler) {
    float factor = Quorvik::Engine::CanvasExtension::ExtHandle(scaler).first;
    if (!(factor > 0.0f)) factor = 1.0f;
    const Vantor::Vector2 display = canvas->renderingDisplaySize();
    return {display.x / factor, display.y / factor};
}

}  // namespace

// The interface launcher beside one root canvas holding the stock layers, stored as the editor
// stores a scene: the canvas's children inactive until its start brings them up. The splash
// shows from the start and fills with the launch; the others wait to be shown.
void BuildInterface(Vantor::Scene) {
    auto* launcher = Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>();
    launcher->sceneGame = Additive(Scenes::Game);

    auto* root = Vantor::SceneObject::Create<Vantor::RectTransform>("Canvas");
    root->SetActive(false);
    auto* rootCanvas = root->AddComponent<Vantor::Canvas>();
    auto* scaler = root->AddComponent<Vantor::CanvasScaler>();
    scaler->uiScaleMode = Vantor::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.5f;
    // An overlay canvas spans the screen at its scale: the size its stretched layers and the
    // elements anchored to them are placed against.
    const Vantor::Vector2 size = InterfaceSize(rootCanvas, scaler);
    root->GetComponent<Vantor::RectTransform>()->SetSizeDelta(size);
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
    BuildBundlePopups(lobby);
    {
        auto* proposal = View<::GUIPopupProposal>(lobby, "GUIPopupProposal");
        proposal->buttonFree = Control<GUIButton>(proposal->sceneObject(), "ButtonFree");
        Label(proposal->buttonFree->sceneObject(), "Text", "button_free");
        proposal->buttonAd = Control<GUIButton>(proposal->sceneObject(), "ButtonAd");
        Label(proposal->buttonAd->sceneObject(), "Text", "button_watch_ad");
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
        Label(info->sceneObject(), "Text", "gui_popup_info_leaderboard");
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
    // This model places by the local position: the anchored one from the anchor point of the
    // holder, which spans the interface around its centre once stretched.
    anchorRect->SetLocalPosition({size.x * (anchorRect->anchorMin().x - 0.5f) + anchorRect->anchoredPosition().x,
                                  size.y * (anchorRect->anchorMin().y - 0.5f) + anchorRect->anchoredPosition().y, 0.0f});
    anchor->AddComponent<::GUIAudioAdsAnchor>();

    AddFeedback(root);
    Reachable(root);
    canvas->OnEditorBeforeSerialize();
    root->SetActive(true);
}

}  // namespace Trevalo::SceneKit
