#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The four parallel arrays of a mesh, ready to be handed to a renderer's mesh object:
// vertex positions, normals, texture coordinates and triangle indices (three per triangle).
struct MeshValue {
    std::vector<Vantor::Vector3> vertices;
    std::vector<Vantor::Vector3> normals;
    std::vector<Vantor::Vector2> uv;
    std::vector<int32_t> triangles;
};

}  // namespace Quorvik::Engine
