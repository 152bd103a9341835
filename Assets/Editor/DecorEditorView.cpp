/*
 * Builds the pairs of decor kind and child object that UpdateVisuals switches between.
 */
#include "Assets/Editor/DecorEditorView.h"

#include "Runtime/Engine/Values/EnumUtils.h"

void DecorEditorView::OnEnable() {
    // Existing pairs are kept as they are, so enabling again adds no duplicates.
    if (!decorTypeViews.empty()) return;
    Vantor::Transform* own = transform();
    for (int32_t i = 0; i < own->childCount(); ++i) {
        Vantor::SceneObject* child = own->GetChild(i)->sceneObject();
        ::DecorType type{};
        // A child whose name does not parse as a kind gets no pair, so UpdateVisuals leaves it
        // alone.
        if (Quorvik::Engine::EnumUtils::TryParse(child->name(), type)) decorTypeViews.emplace_back(type, child);
    }
}
