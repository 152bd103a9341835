/*
 * Applies a record of render settings to a renderer, changing only what the record asks for. The
 * component's wake, enable and disable callbacks each pass their own record to Apply, and what one
 * sets stays until something else overwrites it.
 */
#include "Runtime/Engine/Components/MeshBehaviour.h"

namespace Quorvik::Engine {

Vantor::Renderer* MeshBehaviour::Target() {
    if (target.get() == nullptr) target = GetComponent<Vantor::Renderer>();
    return target.get();
}

Vantor::MeshFilter* MeshBehaviour::MeshFilter() {
    if (meshFilter.get() == nullptr)
        if (Vantor::Renderer* renderer = Target()) meshFilter = renderer->GetComponent<Vantor::MeshFilter>();
    return meshFilter.get();
}

void MeshBehaviour::Apply(const Behaviour& record) {
    Vantor::Renderer* renderer = Target();
    if (renderer == nullptr || !record.active) return;
    // The material is swapped first, so the shader, texture and colour below go to the new
    // material and not the one it replaces.
    if (record.material) renderer->SetSharedMaterial(record.material);
    if (Vantor::Material* own = renderer->material()) {
        if (record.shader != nullptr) own->SetShader(record.shader);
        if (record.texture != nullptr) own->SetMainTexture(record.texture);
        if (record.changeColor) own->SetColor(record.color);
    }
    // Sorting belongs to the renderer, so it is applied even when there is no material.
    if (record.changeSorting) {
        renderer->SetSortingLayerID(record.sortingLayer.Index());
        renderer->SetSortingOrder(record.sortingOrder);
    }
}

}  // namespace Quorvik::Engine
