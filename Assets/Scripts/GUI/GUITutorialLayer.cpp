/*
 * Shows one of two pointing hands for a set time, then records the feature as seen and guided in
 * the profile statistics. ShowHand places the hand and starts a routine that waits, hides both
 * hands and writes the flags; HideHand stops the stored routines and hides the hands at once.
 */
#include "Assets/Scripts/GUI/GUITutorialLayer.h"

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"

using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::GUIBehaviour;

GUIBehaviour::Event GUITutorialLayer::OnLifecycleAwake() {
    HideHand();
    return GUILayerTutorial::OnLifecycleAwake();
}

void GUITutorialLayer::HideHand() {
    for (const auto& handle : hands) StopCoroutine(handle);
    hands.clear();
    HideHands();
}

void GUITutorialLayer::HideHands() {
    for (auto* hand : {handRect.get(), handFromTopRect.get()})
        if (hand != nullptr) hand->sceneObject()->SetActive(false);
}

void GUITutorialLayer::ShowHand(Vantor::Vector3 position, Vantor::Vector3 scale, FeatureType featureType, bool fromTop) {
    Vantor::RectTransform* hand = fromTop ? handFromTopRect.get() : handRect.get();
    if (hand != nullptr) {
        hand->sceneObject()->SetActive(true);
        hand->SetPosition(position);
        hand->SetLocalScale(scale);
    }
    // Runs even when the hand object is unset, so the feature is still recorded after the wait.
    hands.push_back(StartCoroutine(Hand(featureType)));
}

Vantor::Routine GUITutorialLayer::Hand(FeatureType featureType) {
    co_await Vantor::WaitForSeconds{ProgressSettings::PresentationAnimation()};
    HideHands();
    auto* manager = GameLauncher::Manager<Quorvik::Engine::ProfileManager>();
    ProfileStatistics* statistics = nullptr;
    if (manager == nullptr || !manager->TrySegment(statistics) || statistics == nullptr) co_return;
    // Or-ing keeps the features already marked: 001 with 100 gives 101, and marking one twice
    // changes nothing.
    statistics->SeenFeature(statistics->SeenFeature() | featureType);
    statistics->GuidedFeature(statistics->GuidedFeature() | featureType);
}
