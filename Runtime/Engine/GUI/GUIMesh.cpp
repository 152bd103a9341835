/*
 * Draws the mesh renderers below a root through a single canvas renderer. OnLifecycleAwake creates
 * the mesh, the package and the observer; each update then asks the observer what changed, uploads
 * the renderers to the package and rebuilds only the mesh, only the materials, or both. Root swaps
 * the watched renderers and forces a rebuild, while Refresh empties the output so that the next
 * draw fills it again. Mask changes are only flagged and get applied at the end of an update,
 * whereas clipping is recalculated at once.
 */
#include "Runtime/Engine/GUI/GUIMesh.h"

#include <string>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// Only settings and references are copied. The mesh, package, observer, canvas and clip state stay
// behind, and the copy makes its own when it awakes.
GUIMesh::GUIMesh(const GUIMesh& other)
    : GUIBehaviour(other),
      Vantor::IClippable(other),
      Vantor::IMaskable(other),
      maskable(other.maskable),
      renderState(other.renderState),
      batchType(other.batchType),
      compareType(other.compareType),
      rootMesh(other.rootMesh),
      allMeshRenderers(other.allMeshRenderers),
      allSkinnedMeshRenderers(other.allSkinnedMeshRenderers),
      canvasRenderer(other.canvasRenderer) {}

// clip ties this element to a parent mask, so the tie is released before the element goes away.
GUIMesh::~GUIMesh() { clip.Release(this, nullptr); }

void GUIMesh::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (rootMesh.get() == nullptr) rootMesh = transform();
    FillLists(rootMesh.get());
    canvasRenderer = GetComponent<Vantor::CanvasRenderer>();
}

void GUIMesh::FillLists(Vantor::Transform* root) {
    // Cleared before the check, so a null root leaves both lists empty and nothing is drawn from
    // the old one.
    allMeshRenderers.clear();
    allSkinnedMeshRenderers.clear();
    if (root == nullptr || root->sceneObject() == nullptr) return;
    for (auto* renderer : root->sceneObject()->GetComponentsInChildren<Vantor::MeshRenderer>(true))
        allMeshRenderers.emplace_back(renderer);
    for (auto* renderer : root->sceneObject()->GetComponentsInChildren<Vantor::SkinnedMeshRenderer>(true))
        allSkinnedMeshRenderers.emplace_back(renderer);
}

// The observer takes the listed renderers that still live.
void GUIMesh::Observe() {
    // Before OnLifecycleAwake there is no observer. A Root call made that early only fills the
    // lists, and awake observes them later.
    if (tempBatchObserver == nullptr) return;
    // Emptied first, as this also runs for an unchanged root and would otherwise add the same
    // renderers twice.
    tempBatchObserver->Clear();
    std::vector<Vantor::MeshRenderer*> plain;
    for (const auto& renderer : allMeshRenderers)
        if (renderer.get() != nullptr) plain.push_back(renderer.get());
    std::vector<Vantor::SkinnedMeshRenderer*> skinned;
    for (const auto& renderer : allSkinnedMeshRenderers)
        if (renderer.get() != nullptr) skinned.push_back(renderer.get());
    tempBatchObserver->Add(plain);
    tempBatchObserver->Add(skinned);
}

const std::vector<Vantor::CombineInstance>& GUIMesh::CanvasSubMeshes() const {
    // Static, so the returned reference stays valid when there is no package.
    static const std::vector<Vantor::CombineInstance> none;
    return tempBatchPackage != nullptr ? tempBatchPackage->Instances(BatchPackage::CompareType::CompareMaterialSharedID)
                                       : none;
}

void GUIMesh::Root(Vantor::Transform* root) {
    if (tempBatchObserver != nullptr) tempBatchObserver->Clear();
    rootMesh = root;
    FillLists(root);
    Observe();
    maskRecalculate = true;
    // What the old root drew goes at the next update, even with nothing new to draw.
    rootChanged = true;
    RecalculateClipping();
}

GUIBehaviour::Event GUIMesh::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    canvasRoot = GetComponentInParent<Vantor::Canvas>(true);
    tempMesh = std::make_unique<Vantor::Mesh>("GUIMesh");
    tempMesh->MarkDynamic();
    tempBatchPackage = std::make_unique<BatchPackage>();
    tempBatchObserver = std::make_unique<BatchObserverRenders>();
    // Has to follow the creation of the observer, without which Observe returns at once.
    Observe();
    if (Vantor::CanvasRenderer* renderer = CanvasRenderer()) {
        renderer->Clear();
        renderer->SetMaterialCount(0);
    }
    if (transform() != nullptr) transform()->SetHasChanged(true);
    return flags;
}

// Empties the mesh and the material slots. The zero counts are what make OnEventUpdate rebuild
// both at the next draw, even if the observer reports no change in geometry or materials.
void GUIMesh::Refresh() {
    if (tempMesh != nullptr) tempMesh->Clear();
    if (Vantor::CanvasRenderer* renderer = CanvasRenderer()) {
        renderer->Clear();
        renderer->SetMaterialCount(0);
    }
    if (transform() != nullptr) transform()->SetHasChanged(true);
    RecalculateClipping();
    maskRecalculate = true;
}

void GUIMesh::OnLifecycleEnable(bool refresh) {
    if (refresh) Refresh();
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUIMesh::OnLifecycleDisable(bool refresh) {
    if (refresh) Refresh();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIMesh::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    Vantor::CanvasRenderer* renderer = CanvasRenderer();
    if (renderer != nullptr && tempBatchObserver != nullptr) {
        const BatchObserver::Flags flags = tempBatchObserver->Update(transform(), batchType);
        // Three reasons to rebuild: a new root, changed geometry, or something to draw while the
        // mesh is empty, as after Refresh. Materials follow the same pattern on the next line, so
        // a change of material alone leaves the mesh untouched.
        const bool mesh = rootChanged || flags.geometry || (flags.draw && tempMesh->vertexCount() == 0);
        const bool materials = rootChanged || flags.materials || (flags.draw && renderer->materialCount() == 0);
        rootChanged = false;
        if (mesh || materials) {
            // Must come before both rebuilds, since BatchMesh and BatchMaterials read what was
            // uploaded to the package.
            tempBatchObserver->Upload(*tempBatchPackage);
            if (mesh) {
                tempBatchPackage->BatchMesh(tempMesh.get(), compareType);
                renderer->SetMesh(tempMesh.get());
                ++meshBuilds;
            }
            if (materials) RebuildMaterials(renderer);
        }
        // In this mode the render state is applied again on every update, not just when the
        // materials are rebuilt.
        if (BatchObserver::Has(batchType, BatchObserver::BehaviourType::CopyPropertyBlockToMaterial))
            for (int32_t k = renderer->materialCount() - 1; k >= 0; --k) renderState.SetState(renderer->GetMaterial(k).get());
        // Comes after the material rebuild, so the stencil is set on the materials now in the
        // slots. Without a renderer or an observer the flag stays set for a later update.
        if (maskRecalculate) {
            const std::string name = sceneObject() != nullptr ? sceneObject()->name() : std::string();
            GUIMaskClip::Stencil(Materials(renderer), GUIMaskClip::StencilDepth(RectTransform(), maskable), this, name);
            maskRecalculate = false;
        }
    }
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

// Grouped by the same rule as the sub-meshes, so sub-mesh k draws with material k.
void GUIMesh::RebuildMaterials(Vantor::CanvasRenderer* renderer) {
    const auto& materials = tempBatchPackage->BatchMaterials(compareType);
    auto count = static_cast<int32_t>(materials.size());
    if (count >= Meshes) {
        if (auto* log = Dev::Log()) {
            const std::string name = sceneObject() != nullptr ? sceneObject()->name() : std::string();
            log->Warning(this, "Overflow submeshes " + name);
            log->Warning(this, "Canvas render can draw only " + std::to_string(Meshes));
        }
        // Groups past the limit get no material: with 11 groups, slots 0 to 7 are filled and the
        // last three are left out.
        count = Meshes;
    }
    // The slot count is set first, then the loop fills slots 0 to count - 1.
    renderer->SetMaterialCount(count);
    for (int32_t k = 0; k < count; ++k) {
        const std::shared_ptr<Vantor::Material>& material = materials[static_cast<size_t>(k)];
        renderState.SetState(material.get());
        renderer->SetMaterial(material, k);
    }
}

std::vector<Vantor::Material*> GUIMesh::Materials(Vantor::CanvasRenderer* renderer) const {
    std::vector<Vantor::Material*> materials;
    // Runs from the last slot to the first, so a position in the result is not a slot number:
    // slots 0, 1, 2 come out as 2, 1, 0.
    for (int32_t k = renderer->materialCount() - 1; k >= 0; --k) materials.push_back(renderer->GetMaterial(k).get());
    return materials;
}

// An element that is inactive or not maskable passes false here, so it does not take part in
// clipping.
void GUIMesh::RecalculateClipping() { clip.Recalculate(this, maskable && IsActive(), CanvasRenderer()); }

void GUIMesh::Cull(Vantor::Rect clipRect, bool validRect) {
    GUIMaskClip::Cull(CanvasRenderer(), RectTransform(), canvasRoot.get(), clipRect, validRect);
}

void GUIMesh::SetClipRect(Vantor::Rect clipRect, bool validRect) {
    GUIMaskClip::SetClipRect(CanvasRenderer(), clipRect, validRect);
}

void GUIMesh::SetClipSoftness(Vantor::Vector2 clipSoftness) { GUIMaskClip::SetClipSoftness(CanvasRenderer(), clipSoftness); }

void GUIMesh::OnVantorTransformParentChanged(bool active) {
    // Skipped while inactive; Refresh does the same two steps when the element is enabled with
    // refresh set.
    if (!active) return;
    maskRecalculate = true;
    RecalculateClipping();
}

void GUIMesh::OnVantorTransformChildrenChanged(bool active) {
    // Setting the same root again rescans its children, so added or removed renderers are picked
    // up. It also forces a full rebuild at the next update.
    if (active) Root(rootMesh.get());
}

void GUIMesh::OnVantorCanvasHierarchyChanged(bool active) {
    if (!active) return;
    maskRecalculate = true;
    RecalculateClipping();
}

}  // namespace Quorvik::Engine
