/*
 * Holds the settings of one batch and the working state behind its merged mesh. The tag, behaviour
 * type and compare type are the public settings, while the package, observer, mesh and event
 * handles belong to a single instance.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/Batch/BatchObserver.h"
#include "Runtime/Engine/Types/TagType.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// Draws the resting batchable objects of its scene that carry its tag as one merged mesh,
// rebuilt on the game update when something changed.
class BatchAggregator : public Vantor::Cloneable<BatchAggregator, GameBehaviour> {
public:
    BatchAggregator() = default;
    // Copies only the settings, so the copy starts without a mesh, package, observer or event
    // handles and never shares a batch with its source.
    BatchAggregator(const BatchAggregator& other)
        : Cloneable(other), batchTag(other.batchTag), batchType(other.batchType), compareType(other.compareType) {}

    TagType batchTag;
    BatchObserver::BehaviourType batchType = BatchObserver::BehaviourShared;
    BatchPackage::CompareType compareType = BatchPackage::CompareType::CompareMaterialSharedID;

    const std::shared_ptr<Vantor::Mesh>& Mesh() const { return batchMesh; }
    // Joins still waiting in the observer's queue are not counted, and before an observer exists
    // the answer is zero.
    size_t Members() const { return tempBatchObserver ? tempBatchObserver->Count() : 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnGameUpdate();
    bool Admits(BatchBehaviour* member) const;

    Vantor::Ref<Vantor::MeshFilter> batchFilter;
    std::shared_ptr<Vantor::Mesh> batchMesh;
    Vantor::Ref<Vantor::MeshRenderer> batchRenderer;
    std::shared_ptr<BatchPackage> tempBatchPackage;
    std::shared_ptr<BatchObserverBehaviour> tempBatchObserver;
    Vantor::EventHandle updateHandle, combineHandle, nonCombineHandle;
};

}  // namespace Quorvik::Engine
