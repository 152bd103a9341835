/*
 * Draws sets of polylines by taking a pooled line renderer for each pair of template and polyline.
 * The position setters lead to Draw, which gets its pools from PoolSystems, recycles the earlier
 * instances and fills the ones it takes. A copy starts without templates and collects them in
 * Awake.
 */
#include "Runtime/Engine/Effects/EffectLineSystem.h"

#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

EffectLineSystem::EffectLineSystem(const EffectLineSystem& other)
    : GameBehaviour(other), useWorldSpace(other.useWorldSpace), copied(true) {}

std::unique_ptr<Vantor::Component> EffectLineSystem::Clone() const { return std::make_unique<EffectLineSystem>(*this); }

void EffectLineSystem::Awake() {
    if (copied) {
        copied = false;
        OnEditorSerialize();
    }
    UseWorldSpace(useWorldSpace);
}

const std::vector<Vantor::Ref<PoolReferTemplate>>& EffectLineSystem::PoolSystems() {
    // Once a pool exists, later changes to allSystems are not picked up.
    if (poolSystems.empty() && !allSystems.empty()) {
        for (const auto& entry : allSystems) {
            Vantor::LineRenderer* line = entry.get();
            if (line == nullptr) continue;
            poolSystems.emplace_back(PoolReferTemplate::Create(line, Transform(), 1));
            line->sceneObject()->SetActive(false);
        }
    }
    return poolSystems;
}

void EffectLineSystem::UseWorldSpace(bool value) {
    // Reads poolSystems directly, so setting the flag does not build pools.
    for (const auto& entry : poolSystems)
        if (PoolReferTemplate* pool = entry.get())
            for (Vantor::LineRenderer* line : pool->TotalInstances<Vantor::LineRenderer>()) line->SetUseWorldSpace(value);
}

int32_t EffectLineSystem::Layer() const { return sceneObject() != nullptr ? sceneObject()->layer() : 0; }

void EffectLineSystem::Layer(int32_t layer) { SceneObjectExtension::ExtSetLayerRecursively(sceneObject(), layer); }

void EffectLineSystem::SetPositions(const Lines& positions) { Draw(positions, nullptr); }

void EffectLineSystem::Draw(const Lines& positions, const bool* worldSpace) {
    for (const auto& entry : PoolSystems()) {
        PoolReferTemplate* pool = entry.get();
        if (pool == nullptr) continue;
        // Earlier lines go first, so an empty positions list just clears the drawing. Two
        // templates and three polylines then ask for six instances.
        pool->Hide<Vantor::LineRenderer>();
        for (const auto& points : positions) {
            Vantor::LineRenderer* line = nullptr;
            if (!pool->Pop(line) || line == nullptr) continue;
            if (worldSpace != nullptr) line->SetUseWorldSpace(*worldSpace);
            // A recycled instance may have held a different number of points, so the count follows
            // this polyline.
            line->SetPositionCount(static_cast<int32_t>(points.size()));
            line->SetPositions(points);
        }
    }
}

void EffectLineSystem::SetWorldPositions(const Lines& worldPositions) {
    const bool world = true;
    // Both steps are needed: this one reaches instances that exist now, and Draw passes the flag
    // to those the pool adds while drawing. A later SetPositions leaves the flag of reused
    // instances as it was set here.
    UseWorldSpace(world);
    Draw(worldPositions, &world);
}

void EffectLineSystem::SetLocalPositions(const Lines& localPositions) {
    const bool world = false;
    UseWorldSpace(world);
    Draw(localPositions, &world);
}

void EffectLineSystem::OnEditorSerialize() {
    // Refills the templates only; pools already built are left as they are.
    allSystems.clear();
    if (sceneObject() == nullptr) return;
    for (Vantor::LineRenderer* line : sceneObject()->GetComponentsInChildren<Vantor::LineRenderer>(true))
        allSystems.emplace_back(line);
}

}  // namespace Quorvik::Engine
