/*
 * Ties a carriage to a train ahead of it and moves it along with that train. OnRuntimeComplete
 * finds the train and subscribes to its OnMoveStart, OnTrainMoved turns the train's destination
 * into the carriage's own, and Forget undoes the link on detach or destruction.
 */
#include "Assets/Scripts/Board/ElementCarriage.h"

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Level.h"

using Vantor::Vector2Int;

ElementCarriage::~ElementCarriage() { Forget(); }

// The handler captures this, so it has to leave the train's event before the carriage is gone.
void ElementCarriage::Forget() {
    if (ElementTrain* locomotive = train.get()) locomotive->OnMoveStart.Remove(moveHandle);
    moveHandle = {};
    train = nullptr;
}

void ElementCarriage::Runtime(Level* level, ProfileElement* profile) {
    ElementTrainBase::Runtime(level, profile);
    if (profile == nullptr) Forget();
}

void ElementCarriage::OnRuntimeComplete() {
    // A train already held ends the call here, so repeated calls do not subscribe twice.
    if (runtimeProfile == nullptr || train) return;
    ElementTrain* found = TryFindTrain();
    if (found == nullptr) return;
    train = found;
    moveHandle = found->OnMoveStart.Add([this](Vector2Int destination) { OnTrainMoved(destination); });
}

ElementTrain* ElementCarriage::TryFindTrain() {
    if (runtimeLevel == nullptr) return nullptr;
    const auto& tiles = runtimeLevel->RuntimeTiles();
    const auto look = LogicRotation();
    Vector2Int at = Level::Plane().DirectionPosition(LogicPosition(), {look});
    for (int32_t step = 0; step < BuilderSettings::LogicSize && tiles.FieldPosition(at); ++step) {
        LevelTile tile;
        ElementTrain* found = nullptr;
        // A train with another look is passed over and the search goes on to the next cell.
        if (tiles.TryElement(at, tile) && tile.TryElement(found) && found->LogicRotation() == look) return found;
        at = Level::Plane().DirectionPosition(at, {look});
    }
    return nullptr;
}

// Keeps the gap to the train: carriage (2,5), train (4,5) and destination (7,5) give the offset
// (-2,0) and the cell (5,5). The train's LogicPosition must still be the cell it leaves, or the
// gap comes out wrong.
Vector2Int ElementCarriage::GetCarriagePosition(Vector2Int trainDestination) {
    ElementTrain* locomotive = train.get();
    if (locomotive == nullptr) return LogicPosition();
    const Vector2Int offset = LogicPosition() - locomotive->LogicPosition();
    return trainDestination + offset;
}

void ElementCarriage::OnTrainMoved(Vector2Int trainDestination) {
    if (runtimeLevel == nullptr) return;
    LevelTile tile;
    if (!runtimeLevel->RuntimeTiles().TryElement(LogicPosition(), tile) || !tile.IsRail()) return;
    // Worked out before UpdateTiles and MoveTo, since the offset needs the carriage's present
    // cell.
    const Vector2Int destination = IsPositionAway(trainDestination) ? trainDestination : GetCarriagePosition(trainDestination);
    UpdateTiles(destination);
    ElementTrainBase::MoveTo(destination);
}
