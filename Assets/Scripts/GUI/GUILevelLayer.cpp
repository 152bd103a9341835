/*
 * Serves a running board with warnings and with pooled bubbles and coin effects. A warning reason
 * is turned into localized text and then shown on the strip, provided a level is loaded. Board
 * elements reach the layer through IBubbleLayer::Find, borrow an element from its pool, position
 * it and give it back. From its start until its destruction the layer also listens for the end of
 * a level, so that no warning outlives the board.
 */
#include "Assets/Scripts/GUI/GUILevelLayer.h"

#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Vantor/Core/Transform.h"

namespace {

// Null when the pool is not assigned, so borrowers have to check the result. T appears only in the
// return type and cannot be deduced, which is why callers name it.
template <class T, class P>
T* Take(const Vantor::Ref<P>& pool) {
    return pool ? pool->Get() : nullptr;
}

// Without a pool the item is left untouched.
template <class T, class P>
void Give(const Vantor::Ref<P>& pool, T* item) {
    if (pool) pool->Release(item);
}

}  // namespace

// Leaves destroyLevelHandle out on purpose: a copied handle would let one layer remove the other's
// subscription. The copy subscribes for itself in its own OnLifecycleStart.
GUILevelLayer::GUILevelLayer(const GUILevelLayer& other)
    : GUILayer(other),
      warning(other.warning),
      bubblePool(other.bubblePool),
      fireTruckBubblePool(other.fireTruckBubblePool),
      stageVehicleBubblePool(other.stageVehicleBubblePool),
      stageExitPointBubblePool(other.stageExitPointBubblePool),
      coinCountingEffectPool(other.coinCountingEffectPool) {}

GUILevelLayer::~GUILevelLayer() {
    // Acts only when OnLifecycleDestroy has not already removed the listener and cleared the
    // handle.
    if (destroyLevelHandle.Valid()) Quorvik::Engine::LevelManager::OnDestroyLevel().Remove(destroyLevelHandle);
}

std::string GUILevelLayer::TrainMoveWarning() { return LocalisationSettings::LocaleTrainMoveWarning(); }
std::string GUILevelLayer::SirenOnRailwayWarning() { return LocalisationSettings::LocaleSirenOnRailWarning(); }
std::string GUILevelLayer::TrainHint() { return LocalisationSettings::LocaleTrainTouchWarning(); }
std::string GUILevelLayer::StageVehicleTouchedWarning() { return LocalisationSettings::LocaleStageVehicleTouchedWarning(); }

void GUILevelLayer::ShowWarning(GUILevelWarningReason reason) {
    std::string text;
    switch (reason) {
        case GUILevelWarningReason::None:
            break;
        case GUILevelWarningReason::TouchBlockedByTrain:
            text = TrainMoveWarning();
            break;
        case GUILevelWarningReason::CarCantBeMoved:
            text = SirenOnRailwayWarning();
            break;
        case GUILevelWarningReason::TrainTouched:
            text = TrainHint();
            break;
        case GUILevelWarningReason::StageVehicleTouched:
            text = StageVehicleTouchedWarning();
            break;
        default:
            // An unknown reason is logged with its number, as there is no text for it.
            if (auto* log = Quorvik::Engine::Dev::Log())
                log->Warning(this, "Unable to find localisation for type " + std::to_string(static_cast<int32_t>(reason)));
            break;
    }
    // None and unknown reasons arrive here with an empty text and take the same path as the
    // others.
    ShowWarning(text);
}

void GUILevelLayer::ShowWarning(const std::string& text) {
    auto* manager = Quorvik::Engine::GameLauncher::Manager<Quorvik::Engine::LevelManager>();
    Quorvik::Engine::LevelManager::ILevel* level = nullptr;
    // The level itself is not used; finding one is the condition for showing anything, so a call
    // outside a level does nothing.
    if (manager == nullptr || !manager->TryLevel(level)) return;
    if (GUI::GUIWarning* strip = warning.get()) {
        strip->SetText(text);
        strip->Show();
    }
}

// Returns null while no GUILevelLayer can be found, so callers have to test the result before
// borrowing.
IBubbleLayer* IBubbleLayer::Find() {
    GUILevelLayer* layer = nullptr;
    return Quorvik::Engine::GUILayer::TryLayer(layer) ? layer : nullptr;
}

// Each borrowed element has to go back through the release method that matches its getter, so that
// it lands in the pool it came from.
GUICashVanBubble* GUILevelLayer::GetBubble() { return Take<GUICashVanBubble>(bubblePool); }
void GUILevelLayer::ReleaseBubble(GUICashVanBubble* bubble) { Give(bubblePool, bubble); }
GUIFireTruckBubble* GUILevelLayer::GetFireTruckBubble() { return Take<GUIFireTruckBubble>(fireTruckBubblePool); }
void GUILevelLayer::ReleaseFireTruckBubble(GUIFireTruckBubble* bubble) { Give(fireTruckBubblePool, bubble); }
GUIStageVehicleBubble* GUILevelLayer::GetStageVehicleBubble() {
    return Take<GUIStageVehicleBubble>(stageVehicleBubblePool);
}
void GUILevelLayer::ReleaseStageVehicleBubble(GUIStageVehicleBubble* bubble) { Give(stageVehicleBubblePool, bubble); }
GUIStageExitPointBubble* GUILevelLayer::GetStageExitPointBubble() {
    return Take<GUIStageExitPointBubble>(stageExitPointBubblePool);
}
void GUILevelLayer::ReleaseStageExitPointBubble(GUIStageExitPointBubble* bubble) {
    Give(stageExitPointBubblePool, bubble);
}
GUICoinCountingEffect* GUILevelLayer::GetCoinDecreasingEffect() {
    return Take<GUICoinCountingEffect>(coinCountingEffectPool);
}
void GUILevelLayer::ReleaseCoinDecreasingEffect(GUICoinCountingEffect* effect) { Give(coinCountingEffectPool, effect); }

void GUILevelLayer::SetBubblePosition(GUITimerBubble* bubble, Vantor::Vector3 worldPosition) {
    if (!Vantor::Object::IsAlive(bubble)) return;
    const auto* parent = dynamic_cast<const Vantor::RectTransform*>(bubble->transform()->parent());
    Vantor::Vector3 world;
    // The result depends on the parent's plane, so a bubble has to be under its final parent
    // before it is positioned.
    if (!Quorvik::Engine::GUICamera::TryGameToWorld(parent, worldPosition, world)) return;
    bubble->transform()->SetPosition(world);
}

void GUILevelLayer::SetCoinDecreasingEffectPosition(GUICoinCountingEffect* effect, Vantor::Vector3 worldPosition) {
    if (!Vantor::Object::IsAlive(effect)) return;
    // No camera projection happens here, unlike for bubbles: the caller passes a point already in
    // the interface's world space. An effect without a RectTransform stays where it is.
    if (auto* rect = dynamic_cast<Vantor::RectTransform*>(effect->transform())) rect->SetPosition(worldPosition);
}

void GUILevelLayer::HideWarning() {
    if (GUI::GUIWarning* strip = warning.get()) strip->Hide();
}

void GUILevelLayer::OnLifecycleStart() {
    GUILayer::OnLifecycleStart();
    // The strip starts hidden, whatever state it was authored in.
    HideWarning();
    // Subscribes once even if start runs again; a second Add would overwrite the handle and leave
    // the first listener with no way to remove it.
    if (!destroyLevelHandle.Valid()) {
        // The listener looks the layer up through a reference instead of holding a bare this, and
        // does nothing if the layer is gone.
        Vantor::Ref<GUILevelLayer> self(this);
        destroyLevelHandle = Quorvik::Engine::LevelManager::OnDestroyLevel().Add([self](Quorvik::Engine::LevelManager*) {
            if (GUILevelLayer* layer = self.get()) layer->HideWarning();
        });
    }
}

void GUILevelLayer::OnLifecycleDestroy() {
    if (destroyLevelHandle.Valid()) Quorvik::Engine::LevelManager::OnDestroyLevel().Remove(destroyLevelHandle);
    // An empty handle keeps the destructor from removing the listener a second time.
    destroyLevelHandle = {};
    GUILayer::OnLifecycleDestroy();
}
