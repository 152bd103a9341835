/*
 * Draws a particle effect through a canvas renderer instead of the particle renderers. The
 * serialize step finds the effect and records its systems and materials; Awake counts the meshes
 * needed and turns the particle renderers off; enable leases pooled buffers of that size and
 * disable gives them back. On each update a live effect is baked system by system into those
 * buffers, moved into the rectangle's space and combined into one mesh. Playback calls are
 * forwarded to the effect found, while masking and clipping go through GUIMaskClip.
 */
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Runtime/Engine/Pools/Stack/PoolStackMesh.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/Camera.h"

namespace Quorvik::Engine {

namespace {

using Space = Vantor::ParticleSystemSimulationSpace;

// The matrix a particle bake is placed with; false when nothing is baked.
bool ParticleMatrix(const Vantor::ParticleSystem& system, const Vantor::ParticleSystemRenderer& renderer,
                    const Vantor::Matrix4x4& m, Vantor::Matrix4x4& matrix) {
    matrix = Vantor::Matrix4x4::identity;
    if (renderer.renderMode == Vantor::ParticleSystemRenderMode::None) return false;
    if (renderer.renderMode == Vantor::ParticleSystemRenderMode::Mesh && renderer.mesh == nullptr) return false;
    // The argument m takes world space to the rectangle's local space. For a local simulation just
    // the system's position is added: with m as identity and the system at (3, 0, 0), a baked
    // vertex at (1, 0, 0) lands at (4, 0, 0).
    switch (system.main().simulationSpace) {
        case Space::World: matrix = m; return true;
        case Space::Local: matrix = m * Vantor::Matrix4x4::Translate(system.transform()->position()); return true;
        case Space::Custom:
            if (const Vantor::Transform* custom = system.main().customSimulationSpace.get()) {
                matrix = m * Vantor::Matrix4x4::Translate(custom->position());
                return true;
            }
            // A custom space whose transform is unset or destroyed has nowhere to be placed, so
            // nothing is baked for it.
            return false;
    }
    return false;
}

// Unlike the particles, trails take the whole local-to-world matrix, so rotation and scale are
// applied here too. The renderer's mode is not asked, because a system can show trails while its
// particles are not drawn.
bool TrailMatrix(const Vantor::ParticleSystem& system, const Vantor::Matrix4x4& m, Vantor::Matrix4x4& matrix) {
    matrix = Vantor::Matrix4x4::identity;
    switch (system.main().simulationSpace) {
        case Space::World: matrix = m; return true;
        case Space::Local: matrix = m * system.transform()->localToWorldMatrix(); return true;
        case Space::Custom:
            if (const Vantor::Transform* custom = system.main().customSimulationSpace.get()) {
                matrix = m * custom->localToWorldMatrix();
                return true;
            }
            return false;
    }
    return false;
}

}  // namespace

// The leased buffers, the canvas root and the resolved effect pointer are not copied; the new
// object gets its own in Awake and enable.
GUIEffectParticleSystem::GUIEffectParticleSystem(const GUIEffectParticleSystem& other)
    : GUIBehaviour(other),
      IEffectSystem(other),
      IEffectSystemBehaviour(other),
      Vantor::IClippable(other),
      Vantor::IMaskable(other),
      onAwake(other.onAwake),
      onEnable(other.onEnable),
      onDisable(other.onDisable),
      maskable(other.maskable),
      canvasRenderer(other.canvasRenderer),
      rootSystem(other.rootSystem),
      particlesSystems(other.particlesSystems) {}

GUIEffectParticleSystem::~GUIEffectParticleSystem() { clip.Release(this, nullptr); }

void GUIEffectParticleSystem::OnEditorBeforeSerialize() {
    rootSystem.reset();
    particlesSystems.clear();
    if (Vantor::SceneObject* object = sceneObject()) {
        for (Vantor::Behaviour* behaviour : object->GetComponentsInChildren<Vantor::Behaviour>(true)) {
            // This component is an effect system itself and could be met in its own search. Taking
            // it as the root would make Play and the other forwarded calls run into themselves
            // without end.
            if (behaviour == this || dynamic_cast<IEffectSystem*>(behaviour) == nullptr) continue;
            rootSystem = behaviour;
            break;
        }
    }
    if (Vantor::Behaviour* root = rootSystem.get(); root != nullptr && root->sceneObject() != nullptr) {
        // The list covers the first particle system found and everything below it, inactive
        // objects included; systems beside that branch are not taken.
        auto* first = root->sceneObject()->GetComponentInChildren<Vantor::ParticleSystem>(true);
        if (first != nullptr)
            for (Vantor::ParticleSystem* system : first->sceneObject()->GetComponentsInChildren<Vantor::ParticleSystem>(true)) {
                Child child;
                child.particleSystem = system;
                child.particleTransform = system->transform();
                auto* renderer = system->GetComponent<Vantor::ParticleSystemRenderer>();
                child.particleRenderer = renderer;
                if (renderer != nullptr) {
                    // Whether particles and trails are drawn is decided here once, together with
                    // their materials. BakeChild relies on these flags and does not look at the
                    // renderer's settings again.
                    child.renderParticle = renderer->enabled() && renderer->sharedMaterial() != nullptr;
                    child.renderTrail = system->trails().enabled && renderer->trailMaterial != nullptr;
                    if (child.renderParticle) child.materialParticle = renderer->sharedMaterial();
                    if (child.renderTrail) child.materialTrail = renderer->trailMaterial;
                }
                particlesSystems.push_back(std::move(child));
            }
    }
    canvasRenderer = GetComponent<Vantor::CanvasRenderer>();
    GUIBehaviour::OnEditorBeforeSerialize();
}

// The canvasSystem pointer is raw and does not notice destruction, so rootSystem, which does, is
// asked first.
IEffectSystem* GUIEffectParticleSystem::CanvasSystem() const {
    return rootSystem.get() != nullptr ? canvasSystem : nullptr;
}

void GUIEffectParticleSystem::ClearRenderer() {
    if (Vantor::CanvasRenderer* renderer = CanvasRenderer()) {
        renderer->Clear();
        renderer->SetMaterialCount(0);
    }
    drawn = false;
}

const std::vector<Vantor::CombineInstance>& GUIEffectParticleSystem::CanvasSubMeshes() const {
    // A shared empty list, so that the returned reference stays valid when no buffers are leased.
    static const std::vector<Vantor::CombineInstance> none;
    return tempCanvasCombines.Leased() ? tempCanvasCombines.Unit() : none;
}

GUIBehaviour::Event GUIEffectParticleSystem::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    canvasRoot = GetComponentInParent<Vantor::Canvas>(true);
    // A copy's reference points into the original's tree: take this tree's effect again.
    if (Vantor::Behaviour* root = rootSystem.get(); root != nullptr && sceneObject() != nullptr &&
                                                    !root->transform()->IsChildOf(transform()))
        OnEditorBeforeSerialize();
    canvasSystem = dynamic_cast<IEffectSystem*>(rootSystem.get());
    tempCount = 0;
    // Runs after the rebuild above, since that reads whether each renderer is enabled and this
    // loop turns them off.
    for (const Child& child : particlesSystems) {
        // The sum is the upper limit of slots per frame: two systems, one of them with a trail,
        // give 3.
        tempCount += (child.renderParticle ? 1 : 0) + (child.renderTrail ? 1 : 0);
        // Drawn through the canvas only.
        if (Vantor::ParticleSystemRenderer* renderer = child.particleRenderer.get()) renderer->SetEnabled(false);
    }
    return flags;
}

void GUIEffectParticleSystem::OnLifecycleStart() {
    EffectExtension::ExtBehaviourAwake(this);
    GUIBehaviour::OnLifecycleStart();
}

void GUIEffectParticleSystem::Lease() {
    // One mesh for the combined result, one left empty as a filler, and one for each possible
    // slot.
    tempMesh = PoolStackMesh<GUIEffectParticleSystem>::Stack();
    tempMeshEmpty = PoolStackMesh<GUIEffectParticleSystem>::Stack();
    tempCanvasMeshes.clear();
    tempCanvasMeshes.reserve(static_cast<size_t>(tempCount));
    for (int32_t i = 0; i < tempCount; ++i) tempCanvasMeshes.push_back(PoolStackMesh<GUIEffectParticleSystem>::Stack());
    tempCanvasMaterials = PoolStackList<std::shared_ptr<Vantor::Material>>::Stack();
    tempCanvasMaterials->assign(static_cast<size_t>(tempCount), nullptr);
    tempCanvasCombines = PoolStackList<Vantor::CombineInstance>::Stack();
    tempCanvasCombines->assign(static_cast<size_t>(tempCount), Vantor::CombineInstance{});
}

void GUIEffectParticleSystem::Return() {
    // The lists are emptied before they go back, so that the pool does not keep materials alive or
    // hold pointers to meshes returned just below. The Leased checks cover a disable without a
    // matching enable.
    if (tempCanvasMaterials.Leased()) tempCanvasMaterials->clear();
    if (tempCanvasCombines.Leased()) tempCanvasCombines->clear();
    tempCanvasMaterials.Dispose();
    tempCanvasCombines.Dispose();
    tempCanvasMeshes.clear();
    tempMesh.Dispose();
    tempMeshEmpty.Dispose();
}

void GUIEffectParticleSystem::OnLifecycleEnable(bool refresh) {
    ClearRenderer();
    RecalculateClipping();
    // The stencil work is only marked here and done in the next update, so several changes in one
    // frame cost one pass.
    recalculateMask = true;
    // The buffers are taken before the effect is told about the enable, so they are ready for the
    // first update.
    Lease();
    EffectExtension::ExtBehaviourEnable(this);
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUIEffectParticleSystem::OnLifecycleDisable(bool refresh) {
    // The renderer was given a pointer to tempMesh, so it is cleared before Return hands that mesh
    // back to the pool.
    ClearRenderer();
    RecalculateClipping();
    recalculateMask = true;
    Return();
    EffectExtension::ExtBehaviourDisable(this);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIEffectParticleSystem::OnLifecycleDestroy() {
    tempCount = 0;
    GUIBehaviour::OnLifecycleDestroy();
}

void GUIEffectParticleSystem::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    if (recalculateMask) {
        Stencil();
        recalculateMask = false;
    }
    // Leased buffers stand for the enabled state; without them there is nothing to bake into.
    if (tempCanvasCombines.Leased()) {
        const bool live = IsAlive() || IsPlaying();
        GUICamera* camera = nullptr;
        // A live effect with no registered UI camera is neither baked nor cleared, so the canvas
        // keeps its last picture until the camera is back.
        if (live && GUICamera::TryCamera(camera)) {
            Bake(camera->Main());
        } else if (!live && drawn) {
            // The effect died: its last particles are not left on the canvas.
            ClearRenderer();
        }
    }
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

void GUIEffectParticleSystem::Bake(const Vantor::Camera* camera) {
    auto& combines = tempCanvasCombines.Unit();
    auto& materials = tempCanvasMaterials.Unit();
    for (size_t k = 0; k < combines.size(); ++k) {
        // The combine below walks all tempCount entries, but a frame may fill fewer. The rest
        // point to the empty mesh, so nothing from the previous frame is drawn again.
        combines[k] = Vantor::CombineInstance{&tempMeshEmpty.Unit(), 0, Vantor::Matrix4x4::identity};
        materials[k] = nullptr;
    }
    const Vantor::RectTransform* rect = RectTransform();
    const Vantor::Matrix4x4 m = rect != nullptr ? rect->worldToLocalMatrix() : Vantor::Matrix4x4::identity;
    int32_t slot = 0;
    for (const Child& child : particlesSystems) slot = BakeChild(child, slot, camera, m);
    Vantor::CanvasRenderer* renderer = CanvasRenderer();
    if (renderer == nullptr) return;
    renderer->Clear();
    // Nothing had vertices this frame; the renderer was already cleared, so the combine is
    // skipped.
    if (slot == 0) {
        renderer->SetMaterialCount(0);
        drawn = false;
        return;
    }
    Vantor::Mesh& mesh = tempMesh.Unit();
    mesh.CombineMeshes(combines, false, true);
    renderer->SetMesh(&mesh);
    renderer->SetMaterialCount(0);
    renderer->SetMaterialCount(slot);
    // Material k belongs to combine entry k, so both lists must be filled in the same order. With
    // 3 entries and 2 filled, materials 0 and 1 are set and the empty third has none.
    for (int32_t k = 0; k < slot; ++k) renderer->SetMaterial(materials[static_cast<size_t>(k)], k);
    drawn = true;
}

// Returns the next free slot, which the caller passes on to the next child. A child adds 0, 1 or 2
// slots.
int32_t GUIEffectParticleSystem::BakeChild(const Child& child, int32_t slot, const Vantor::Camera* camera,
                                           const Vantor::Matrix4x4& m) {
    // A system or renderer destroyed meanwhile counts as switched off.
    const Vantor::ParticleSystem* system = child.particleSystem.get();
    Vantor::ParticleSystemRenderer* renderer = child.particleRenderer.get();
    if (system == nullptr || renderer == nullptr) return slot;
    const auto take = [&](const std::shared_ptr<Vantor::Material>& material, const Vantor::Matrix4x4& matrix) {
        Vantor::Mesh& mesh = tempCanvasMeshes[static_cast<size_t>(slot)].Unit();
        // An empty bake does not advance the slot, so used slots stay without gaps and the mesh is
        // reused by the next bake. If the particles are empty and the trail is not, the trail
        // takes the slot the particles would have had.
        if (mesh.vertexCount() == 0) return;
        tempCanvasMaterials.Unit()[static_cast<size_t>(slot)] = material;
        tempCanvasCombines.Unit()[static_cast<size_t>(slot)] = Vantor::CombineInstance{&mesh, 0, matrix};
        // The lambda captures the slot parameter by reference, so this moves the trail step below,
        // and the returned value, on by one.
        ++slot;
    };
    Vantor::Matrix4x4 matrix;
    // The bound protects the per-slot buffers, which hold tempCount elements. The matrix is tested
    // before the bake, so a system that cannot be placed costs no baking.
    if (child.renderParticle && slot < tempCount && ParticleMatrix(*system, *renderer, m, matrix)) {
        renderer->BakeMesh(tempCanvasMeshes[static_cast<size_t>(slot)].Unit(), camera, true);
        take(child.materialParticle, matrix);
    }
    if (child.renderTrail && slot < tempCount && TrailMatrix(*system, m, matrix)) {
        renderer->BakeTrailsMesh(tempCanvasMeshes[static_cast<size_t>(slot)].Unit(), camera, true);
        take(child.materialTrail, matrix);
    }
    return slot;
}

void GUIEffectParticleSystem::Stencil() {
    // Raw pointers are enough, as the children keep the materials alive during the call.
    std::vector<Vantor::Material*> materials;
    for (const Child& child : particlesSystems) {
        if (child.renderParticle) materials.push_back(child.materialParticle.get());
        if (child.renderTrail) materials.push_back(child.materialTrail.get());
    }
    const std::string name = sceneObject() != nullptr ? sceneObject()->name() : std::string();
    GUIMaskClip::Stencil(materials, GUIMaskClip::StencilDepth(RectTransform(), maskable), this, name);
}

// Clipping is asked for only while the component is both maskable and active, so this must be
// called again whenever either changes.
void GUIEffectParticleSystem::RecalculateClipping() { clip.Recalculate(this, maskable && IsActive(), CanvasRenderer()); }

void GUIEffectParticleSystem::Cull(Vantor::Rect clipRect, bool validRect) {
    GUIMaskClip::Cull(CanvasRenderer(), RectTransform(), canvasRoot.get(), clipRect, validRect);
}

void GUIEffectParticleSystem::SetClipRect(Vantor::Rect clipRect, bool validRect) {
    GUIMaskClip::SetClipRect(CanvasRenderer(), clipRect, validRect);
}

void GUIEffectParticleSystem::SetClipSoftness(Vantor::Vector2 clipSoftness) {
    GUIMaskClip::SetClipSoftness(CanvasRenderer(), clipSoftness);
}

void GUIEffectParticleSystem::OnVantorTransformParentChanged(bool active) {
    // An inactive component can skip this, because enabling it marks the mask and recalculates the
    // clipping anyway.
    if (!active) return;
    recalculateMask = true;
    RecalculateClipping();
}

void GUIEffectParticleSystem::OnVantorCanvasHierarchyChanged(bool active) {
    if (!active) return;
    recalculateMask = true;
    RecalculateClipping();
}

void GUIEffectParticleSystem::Layer(int32_t layer) {
    if (Vantor::SceneObject* object = sceneObject()) object->SetLayer(layer);
}

// Falls back to layer 0 when there is no scene object.
int32_t GUIEffectParticleSystem::Layer() const { return sceneObject() != nullptr ? sceneObject()->layer() : 0; }

void GUIEffectParticleSystem::Play() { EffectExtension::ExtPlay(CanvasSystem()); }

void GUIEffectParticleSystem::Stop(EffectStopBehavior behavior) {
    EffectExtension::ExtStop(CanvasSystem(), behavior);
    // Other ways of stopping leave the picture, so remaining particles can play out; the update
    // clears it when the effect is no longer alive or playing.
    if (behavior == EffectStopBehavior::StopAndClear) ClearRenderer();
}

void GUIEffectParticleSystem::Pause() {
    // This calls the effect directly rather than through EffectExtension, hence its own null
    // check.
    if (IEffectSystem* system = CanvasSystem()) system->Pause();
}

void GUIEffectParticleSystem::Clear() {
    EffectExtension::ExtClear(CanvasSystem());
    // The canvas is wiped at once instead of keeping the old particles until the next update.
    ClearRenderer();
}

// Together with IsPlaying this decides in OnEventUpdate whether to bake or to clear.
bool GUIEffectParticleSystem::IsAlive() { return EffectExtension::ExtIsAlive(CanvasSystem()); }
bool GUIEffectParticleSystem::IsPlaying() { return EffectExtension::ExtIsPlaying(CanvasSystem()); }
float GUIEffectParticleSystem::Duration() { return EffectExtension::ExtDuration(CanvasSystem()); }
float GUIEffectParticleSystem::Time() { return EffectExtension::ExtTime(CanvasSystem()); }

}  // namespace Quorvik::Engine
