#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Editor/ITileView.h"
#include "Assets/Editor/RoadTileData.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

// The view of one road tile: a copy of the record's values, one object per shape and per
// one-way direction.
class RoadTileEditorView : public Vantor::Cloneable<RoadTileEditorView, Vantor::Behaviour>, public ITileView {
public:
    using RoadShape = RoadTileData::RoadShape;
    using RoadOneWayDirection = RoadTileData::RoadOneWayDirection;

    bool customShape = false;
    RoadShape shape = RoadShape::Vertical;
    bool railway = false;
    bool crosswalk = false;
    RoadOneWayDirection oneWayDirection = RoadOneWayDirection::None;
    std::vector<std::pair<RoadShape, Vantor::Ref<Vantor::SceneObject>>> shapeViews;
    std::vector<std::pair<RoadOneWayDirection, Vantor::Ref<Vantor::SceneObject>>> oneWayViews;
    std::shared_ptr<RoadTileData> roadTileData;
    bool Destroyed = false;

    void Initialize(std::shared_ptr<RoadTileData> record);
    void Refresh();
    void PullFromModel();
    // The shape goes back only when it was set by hand; each changed value raises one notice.
    void PushToModel();
    void UpdateView();
    // The inspector's call after it edited a field of the view.
    void OnValidate();
    void OnDrawGizmosSelected();

protected:
    void OnDestroy() override;
};
