/*
 * Launcher reports set a target between 0 and 1, and one coroutine eases the shown value towards
 * it. Awake subscribes and empties the bar, and OnDestroy drops the subscription and stops the
 * routine.
 */
#include "Assets/Scripts/GUI/GUILoadingLayer.h"

#include <algorithm>
#include <cmath>

#include "Vantor/Frame/Time.h"

void GUILoadingLayer::Awake() {
    if (auto* logo = launcher.get()) subscription = logo->OnLoading.Add([this](float progress) { Loading(progress); });
    if (auto* bar = loadingBar.get()) bar->Empty(MaxProgress);
}

void GUILoadingLayer::OnDestroy() {
    if (auto* logo = launcher.get(); logo && subscription.Valid()) logo->OnLoading.Remove(subscription);
    subscription = {};
    if (routine) StopCoroutine(routine);
    routine = {};
}

void GUILoadingLayer::Loading(float progress) {
    // NaN counts as nothing loaded.
    targetValue = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, MaxProgress);
    // The old routine goes first, so two never move currentValue in one frame; the value itself is
    // kept, and the bar continues from where it stands.
    if (routine) StopCoroutine(routine);
    routine = StartCoroutine(Animate());
}

void GUILoadingLayer::Show(float value) {
    if (auto* bar = loadingBar.get()) bar->Set(MaxProgress, std::min(value, MaxProgress));
}

Vantor::Routine GUILoadingLayer::Animate() {
    while (std::fabs(currentValue - targetValue) > MinLerpRange) {
        // The factor stops at 1 so a long frame cannot overshoot: at speed 2, a 0.1 s frame covers
        // a fifth of the gap and 0.5 s covers it all.
        currentValue += (targetValue - currentValue) * std::clamp(animationSpeed * Vantor::Time::deltaTime(), 0.0f, 1.0f);
        Show(currentValue);
        co_await Vantor::NextFrame{};
    }
    currentValue = targetValue;
    Show(currentValue);
}
