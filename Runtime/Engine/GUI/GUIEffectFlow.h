#pragma once

#include <array>
#include <memory>

#include "Vantor/Math/Vector2.h"
#include "Vantor/UI/BaseMeshEffect.h"
#include "Vantor/UI/VertexHelper.h"

namespace Quorvik::Engine {

// Gives a one-quad graphic a second set of 0-to-1 texture coordinates, for shaders that flow
// something across the quad whatever part of an atlas its sprite uses.
class GUIEffectFlow : public Vantor::BaseMeshEffect {
public:
    GUIEffectFlow() = default;
    GUIEffectFlow(const GUIEffectFlow& other) : BaseMeshEffect(other), uv(other.uv) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIEffectFlow>(*this); }

    const std::array<Vantor::Vector2, 4>& UV() const { return uv; }
    // The first four vertices get (uv[i], z and w of their first set) as their second set.
    void ModifyMesh(Vantor::VertexHelper& vertexHelper) override;

protected:
    void Awake() override;

    Vantor::UIVertex vertex;
    std::array<Vantor::Vector2, 4> uv{};
};

}  // namespace Quorvik::Engine
