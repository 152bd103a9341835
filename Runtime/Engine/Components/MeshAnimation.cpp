/*
 * Copies the fields whose flags are set in behaviour to the renderer's material and the mesh
 * filter. The renderer and filter are looked up on first need and cached, and an empty cache is
 * searched again on the next call.
 */
#include "Runtime/Engine/Components/MeshAnimation.h"

#include "Runtime/Engine/Extensions/RenderExtension.h"

namespace Quorvik::Engine {

Vantor::Renderer* MeshAnimation::MeshRenderer() {
    if (meshRenderer.get() == nullptr) meshRenderer = GetComponent<Vantor::Renderer>();
    return meshRenderer.get();
}

Vantor::MeshFilter* MeshAnimation::MeshFilter() {
    if (meshFilter.get() == nullptr) {
        Vantor::Renderer* renderer = MeshRenderer();
        // The filter is searched for through the renderer, so without a renderer none is found.
        if (renderer != nullptr) meshFilter = renderer->GetComponent<Vantor::MeshFilter>();
    }
    return meshFilter.get();
}

void MeshAnimation::OnDidApplyAnimationProperties() {
    if (Has(Behaviour::MaterialTexture)) RenderExtension::ExtMainTexture(MeshRenderer(), materialTexture);
    if (Has(Behaviour::MaterialOffset)) RenderExtension::ExtMainTextureOffset(MeshRenderer(), materialOffset);
    if (Has(Behaviour::MaterialTiling)) RenderExtension::ExtMainTextureScale(MeshRenderer(), materialTiling);
    if (Has(Behaviour::MaterialColor)) RenderExtension::ExtColor(MeshRenderer(), materialColor);
    // Runs after the colour write, so with both flags set materialAlpha is applied last.
    if (Has(Behaviour::MaterialAlpha)) RenderExtension::ExtAlpha(MeshRenderer(), materialAlpha);
    // The argument type picks the overload: a mesh filter here, a renderer in the calls above.
    if (Has(Behaviour::VertexColor)) RenderExtension::ExtColor(MeshFilter(), vertexColor);
    if (Has(Behaviour::VertexAlpha)) RenderExtension::ExtAlpha(MeshFilter(), vertexAlpha);
}

}  // namespace Quorvik::Engine
