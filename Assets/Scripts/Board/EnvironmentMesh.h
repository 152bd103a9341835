#pragma once

#include "Vantor/Core/Ref.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"

// One part of a ground piece made of several meshes.
struct EnvironmentMesh {
    Vantor::Ref<Vantor::MeshRenderer> Renderer;
    Vantor::Ref<Vantor::MeshFilter> Filter;
};
