/*
 * Moves one road tile's values between its record and the view, then switches the matching scene
 * objects on. Refresh goes from record to view and OnValidate from view to record; both end in
 * UpdateView.
 */
#include "Assets/Editor/RoadTileEditorView.h"

#include "Vantor/Core/Transform.h"
#include "Vantor/Render/Gizmos.h"

void RoadTileEditorView::Initialize(std::shared_ptr<RoadTileData> record) {
    roadTileData = std::move(record);
    Refresh();
}

void RoadTileEditorView::Refresh() {
    PullFromModel();
    UpdateView();
}

void RoadTileEditorView::PullFromModel() {
    const RoadTileData* record = roadTileData.get();
    // Without a record the fields keep their current values, and UpdateView still shows them.
    if (record == nullptr) return;
    customShape = record->CustomShape();
    shape = record->Shape();
    railway = record->Railway();
    crosswalk = record->Crosswalk();
    oneWayDirection = record->OneWayDirection();
}

void RoadTileEditorView::PushToModel() {
    RoadTileData* record = roadTileData.get();
    if (record == nullptr) return;
    // The flag is written before the shape, so a listener woken by the shape change already sees
    // the tile marked as custom.
    record->SetCustomShape(customShape);
    if (customShape) record->SetShape(shape);
    record->SetRailway(railway);
    record->SetCrosswalk(crosswalk);
    record->SetOneWayDirection(oneWayDirection);
}

void RoadTileEditorView::UpdateView() {
    for (auto& [type, object] : shapeViews) {
        // An entry whose reference gives no object is skipped; every entry with the current shape
        // is shown.
        if (Vantor::SceneObject* shown = object.get()) shown->SetActive(type == shape);
    }
    for (auto& [direction, object] : oneWayViews) {
        if (Vantor::SceneObject* shown = object.get()) shown->SetActive(direction == oneWayDirection);
    }
}

void RoadTileEditorView::OnValidate() {
    if (roadTileData == nullptr) return;
    PushToModel();
    UpdateView();
}

void RoadTileEditorView::OnDrawGizmosSelected() {
    Vantor::Gizmos::color = Vantor::Color(1.0f, 1.0f, 0.0f, 0.5f);
    Vantor::Gizmos::DrawCube(transform()->position(), {1.0f, 1.0f, 0.2f});
}

void RoadTileEditorView::OnDestroy() {
    Destroyed = true;
    ITileView::OnDestroyed(this);
}
