#include "Assets/Scripts/Board/ElementStageExitPointModel.h"

#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Vantor/Core/SceneObject.h"

namespace {
template <class B>
void TurnArrow(B* b, Quorvik::Engine::Direction2D d) {
    if constexpr (requires { b->SetDirection(d); }) b->SetDirection(d);
}
template <class B>
void ShowNow(B* b, bool animate) {
    if constexpr (requires { b->ShowImmediate(); }) {
        if (animate) b->StartCoroutine(b->Show());
        else b->ShowImmediate();
    }
}
template <class B>
Vantor::Routine HideOf(B* b) {
    if constexpr (requires { b->Hide(); }) co_await b->Hide();
    co_return;
}
}  // namespace

bool ElementStageExitPointModel::IsBubbleVisible() const {
    const GUIStageExitPointBubble* held = bubble.get();
    return held != nullptr && held->sceneObject()->activeSelf();
}

void ElementStageExitPointModel::UpdateDirection(Quorvik::Engine::Direction2D value) {
    direction = value;
    if (GUIStageExitPointBubble* held = bubble.get()) TurnArrow(held, direction);
}

bool ElementStageExitPointModel::TryGetLevelLayer(GUILevelLayer*& layer) {
    if (!cachedLevelLayer) {
        GUILevelLayer* found = nullptr;
        if (Quorvik::Engine::GUILayer::TryLayer(found)) cachedLevelLayer = found;
    }
    layer = cachedLevelLayer.get();
    return layer != nullptr;
}

void ElementStageExitPointModel::UpdateBubble(Vantor::Vector3 position, bool animate) {
    GUILevelLayer* layer = nullptr;
    if (!TryGetLevelLayer(layer)) return;
    if (!bubble) {
        GUIStageExitPointBubble* taken = layer->GetStageExitPointBubble();
        if (taken == nullptr) return;
        bubble = taken;
        TurnArrow(taken, direction);
        ShowNow(taken, animate);
    }
    layer->SetBubblePosition(bubble.get(), position);
}

void ElementStageExitPointModel::Release(GUIStageExitPointBubble* given) {
    if (given == nullptr) return;
    GUILevelLayer* layer = nullptr;
    if (TryGetLevelLayer(layer)) layer->ReleaseStageExitPointBubble(given);
    else given->sceneObject()->SetActive(false);
}

void ElementStageExitPointModel::HideBubble() {
    GUIStageExitPointBubble* held = bubble.get();
    bubble = {};
    Release(held);
}

Vantor::Routine ElementStageExitPointModel::HideBubbleAnimated() {
    Vantor::Ref<GUIStageExitPointBubble> hiding = bubble;
    bubble = {};
    if (GUIStageExitPointBubble* held = hiding.get()) co_await HideOf(held);
    Release(hiding.get());
}
