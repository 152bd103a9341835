/*
 * Runs the guide of a lobby button and forwards its taps to virtual handlers. GuideFeature shows
 * the hand and bubble and starts a timed routine; either that routine or an interaction reported
 * by GUIInteractable hides them and records the feature as seen. Enabling and disabling go through
 * Reset, which ends the guide without recording it, so an interrupted guide can be shown again.
 */
#include "Assets/Scripts/GUI/GUIFeatureButton.h"

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUITutorialLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::GUIInteractable;
using Quorvik::Engine::InteractType;

namespace {
GUITutorialLayer* Tutorial() { return Quorvik::Engine::GUILayer::Layer<GUITutorialLayer>(); }
void Shown(Vantor::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->sceneObject()->SetActive(active);
}
}  // namespace

// The handlers capture a raw this, so they must be removed before the object goes away.
GUIFeatureButton::~GUIFeatureButton() { Unsubscribe(); }

void GUIFeatureButton::Interact(bool value) {
    GUIInteractable::Interact(value);
    if (auto* at = button.get()) at->Interact(value);
}

GUIFeatureButton::Event GUIFeatureButton::OnLifecycleAwake() {
    Shown(handGuide.get(), false);
    return GUIInteractable::OnLifecycleAwake();
}

void GUIFeatureButton::OnLifecycleEnable(bool refresh) {
    GUIInteractable::OnLifecycleEnable(refresh);
    // Enables may repeat without a disable between them (a refresh): one subscription each.
    Unsubscribe();
    if (auto* at = button.get()) {
        // Brings the button in line with a value that may have been stored before it was set.
        at->Interact(interact);
        clickHandle = at->OnClick.Add([this](Vantor::PointerEventData* data) { Button_OnClick(data); });
        nonClickHandle = at->NonClick.Add([this](Vantor::PointerEventData* data) { Button_NonClick(data); });
        subscribed = button;
    }
    // The interaction event is shared by all interactables, so a touch on another one also ends
    // this guide.
    interactHandle = GUIInteractable::OnInteract().Add([this](GUIInteractable*, InteractType) { SkipActiveGuideFeature(); });
    Reset();
}

void GUIFeatureButton::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    Reset();
    GUIInteractable::OnLifecycleDisable(refresh);
}

// Uses the button remembered at subscription, since the public field may have changed meanwhile.
// Clearing the handles makes a second call harmless.
void GUIFeatureButton::Unsubscribe() {
    if (auto* at = subscribed.get()) {
        if (clickHandle.Valid()) at->OnClick.Remove(clickHandle);
        if (nonClickHandle.Valid()) at->NonClick.Remove(nonClickHandle);
    }
    subscribed = nullptr;
    clickHandle = {};
    nonClickHandle = {};
    if (interactHandle.Valid()) GUIInteractable::OnInteract().Remove(interactHandle);
    interactHandle = {};
}

void GUIFeatureButton::Reset() {
    isGuiding = false;
    StopAllCoroutines();
    FinishGuideFeature();
}

void GUIFeatureButton::GuideFeature(GUIProfileLayer* layer) {
    // An already running guide is refused as well, so two timers never compete.
    if (isGuiding || layer == nullptr || !sceneObject()->activeInHierarchy() || !GUIProfileLayer::IsFeatureGuide(feature) ||
        GUIProfileLayer::IsFeatureGuideSeen(feature))
        return;
    StartGuideFeature();
    StartCoroutine(Guide(ProgressSettings::PresentationAnimation()));
}

// Reaches the end only if not stopped: Reset and SkipActiveGuideFeature stop it first, so the
// guide is not finished a second time.
Vantor::Routine GUIFeatureButton::Guide(float seconds) {
    co_await Vantor::WaitForSeconds{seconds};
    FinishGuideFeature();
    SeenGuideFeature();
}

bool GUIFeatureButton::SkipActiveGuideFeature() {
    if (!isGuiding) return false;
    StopAllCoroutines();
    FinishGuideFeature();
    SeenGuideFeature();
    return true;
}

void GUIFeatureButton::SeenGuideFeature() {
    // The feature is added as a bit to those already seen: 1 with 4 gives 5, and adding 4 again
    // leaves 5.
    if (auto* statistics = ::ProfileManager::Segment<ProfileStatistics>())
        statistics->GuidedFeature(statistics->GuidedFeature() | feature);
}

// The flag is set even when the hand or bubble is missing, so the timer and skipping work the
// same.
void GUIFeatureButton::StartGuideFeature() {
    isGuiding = true;
    if (auto* hand = handGuide.get())
        if (auto* tutorial = Tutorial()) tutorial->ShowHand(hand->position(), hand->localScale(), feature, handGuideFromTop);
    Shown(bubbleGuide.get(), true);
}

void GUIFeatureButton::FinishGuideFeature() {
    isGuiding = false;
    if (handGuide.get() != nullptr)
        if (auto* tutorial = Tutorial()) tutorial->HideHand();
    Shown(bubbleGuide.get(), false);
}
