/*
 * Fits the ground to the grid by scale or by sprite size, skipping empty references, then centres
 * its own transform on the grid.
 */
#include "Assets/Editor/BackgroundEditorView.h"

#include "Vantor/Core/Transform.h"

void BackgroundEditorView::UpdateSize(int32_t x, int32_t y) {
    const auto width = static_cast<float>(x);
    const auto height = static_cast<float>(y);
    for (const auto& entry : scaleRenderers) {
        if (Vantor::Transform* scaled = entry.get()) scaled->SetLocalScale({width, height, 1.0f});
    }
    for (const auto& entry : sizeRenderers) {
        if (Vantor::SpriteRenderer* sized = entry.get()) sized->SetSize({width, height});
    }
    Vantor::Transform* own = transform();
    // The first cell is centred at the origin, so the grid starts half a unit before it: 10 by 12
    // cells put the centre at (4.5, -5.5). The depth is kept.
    own->SetPosition({width * 0.5f - 0.5f, -height * 0.5f + 0.5f, own->position().z});
}
