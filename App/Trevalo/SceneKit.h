#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Launcher/SceneMode.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"

class GUIFeatureButton;
class GUIUniversalOfferBundle;
class GUIMapScroll;

namespace Quorvik::Engine {
class GUICollider;
}

namespace Vantor {
class Scene;
}

// The pieces the scene builders share, and the builders of the interface scene's parts: each
// source builds a few parts, so no one source compiles the whole interface.
namespace Trevalo::SceneKit {

// An additive scene the launchers load beside their own.
Quorvik::Engine::SceneMode Additive(const char* name);

Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent);
Vantor::Ref<Vantor::RectTransform> RectRef(const std::string& name, Vantor::SceneObject* parent);
// A rectangle the code shows and hides, hidden until then.
Vantor::Ref<Vantor::RectTransform> Hidden(const std::string& name, Vantor::SceneObject* parent);

// A money widget of one currency with its text.
GUIMoney* Money(const std::string& name, Vantor::SceneObject* parent, const char* currency, GUIMoney::UpdateType update);

inline constexpr std::pair<MoneyType, const char*> BankCurrencies[] = {
    {MoneyType::Coins, "Coins"}, {MoneyType::Tickets, "Tickets"}, {MoneyType::Cups, "Cups"},
    {MoneyType::Hints, "Hints"}, {MoneyType::Sirens, "Sirens"}};

// A popup of the interface, hidden until shown.
template <class T>
T* Popup(Vantor::SceneObject* root, const std::string& name) {
    auto* object = Rect(name, root);
    object->AddComponent<Vantor::CanvasGroup>();
    return object->AddComponent<T>();
}

// A button with its label, the text of a locale key.
Quorvik::Engine::GUIButton* Button(const std::string& name, Vantor::SceneObject* parent, const std::string& key);

// A layer on its own canvas and group below the root canvas, named after its type.
template <class T>
T* Layer(Vantor::SceneObject* root, const std::string& name, Quorvik::Engine::GUILayer::Behaviour behaviour) {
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

Vantor::Ref<Quorvik::Engine::GUICollider> TouchBlock(Quorvik::Engine::GUILayer* layer);

template <class T>
Vantor::Ref<T> Control(Vantor::SceneObject* parent, const std::string& name) {
    return Vantor::Ref<T>(Rect(name, parent)->AddComponent<T>());
}

Vantor::Ref<Quorvik::Engine::GUIText> Text(Vantor::SceneObject* parent, const std::string& name);
// A label: the text of a language-table key, following every language change.
Vantor::Ref<Quorvik::Engine::GUIText> Label(Vantor::SceneObject* parent, const std::string& name, const std::string& key);
// A text the code writes: it starts empty rather than resolving a key.
Vantor::Ref<Quorvik::Engine::GUIText> Written(Vantor::SceneObject* parent, const std::string& name);

// A rewarded-ad button on its own button: the video look with its ready and not-ready icons,
// and the tickets look with its price.
template <class T>
Vantor::Ref<T> AdButton(Vantor::SceneObject* parent, const std::string& name) {
    Vantor::SceneObject* object = Rect(name, parent);
    auto* ad = object->AddComponent<T>();
    ad->button = Vantor::Ref<Quorvik::Engine::GUIButton>(object->AddComponent<Quorvik::Engine::GUIButton>());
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
    redirect->button = Vantor::Ref<Quorvik::Engine::GUIButton>(Rect(button, object)->AddComponent<Quorvik::Engine::GUIButton>());
    return Vantor::Ref<T>(redirect);
}

// ShopScenes.cpp: the shop, its bundles, the bank and the gift presentation.
void BuildGiftPopups(Vantor::SceneObject* root);
void BuildShopScreen(Vantor::SceneObject* lobby);
void BuildShopLayer(Vantor::SceneObject* root);
void BuildBundlePopups(Vantor::SceneObject* lobby);
void ShopFeatures(Vantor::SceneObject* parent, std::vector<Vantor::Ref<::GUIFeatureButton>>* list);
void BuildBankLayer(Vantor::SceneObject* root);
// A bundle item of that type: its contents, prices, boost time and Buy button.
::GUIUniversalOfferBundle* ShopBundle(Vantor::SceneObject* parent, BundleType type);

// GameViewScenes.cpp: the views of a level and of its end.
void BuildPopupRateUs(Vantor::SceneObject* root);
void BuildGameViews(Vantor::SceneObject* root);
void BuildVictoryBoard(Vantor::SceneObject* root);
void BuildMechanicPreview(Vantor::SceneObject* root);

// LobbyScreens.cpp: the lobby's screens and the popups of its features.
void BuildPopupDailyGift(Vantor::SceneObject* root);
void BuildElementRace(Vantor::SceneObject* parent, int32_t rows, bool victoryProgress);
void BuildPopupRace(Vantor::SceneObject* root, int32_t racers, int32_t gifts);
Vantor::Ref<::GUIMapScroll> BuildMapScroll(Vantor::SceneObject* screen);
void BuildScreenHardmode(Vantor::SceneObject* lobby);
void BuildScreenLeaderboard(Vantor::SceneObject* lobby);
void BuildPopupLeaderboardReward(Vantor::SceneObject* lobby);

// InterfaceScene.cpp: the interface scene around them.
void BuildInterface(Vantor::Scene);

}  // namespace Trevalo::SceneKit
