/*
 * Shows progress through a level's stages as a row of cells, collected from below the root before
 * the editor serializes and switched by SetProgress at run time.
 */
#include "Assets/Scripts/GUI/GUIStageLevelIndicator.h"

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::GUIExtensions;

void GUIStageLevelIndicator::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    cells.clear();
    if (Vantor::RectTransform* rect = root.get())
        for (auto* cell : rect->sceneObject()->GetComponentsInChildren<GUIStageLevelIndicatorCell>(true))
            cells.emplace_back(cell);
}

// With maxLevel 5 and currentLevel 3, cells 0 and 1 are complete, 2 is current, 3 and 4 are
// incomplete and later ones are hidden. Stages beyond the number of cells are not drawn.
void GUIStageLevelIndicator::SetProgress(int32_t maxLevel, int32_t currentLevel) {
    GUIExtensions::GuiSetActive(root.get(), true);
    for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i) {
        GUIStageLevelIndicatorCell* cell = cells[static_cast<size_t>(i)].get();
        // An empty entry still uses up its stage number.
        if (cell == nullptr) continue;
        const bool shown = i < maxLevel;
        if (cell->sceneObject()->activeSelf() != shown) cell->sceneObject()->SetActive(shown);
        if (!shown) continue;
        if (i + 1 < currentLevel)
            cell->SetComplete();
        else if (i + 1 == currentLevel)
            cell->SetCurrent();
        else
            cell->SetIncomplete();
    }
}

void GUIStageLevelIndicator::Hide() { GUIExtensions::GuiSetActive(root.get(), false); }
