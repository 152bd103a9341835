#include "Assets/Scripts/GUI/GUIFeatureButton.h"

#include "Assets/Scripts/GUI/GUIProfileLayer.h"

void GUIFeatureButton::GuideFeature(GUIProfileLayer* layer) {
    if (guiding || layer == nullptr || !IsActive() || !GUIProfileLayer::IsFeatureGuide(feature) ||
        GUIProfileLayer::IsFeatureGuideSeen(feature))
        return;
    guiding = true;
}
