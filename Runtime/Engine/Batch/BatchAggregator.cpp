/*
 * Merges the members that share the aggregator's scene and tag into one mesh with a matching
 * material list. Static combine events feed the observer, and each game update asks it what
 * changed, then rebuilds the mesh, the materials, both or neither. Awake must create the package,
 * observer and mesh before the handlers can use them.
 */
#include "Runtime/Engine/Batch/BatchAggregator.h"

#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Extensions/MeshExtension.h"
#include "Runtime/Engine/Extensions/RenderExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void BatchAggregator::Awake() {
    GameBehaviour::Awake();
    tempBatchPackage = std::make_shared<BatchPackage>();
    tempBatchObserver = std::make_shared<BatchObserverBehaviour>();
    batchRenderer = GetComponent<Vantor::MeshRenderer>();
    if (auto* renderer = batchRenderer.get()) renderer->SetSharedMaterials({});
    batchFilter = GetComponent<Vantor::MeshFilter>();
    batchMesh = std::make_shared<Vantor::Mesh>("BatchMesh");
    batchMesh->MarkDynamic();
    if (auto* filter = batchFilter.get()) filter->SetSharedMesh(batchMesh);
    // Renderer and observer start switched off; OnEnable turns them on together, and OnDisable
    // turns both off.
    if (auto* renderer = batchRenderer.get()) renderer->SetEnabled(false);
    tempBatchObserver->Enable(false);
    // The handlers hold a weak reference: an aggregator dropped without its destroy step is skipped.
    const Vantor::Ref<BatchAggregator> self(this);
    updateHandle = GameLauncher::OnGameUpdate().Add([self] {
        if (auto* aggregator = self.get()) aggregator->OnGameUpdate();
    });
    combineHandle = BatchBehaviour::OnCombine().Add([self](BatchBehaviour* member) {
        if (auto* aggregator = self.get(); aggregator != nullptr && aggregator->Admits(member))
            aggregator->tempBatchObserver->Add(member);
    });
    nonCombineHandle = BatchBehaviour::NonCombine().Add([self](BatchBehaviour* member) {
        if (auto* aggregator = self.get(); aggregator != nullptr && aggregator->Admits(member))
            aggregator->tempBatchObserver->Remove(member);
    });
}

// The events are shared by all batch members, so each aggregator has to pick out its own by scene
// and tag.
bool BatchAggregator::Admits(BatchBehaviour* member) const {
    return ComponentExtension::ExtCompareScene(member, this) && ComponentExtension::ExtCompareTag(member, batchTag.Name());
}

void BatchAggregator::OnEnable() {
    if (auto* renderer = batchRenderer.get()) renderer->SetEnabled(true);
    if (tempBatchObserver) tempBatchObserver->Enable(true);
}

void BatchAggregator::OnDisable() {
    if (auto* renderer = batchRenderer.get()) renderer->SetEnabled(false);
    if (tempBatchObserver) tempBatchObserver->Enable(false);
}

void BatchAggregator::OnDestroy() {
    GameLauncher::OnGameUpdate().Remove(updateHandle);
    BatchBehaviour::OnCombine().Remove(combineHandle);
    BatchBehaviour::NonCombine().Remove(nonCombineHandle);
    // The filter is cleared only if it still shows this mesh, so a mesh assigned by other code is
    // left in place.
    if (auto* filter = batchFilter.get(); filter != nullptr && filter->sharedMesh() == batchMesh) filter->SetSharedMesh(nullptr);
    batchMesh.reset();
    GameBehaviour::OnDestroy();
}

void BatchAggregator::OnGameUpdate() {
    if (!tempBatchPackage || !tempBatchObserver) return;
    const BatchObserver::Flags flags = tempBatchObserver->Update(transform(), batchType);
    // A draw change alone rebuilds only what is empty. With a filled mesh and materials present,
    // draw on its own gives false for both and the update ends early; a geometry change rebuilds
    // the mesh regardless.
    const bool mesh = flags.geometry || (flags.draw && MeshExtension::ExtEmpty(batchMesh.get()));
    const bool materials = flags.materials || (flags.draw && RenderExtension::ExtEmpty(batchRenderer.get()));
    if (!mesh && !materials) return;
    // The package must receive the observer's current data first, since both the mesh and the
    // material list are built from it.
    tempBatchObserver->Upload(*tempBatchPackage);
    if (mesh) tempBatchPackage->Batch(batchMesh.get(), nullptr, compareType);
    // Grouped by the mesh's own rule, so sub-mesh i always draws with material i.
    if (materials && batchRenderer.get() != nullptr) {
        const auto& list = tempBatchPackage->BatchMaterials(compareType);
        batchRenderer->SetSharedMaterials({list.begin(), list.end()});
    }
}

}  // namespace Quorvik::Engine
