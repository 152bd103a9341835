/*
 * Builds a flat rectangle whose positions, normals and texture coordinates share one vertex order.
 */
#include "Runtime/Engine/Utils/MeshUtils.h"

namespace Quorvik::Engine {

std::unique_ptr<Vantor::Mesh> MeshUtils::CreateQuad(float width, float height) {
    auto mesh = std::make_unique<Vantor::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {width, 0, 0}, {0, height, 0}, {width, height, 0}});
    // Both triangles share the diagonal between vertices 1 and 2.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    return mesh;
}

}  // namespace Quorvik::Engine
