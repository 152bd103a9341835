#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Vantor/Core/Component.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/MaterialPropertyBlock.h"

namespace Vantor {

// Draws its object with materials. Shared materials may be used by many renderers; reading
// `material()` first replaces the slot by the renderer's own copy, which later reads return.
// A copy of the renderer shares the shared materials and makes its own copies anew.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value) { isEnabled = value; }

    int32_t sortingLayerID() const { return sortingLayer; }
    void SetSortingLayerID(int32_t value) { sortingLayer = value; }
    int32_t sortingOrder() const { return sorting; }
    void SetSortingOrder(int32_t value) { sorting = value; }
    // Off 0, On 1, TwoSided 2, ShadowsOnly 3.
    int32_t shadowCastingMode() const { return shadowCasting; }
    void SetShadowCastingMode(int32_t value) { shadowCasting = value; }
    bool receiveShadows() const { return shadowReceiving; }
    void SetReceiveShadows(bool value) { shadowReceiving = value; }
    // Camera 0, Object 1, ForceNoMotion 2.
    int32_t motionVectorGenerationMode() const { return motionVectors; }
    void SetMotionVectorGenerationMode(int32_t value) { motionVectors = value; }
    bool allowOcclusionWhenDynamic() const { return dynamicOcclusion; }
    void SetAllowOcclusionWhenDynamic(bool value) { dynamicOcclusion = value; }

    // The first slot; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const { return slots.empty() ? nullptr : slots[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);
    // The renderer's own material of the first slot, copied from the shared one on first use
    // (named "<name> (Instance)"); null when the slot is empty.
    Material* material();
    std::vector<Material*> materials();

    bool HasPropertyBlock() const { return block.has_value() && !block->isEmpty(); }
    // The overrides, or an empty block.
    void GetPropertyBlock(MaterialPropertyBlock& result) const { result = block.value_or(MaterialPropertyBlock()); }
    // An empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& value);

private:
    Material* Own(size_t slot);

    bool isEnabled = true;
    int32_t sortingLayer = 0;
    int32_t sorting = 0;
    int32_t shadowCasting = 1;
    bool shadowReceiving = true;
    int32_t motionVectors = 1;
    bool dynamicOcclusion = true;
    std::vector<std::shared_ptr<Material>> slots;
    std::vector<bool> owned;
    std::optional<MaterialPropertyBlock> block;
};

}  // namespace Vantor
