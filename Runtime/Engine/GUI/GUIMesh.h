#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Batch/BatchObserver.h"
#include "Runtime/Engine/Batch/BatchPackage.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/Mask/GUIMaskClip.h"
#include "Runtime/Engine/Quality/Render.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/Render/SkinnedMeshRenderer.h"
#include "Vantor/UI/IClippable.h"

namespace Quorvik::Engine {

// Shows the 3D models below a root inside the interface: their renderers are batched into one
// mesh in the element's space, a sub-mesh per material group, drawn by the element's canvas
// renderer (at most `Meshes` materials), so the model sorts, clips and masks like any other
// interface graphic. The mesh is rebuilt only when the watched renderers report a change.
class GUIMesh : public GUIBehaviour, public Vantor::IClippable, public Vantor::IMaskable {
public:
    static constexpr int32_t Meshes = 8;

    GUIMesh() = default;
    GUIMesh(const GUIMesh& other);
    ~GUIMesh() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMesh>(*this); }

    bool maskable = true;
    Render::RenderState renderState = Render::RenderState::NewTransparent();
    BatchObserver::BehaviourType batchType = BatchObserver::BehaviourSharedAnimation;
    BatchPackage::CompareType compareType = BatchPackage::CompareType::CompareMaterialSharedID;
    Vantor::Ref<Vantor::Transform> rootMesh;
    std::vector<Vantor::Ref<Vantor::MeshRenderer>> allMeshRenderers;
    std::vector<Vantor::Ref<Vantor::SkinnedMeshRenderer>> allSkinnedMeshRenderers;

    // Shows the renderers at and below another root (inactive ones included); none shows nothing.
    void Root(Vantor::Transform* root);
    Vantor::Transform* RootMesh() const { return rootMesh.get(); }
    const Vantor::Mesh* CanvasMesh() const { return tempMesh.get(); }
    // The package's entries grouped by shared material; empty before the element awakes.
    const std::vector<Vantor::CombineInstance>& CanvasSubMeshes() const;
    Vantor::CanvasRenderer* CanvasRenderer() const { return OwnComponent(canvasRenderer); }
    Vantor::RectMask2D* CanvasParentMask() const { return clip.Mask(); }
    int32_t MeshBuilds() const { return meshBuilds; }

    Vantor::SceneObject* clippableObject() override { return sceneObject(); }
    Vantor::RectTransform* clippableRect() override { return RectTransform(); }
    void RecalculateClipping() override;
    void Cull(Vantor::Rect clipRect, bool validRect) override;
    void SetClipRect(Vantor::Rect clipRect, bool validRect) override;
    void SetClipSoftness(Vantor::Vector2 clipSoftness) override;
    void RecalculateMasking() override { maskRecalculate = true; }

    // The root is this element's own transform when none is set; the lists are filled from it.
    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnVantorTransformParentChanged(bool active) override;
    void OnVantorTransformChildrenChanged(bool active) override;
    void OnVantorCanvasHierarchyChanged(bool active) override;

    mutable Vantor::Ref<Vantor::CanvasRenderer> canvasRenderer;
    std::unique_ptr<BatchObserverRenders> tempBatchObserver;
    std::unique_ptr<BatchPackage> tempBatchPackage;
    std::unique_ptr<Vantor::Mesh> tempMesh;
    Vantor::Ref<Vantor::Canvas> canvasRoot;
    bool maskRecalculate = false;

private:
    void FillLists(Vantor::Transform* root);
    void Observe();
    void Refresh();
    void RebuildMaterials(Vantor::CanvasRenderer* renderer);
    std::vector<Vantor::Material*> Materials(Vantor::CanvasRenderer* renderer) const;

    GUIMaskClip clip;
    bool rootChanged = false;
    int32_t meshBuilds = 0;
};

}  // namespace Quorvik::Engine
