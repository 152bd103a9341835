/*
 * Sizes one strip node by whether its number is the progression level, then activates its visuals
 * and gives them the same data.
 */
#include "Assets/Scripts/GUI/GUIMapNode.h"

#include <utility>

#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Vantor/Core/SceneObject.h"

void GUIMapNode::Setup(ProfileStatistics* statistics, int32_t number) {
    if (statistics == nullptr) {
        // The layout and the visuals keep their last state on this path.
        nodeNumber = 0;
        return;
    }
    const bool current = number == statistics->LevelsProgression();
    // The two elements get opposite states, so only one of them is enabled after a set-up.
    if (Vantor::LayoutElement* element = layoutElementShort.get()) element->SetEnabled(!current);
    if (Vantor::LayoutElement* element = layoutElementLong.get()) element->SetEnabled(current);
    nodeNumber = number;
    if (GUIMapNodeVisuals* visuals = guiNode.get()) {
        visuals->sceneObject()->SetActive(true);
        visuals->Setup(statistics, number);
    }
}

void GUIMapNode::AnimationClaim(std::function<void()> callback) {
    if (callback) callback();
}
