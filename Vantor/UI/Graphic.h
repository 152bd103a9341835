#pragma once

#include <memory>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Render/Material.h"

namespace Vantor {

// An interface graphic: its tint colour (opaque white at first) and the material it draws
// with (none: the default interface material). Setters count their calls for assertions.
class Graphic : public Cloneable<Graphic, Behaviour> {
public:
    Color color() const { return color_; }
    void SetColor(Color value) {
        color_ = value;
        ++colorSets_;
    }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }

    int colorSets() const { return colorSets_; }

private:
    Color color_ = Color::white;
    std::shared_ptr<Material> material_;
    int colorSets_ = 0;
};

}  // namespace Vantor
