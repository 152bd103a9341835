#pragma once

#include <memory>

#include "Assets/Scripts/Flow/FeatureType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"

class GUIProfileLayer;

// The lobby's button of a feature. So far its feature and whether its guide was started.
class GUIFeatureButton : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureButton>(*this); }
    // Starts the guide once: the button is active, its feature is guided and the guide unseen.
    void GuideFeature(GUIProfileLayer* layer);
    FeatureType TypeFeature() const { return feature; }
    bool Guiding() const { return guiding; }

    FeatureType feature = FeatureType::None;

private:
    bool guiding = false;
};
