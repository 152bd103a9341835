#pragma once

#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/SpriteRenderer.h"

// The ground under the authoring grid, sized to the level.
class BackgroundEditorView : public Vantor::Cloneable<BackgroundEditorView, Vantor::Behaviour> {
public:
    std::vector<Vantor::Ref<Vantor::Transform>> scaleRenderers;
    std::vector<Vantor::Ref<Vantor::SpriteRenderer>> sizeRenderers;

    // Covers x by y unit cells whose first cell is centred at the origin and whose rows run down.
    void UpdateSize(int32_t x, int32_t y);
};
