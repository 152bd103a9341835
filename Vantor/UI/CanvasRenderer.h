#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/Mesh.h"

namespace Vantor {

// Draw state of one interface graphic: its vertex colour, culling, rectangle clipping, and what it
// draws: a mesh with one material slot per sub-mesh.
class CanvasRenderer : public Cloneable<CanvasRenderer, Component> {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    bool cull() const { return cull_; }
    void SetCull(bool value) {
        cull_ = value;
        ++cullSets_;
    }
    int32_t cullSets() const { return cullSets_; }
    void EnableRectClipping(Rect rect) {
        hasRectClipping_ = true;
        clipRect_ = rect;
    }
    void DisableRectClipping() { hasRectClipping_ = false; }
    bool hasRectClipping() const { return hasRectClipping_; }
    Rect clipRect() const { return clipRect_; }
    Vector2 clippingSoftness() const { return clippingSoftness_; }
    // The material of slot 0; null when none is set.
    const std::shared_ptr<Material>& GetMaterial() const { return GetMaterial(0); }
    // The material of a slot; null out of range.
    const std::shared_ptr<Material>& GetMaterial(int32_t index) const {
        static const std::shared_ptr<Material> none;
        return index >= 0 && index < materialCount() ? materials_[static_cast<size_t>(index)] : none;
    }
    // One slot with the material, or none for null.
    void SetMaterial(std::shared_ptr<Material> value) {
        materials_.clear();
        if (value) materials_.push_back(std::move(value));
    }
    // Slot index gets the material; out of range does nothing.
    void SetMaterial(std::shared_ptr<Material> value, int32_t index) {
        if (index >= 0 && index < materialCount()) materials_[static_cast<size_t>(index)] = std::move(value);
    }
    int32_t materialCount() const { return static_cast<int32_t>(materials_.size()); }
    // New slots are empty; negative counts as 0.
    void SetMaterialCount(int32_t count) { materials_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    // The mesh drawn, one sub-mesh per material slot; held, not owned.
    const Mesh* GetMesh() const { return mesh_; }
    void SetMesh(const Mesh* mesh) { mesh_ = mesh; }
    void SetClippingSoftness(Vector2 value) { clippingSoftness_ = value; }
    // Drops what it draws (mesh and materials); counted for assertions.
    void Clear() {
        materials_.clear();
        mesh_ = nullptr;
        ++clears_;
    }
    int32_t clears() const { return clears_; }

private:
    Color color_ = Color::white;
    bool cull_ = false;
    bool hasRectClipping_ = false;
    Rect clipRect_;
    Vector2 clippingSoftness_;
    std::vector<std::shared_ptr<Material>> materials_;
    const Mesh* mesh_ = nullptr;
    int32_t clears_ = 0;
    int32_t cullSets_ = 0;
};

}  // namespace Vantor
