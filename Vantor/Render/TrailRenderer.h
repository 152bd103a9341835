#pragma once

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Render/LineRenderer.h"
#include "Vantor/Render/Renderer.h"

namespace Vantor {

// The engine's trail: the look of its strip, how long a point lives and how far the object
// must move for a new one. This model draws nothing by itself.
class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
public:
    LineLook look;
    float time = 5.0f;
    float minVertexDistance = 0.1f;
};

}  // namespace Vantor
