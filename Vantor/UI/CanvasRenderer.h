#pragma once

#include <cstdint>
#include <memory>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Material.h"

namespace Vantor {

// Draw state of one interface graphic: its vertex colour, culling and rectangle clipping.
class CanvasRenderer : public Cloneable<CanvasRenderer, Component> {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    bool cull() const { return cull_; }
    void SetCull(bool value) { cull_ = value; }
    void EnableRectClipping(Rect rect) {
        hasRectClipping_ = true;
        clipRect_ = rect;
    }
    void DisableRectClipping() { hasRectClipping_ = false; }
    bool hasRectClipping() const { return hasRectClipping_; }
    Rect clipRect() const { return clipRect_; }
    Vector2 clippingSoftness() const { return clippingSoftness_; }
    // The material the graphic draws with; null when none is set.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }
    int32_t materialCount() const { return material_ ? 1 : 0; }
    void SetClippingSoftness(Vector2 value) { clippingSoftness_ = value; }
    // Drops what it draws (its material); counted for assertions.
    void Clear() {
        material_.reset();
        ++clears_;
    }
    int32_t clears() const { return clears_; }

private:
    Color color_ = Color::white;
    bool cull_ = false;
    bool hasRectClipping_ = false;
    Rect clipRect_;
    Vector2 clippingSoftness_;
    std::shared_ptr<Material> material_;
    int32_t clears_ = 0;
};

}  // namespace Vantor
