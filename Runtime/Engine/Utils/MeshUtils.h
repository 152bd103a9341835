#pragma once

#include <memory>

#include "Vantor/Render/Mesh.h"

namespace Quorvik::Engine {

class MeshUtils {
public:
    // A quad in the xy plane from the origin: left-bottom, right-bottom, left-top, right-top,
    // facing -z.
    static std::unique_ptr<Vantor::Mesh> CreateQuad(float width, float height);
};

}  // namespace Quorvik::Engine
