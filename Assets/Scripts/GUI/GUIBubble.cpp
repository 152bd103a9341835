#include "Assets/Scripts/GUI/GUIBubble.h"

#include <utility>

#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::AbstractAnimation;
using Direction = Quorvik::Engine::ICurveAnimation::Direction;

void GUIBubble::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Hide(true, nullptr);
}

void GUIBubble::OnLifecycleDisable(bool refresh) {
    Hide(true, nullptr);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIBubble::Pose(bool shown) {
    if (auto* played = animation.get()) {
        played->sceneObject()->SetActive(true);
        shown ? played->End(Direction::Forward) : played->Begin(Direction::Forward);
        if (!shown) played->sceneObject()->SetActive(false);
    }
}

void GUIBubble::Show(bool immediately, Action callback) {
    auto* played = animation.get();
    if (immediately || played == nullptr) {
        transit = Transit::None;
        Pose(true);
        isShow = true;
        if (!immediately && callback) callback();
        return;
    }
    if (transit == Transit::Forward) return;
    transit = Transit::Forward;
    played->sceneObject()->SetActive(true);
    std::weak_ptr<bool> weak = alive;
    played->Forward([this, weak, callback = std::move(callback)] {
        if (auto live = weak.lock(); !live || !*live || transit != Transit::Forward) return;
        transit = Transit::None;
        isShow = true;
        if (callback) callback();
    });
}

void GUIBubble::Hide(bool immediately, Action callback) {
    auto* played = animation.get();
    if (immediately || played == nullptr) {
        transit = Transit::None;
        Pose(false);
        isShow = false;
        if (!immediately && callback) callback();
        return;
    }
    if (transit == Transit::Backward) return;
    transit = Transit::Backward;
    std::weak_ptr<bool> weak = alive;
    played->Backward([this, weak, callback = std::move(callback)] {
        if (auto live = weak.lock(); !live || !*live || transit != Transit::Backward) return;
        transit = Transit::None;
        if (auto* at = animation.get()) at->sceneObject()->SetActive(false);
        isShow = false;
        if (callback) callback();
    });
}
