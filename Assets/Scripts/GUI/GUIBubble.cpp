/*
 * Runs a panel's show and hide as a small state machine over one animation. Show and Hide either
 * pose the panel at once or start a move and queue the callback, and Arrive closes the move and
 * runs the queue. The shown flag changes only at arrival, so it still reads false while the first
 * show plays.
 */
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
        // The object is active while being posed, and a hidden pose switches it off only
        // afterwards.
        shown ? played->End(Direction::Forward) : played->Begin(Direction::Forward);
        if (!shown) played->sceneObject()->SetActive(false);
    }
}

void GUIBubble::Arrive(Transit move) {
    // An end reported for a direction that is no longer current is ignored, as after a turn or an
    // immediate switch.
    if (transit != move) return;
    transit = Transit::None;
    isShow = move == Transit::Forward;
    if (!isShow)
        if (auto* at = animation.get()) at->sceneObject()->SetActive(false);
    std::weak_ptr<bool> weak = alive;
    for (Action& callback : std::exchange(waiting, {})) {
        // A callback may destroy the bubble; the queue was moved out beforehand, and this check
        // stops the rest from running.
        if (auto live = weak.lock(); !live || !*live) return;
        if (callback) callback();
    }
}

void GUIBubble::Show(bool immediately, Action callback) {
    auto* played = animation.get();
    if (immediately || played == nullptr) {
        transit = Transit::None;
        waiting.clear();
        Pose(true);
        isShow = true;
        // An immediate call drops its callback; this runs only when the animation is absent.
        if (!immediately && callback) callback();
        return;
    }
    if (transit == Transit::Forward) {
        waiting.push_back(std::move(callback));
        return;
    }
    transit = Transit::Forward;
    // Replacing the queue discards callbacks of a hide being turned round.
    waiting.assign(1, std::move(callback));
    played->sceneObject()->SetActive(true);
    std::weak_ptr<bool> weak = alive;
    played->Forward([this, weak] {
        if (auto live = weak.lock(); live && *live) Arrive(Transit::Forward);
    });
}

void GUIBubble::Hide(bool immediately, Action callback) {
    auto* played = animation.get();
    if (immediately || played == nullptr) {
        transit = Transit::None;
        waiting.clear();
        Pose(false);
        isShow = false;
        if (!immediately && callback) callback();
        return;
    }
    if (transit == Transit::Backward) {
        waiting.push_back(std::move(callback));
        return;
    }
    transit = Transit::Backward;
    waiting.assign(1, std::move(callback));
    std::weak_ptr<bool> weak = alive;
    played->Backward([this, weak] {
        if (auto live = weak.lock(); live && *live) Arrive(Transit::Backward);
    });
}
