#pragma once

#include "Assets/Scripts/Board/Settings/EnvironmentType.h"
#include "Assets/Scripts/Board/Settings/ShapeType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Tiles/TileMask.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"

// One authored ground piece: the kind of ground, the shape and the neighbour mask it fits.
// It is never drawn itself; its mesh is merged into the ground's meshes.
class EnvironmentModel : public Vantor::Cloneable<EnvironmentModel, Quorvik::Engine::GameBehaviour> {
public:
    EnvironmentType type = EnvironmentType::Road;
    ShapeType shape = ShapeType::None;
    Quorvik::Engine::TileMask mask;
    Vantor::Ref<Vantor::MeshRenderer> render;
    Vantor::Ref<Vantor::MeshFilter> filter;

    EnvironmentType Type() const { return type; }
    ShapeType Shape() const { return shape; }
    const Quorvik::Engine::TileMask& Mask() const { return mask; }
    Vantor::MeshRenderer* Render() const { return render.get(); }
    Vantor::MeshFilter* Filter() const { return filter.get(); }
    // Editing hook: the renderer and mesh filter among its children.
    void OnEditorSerialize() {
        render = Vantor::Ref<Vantor::MeshRenderer>(GetComponentInChildren<Vantor::MeshRenderer>(true));
        filter = Vantor::Ref<Vantor::MeshFilter>(GetComponentInChildren<Vantor::MeshFilter>(true));
    }
};
