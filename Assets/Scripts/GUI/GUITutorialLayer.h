#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Vantor/Frame/Routine.h"

// The game's tutorial overlay, with the pointing hand that guides the player to a newly opened
// feature.
class GUITutorialLayer : public Quorvik::Engine::GUILayerTutorial {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITutorialLayer>(*this); }

    Vantor::Ref<Vantor::RectTransform> handRect;
    Vantor::Ref<Vantor::RectTransform> handFromTopRect;

    void ShowHand(Vantor::Vector3 position, Vantor::Vector3 scale, FeatureType featureType, bool fromTop);
    void HideHand();

protected:
    Event OnLifecycleAwake() override;

private:
    Vantor::Routine Hand(FeatureType featureType);
    void HideHands();

    // The running hand routines: a hand hidden before its time marks nothing.
    std::vector<Vantor::RoutineHandle> hands;
};
