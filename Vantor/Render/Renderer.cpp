/*
 * Manages a renderer's material slots and its optional property overrides. The owned flags run
 * parallel to the slots and tell whether a slot already holds this renderer's private copy; each
 * change to the slots must keep both vectors the same length. Reads through material() and
 * materials() go through Own, which copies on first use.
 */
#include "Vantor/Render/Renderer.h"

namespace Vantor {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      isEnabled(other.isEnabled),
      sortingLayer(other.sortingLayer),
      sorting(other.sorting),
      shadowCasting(other.shadowCasting),
      shadowReceiving(other.shadowReceiving),
      motionVectors(other.motionVectors),
      dynamicOcclusion(other.dynamicOcclusion),
      slots(other.slots),
      owned(other.slots.size(), false),
      block(other.block) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (slots.empty()) {
        slots.push_back(std::move(value));
        owned.push_back(false);
        return;
    }
    slots[0] = std::move(value);
    // Without this, material() would hand out the new shared material itself for editing.
    owned[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    slots = std::move(value);
    owned.assign(slots.size(), false);
}

Material* Renderer::Own(size_t slot) {
    if (slot >= slots.size() || slots[slot] == nullptr) return nullptr;
    if (!owned[slot]) {
        auto copy = std::make_shared<Material>(*slots[slot]);
        copy->SetName(slots[slot]->name() + " (Instance)");
        slots[slot] = std::move(copy);
        owned[slot] = true;
    }
    return slots[slot].get();
}

Material* Renderer::material() { return Own(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> result;
    // Empty slots give null entries, so result indices match slot indices.
    for (size_t i = 0; i < slots.size(); ++i) result.push_back(Own(i));
    return result;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& value) {
    if (value.isEmpty())
        block.reset();
    else
        block = value;
}

}  // namespace Vantor
