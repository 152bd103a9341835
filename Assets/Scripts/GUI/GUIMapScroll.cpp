/*
 * Gathers the map nodes into a list and numbers them in a row, so the node at index i carries the
 * first number plus i. TryNode searches by those numbers, so it depends on the last Setup.
 */
#include "Assets/Scripts/GUI/GUIMapScroll.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Vantor/Core/SceneObject.h"

void GUIMapScroll::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    guiNodes.clear();
    if (Vantor::RectTransform* root = rootMap.get())
        for (GUIMapNode* node : root->sceneObject()->GetComponentsInChildren<GUIMapNode>(true)) guiNodes.emplace_back(node);
    // After the reversal the last node in the hierarchy has index 0 and so gets the lowest number.
    std::reverse(guiNodes.begin(), guiNodes.end());
}

void GUIMapScroll::Setup(ProfileStatistics* statistics) {
    int32_t first = 0;
    if (statistics != nullptr) {
        const int32_t level = statistics->LevelsProgression();
        // The minimum matters only for a negative completedShown: level 7 with 2 starts at 5,
        // while -1 would give 8 and is held at 7.
        first = std::min(level - completedShown, level);
    }
    for (std::size_t i = 0; i < guiNodes.size(); ++i)
        if (GUIMapNode* node = guiNodes[i].get()) node->Setup(statistics, first + static_cast<int32_t>(i));
}

bool GUIMapScroll::TryNode(int32_t number, GUIMapNode*& node) const {
    // Without statistics every node carries 0, so a search for 0 then returns the first one.
    for (const auto& at : guiNodes)
        if (GUIMapNode* candidate = at.get(); candidate != nullptr && candidate->NodeNumber() == number) {
            node = candidate;
            return true;
        }
    node = nullptr;
    return false;
}

void GUIMapScroll::NodeAnimationClaim(int32_t, std::function<void()> callback) {
    if (callback) callback();
}
