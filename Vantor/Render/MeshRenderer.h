#pragma once

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Render/Renderer.h"

namespace Vantor {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {};

}  // namespace Vantor
