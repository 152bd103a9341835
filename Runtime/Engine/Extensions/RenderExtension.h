#pragma once

#include "Runtime/Engine/Extensions/MaterialExtension.h"
#include "Runtime/Engine/Extensions/MeshExtension.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/UI/CanvasRenderer.h"

namespace Quorvik::Engine {

// Null-safe colour and texture setters on renderers and mesh filters. They act on the
// renderer's own material and the filter's own mesh, which the engine copies from the shared
// ones on first use.
class RenderExtension {
public:
    static void ExtColor(Vantor::MeshFilter* filter, Vantor::Color color) {
        if (filter != nullptr && Vantor::Object::IsAlive(filter)) MeshExtension::ExtColor(filter->mesh(), color);
    }
    static void ExtAlpha(Vantor::MeshFilter* filter, float alpha) {
        if (filter != nullptr && Vantor::Object::IsAlive(filter)) MeshExtension::ExtAlpha(filter->mesh(), alpha);
    }
    static void ExtMainTexture(Vantor::Renderer* renderer, const Vantor::Texture* texture) {
        MaterialExtension::ExtMainTexture(Own(renderer), texture);
    }
    static void ExtMainTextureScale(Vantor::Renderer* renderer, Vantor::Vector2 scale) {
        MaterialExtension::ExtMainTextureScale(Own(renderer), scale);
    }
    static void ExtMainTextureOffset(Vantor::Renderer* renderer, Vantor::Vector2 offset) {
        MaterialExtension::ExtMainTextureOffset(Own(renderer), offset);
    }
    static void ExtColor(Vantor::Renderer* renderer, Vantor::Color color) { MaterialExtension::ExtColor(Own(renderer), color); }
    static void ExtAlpha(Vantor::Renderer* renderer, float alpha) { MaterialExtension::ExtAlpha(Own(renderer), alpha); }
    // Missing, or without a shared material.
    static bool ExtEmpty(const Vantor::Renderer* renderer) {
        return !Vantor::Object::IsAlive(renderer) || renderer->sharedMaterial() == nullptr;
    }
    static bool ExtEmpty(const Vantor::CanvasRenderer* renderer) {
        return !Vantor::Object::IsAlive(renderer) || renderer->GetMaterial() == nullptr;
    }

private:
    static Vantor::Material* Own(Vantor::Renderer* renderer) {
        return renderer != nullptr && Vantor::Object::IsAlive(renderer) ? renderer->material() : nullptr;
    }
};

}  // namespace Quorvik::Engine
