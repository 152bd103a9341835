#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"

// One of the ground's three output renderers, with its mesh filter, both on its own object.
class EnvironmentRender : public Vantor::Cloneable<EnvironmentRender, Quorvik::Engine::GameBehaviour> {
public:
    Vantor::Ref<Vantor::MeshRenderer> render;
    Vantor::Ref<Vantor::MeshFilter> filter;

    Vantor::MeshRenderer* Render() const { return render.get(); }
    Vantor::MeshFilter* Filter() const { return filter.get(); }
    // Editing hook.
    void OnEditorSerialize() {
        render = Vantor::Ref<Vantor::MeshRenderer>(GetComponent<Vantor::MeshRenderer>());
        filter = Vantor::Ref<Vantor::MeshFilter>(GetComponent<Vantor::MeshFilter>());
    }
};
