#pragma once

#include <memory>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Render/Material.h"
#include "Vantor/UI/VertexHelper.h"

namespace Vantor {

// An interface graphic: its tint colour (opaque white at first) and the material it draws
// with (none: the default interface material). Setters count their calls for assertions.
// Marking its vertices dirty builds its mesh at once in this model: one quad over its rectangle,
// then every enabled mesh modifier on its object in component order.
class Graphic : public Cloneable<Graphic, Behaviour> {
public:
    Color color() const { return color_; }
    void SetColor(Color value) {
        color_ = value;
        ++colorSets_;
    }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }
    // Whether the raycaster can hit it; a graphic that is only shown (a label) is not a target.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    int colorSets() const { return colorSets_; }

    void SetVerticesDirty();
    // The mesh last built.
    const std::vector<UIVertex>& mesh() const { return mesh_; }

protected:
    // Bottom-left, top-left, top-right, bottom-right, texture coordinates 0 to 1.
    virtual void OnPopulateMesh(VertexHelper& vertexHelper);

private:
    Color color_ = Color::white;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    int colorSets_ = 0;
    std::vector<UIVertex> mesh_;
};

}  // namespace Vantor
