#pragma once

#include <vector>

#include "Assets/Scripts/Board/EnvironmentMesh.h"
#include "Assets/Scripts/Board/EnvironmentModel.h"

// A ground piece made of several meshes (the rails and their sleepers).
class EnvironmentMultipleMeshModel : public Vantor::Cloneable<EnvironmentMultipleMeshModel, EnvironmentModel> {
public:
    std::vector<EnvironmentMesh> mesh;

    const std::vector<EnvironmentMesh>& Mesh() const { return mesh; }
};
