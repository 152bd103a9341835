/*
 * Writes fixed corner coordinates into the second texture set of a mesh's first four vertices.
 */
#include "Runtime/Engine/GUI/GUIEffectFlow.h"

#include <algorithm>

namespace Quorvik::Engine {

void GUIEffectFlow::Awake() {
    // The order is row by row, not around the edge: vertex 1 is (1, 0), vertex 2 is (0, 1).
    uv = {Vantor::Vector2(0.0f, 0.0f), Vantor::Vector2(1.0f, 0.0f), Vantor::Vector2(0.0f, 1.0f), Vantor::Vector2(1.0f, 1.0f)};
}

void GUIEffectFlow::ModifyMesh(Vantor::VertexHelper& vertexHelper) {
    const int32_t count = std::min(vertexHelper.currentVertCount(), 4);
    for (int32_t i = 0; i < count; ++i) {
        vertexHelper.PopulateUIVertex(vertex, i);
        const Vantor::Vector2 at = uv[static_cast<std::size_t>(i)];
        vertex.uv1 = Vantor::Vector4(at.x, at.y, vertex.uv0.z, vertex.uv0.w);
        vertexHelper.SetUIVertex(vertex, i);
    }
}

}  // namespace Quorvik::Engine
