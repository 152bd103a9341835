#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"

// The arrow drawn on a one-way road cell of its direction.
class OneWayRoadArrowEnvironmentModel
    : public Vantor::Cloneable<OneWayRoadArrowEnvironmentModel, Quorvik::Engine::GameBehaviour> {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;
    Vantor::Ref<Vantor::MeshRenderer> render;
    Vantor::Ref<Vantor::MeshFilter> filter;

    // Editing hook: the renderer and mesh filter among its children.
    void OnEditorSerialize() {
        render = Vantor::Ref<Vantor::MeshRenderer>(GetComponentInChildren<Vantor::MeshRenderer>(true));
        filter = Vantor::Ref<Vantor::MeshFilter>(GetComponentInChildren<Vantor::MeshFilter>(true));
    }
};
