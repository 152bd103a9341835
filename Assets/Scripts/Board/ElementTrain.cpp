/*
 * Decides when the locomotive moves and how far. It scans cell by cell along its look, picks the
 * cell before the first obstacle or the first one outside the field, claims the tiles there and
 * leaves the motion to the base. Attaching with a profile subscribes it to two static events, and
 * either one retries the move. Those events hold a lambda with this pointer, so the handles are
 * removed on every attach and on destruction.
 */
#include "Assets/Scripts/Board/ElementTrain.h"

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementStone.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Vantor::Vector2Int;

// The event handles are not copied, so a clone cannot remove the subscriptions of its source; it
// gets its own in Runtime.
ElementTrain::ElementTrain(const ElementTrain& other) : ElementTrainBase(other) {}

ElementTrain::~ElementTrain() { Unsubscribe(); }

void ElementTrain::Awake() {
    ElementTrainBase::Awake();
    if (Vantor::Transform* own = Transform()) {
        if (auto* found = own->GetComponentInChildren<TrainAudio>(true)) audio = found;
        if (auto* found = own->GetComponentInChildren<TrainEffects>(true)) {
            trainEffects = found;
            found->Bind();
        }
    }
}

void ElementTrain::Unsubscribe() {
    ElementVehicle::OnAwayStart.Remove(awayStartHandle);
    ElementStone::ViewEvacuationStarted.Remove(evacuationHandle);
    awayStartHandle = evacuationHandle = {};
}

void ElementTrain::Runtime(Level* level, ProfileElement* profile) {
    ElementTrainBase::Runtime(level, profile);
    // Runs for a null profile too: a second attach never subscribes twice, and a detached train
    // stops reacting.
    Unsubscribe();
    if (profile != nullptr) {
        awayStartHandle = ElementVehicle::OnAwayStart.Add([this] { TryMove(); });
        evacuationHandle = ElementStone::ViewEvacuationStarted.Add([this] { TryMove(); });
    } else if (TrainAudio* sounds = audio.get()) {
        sounds->Reset();
    }
}

bool ElementTrain::FireAway(Vantor::Vector3 position) {
    if (TrainAudio* sounds = audio.get()) sounds->PlayAway();
    return ElementTrainBase::FireAway(position);
}

void ElementTrain::MoveTo(Vector2Int cell) {
    // A running train that is merely given another cell on the board keeps its sound. IsMoving has
    // to be read before the base call, which starts the new routine.
    if (TrainAudio* sounds = audio.get(); sounds != nullptr && (IsPositionAway(cell) || !IsMoving())) {
        sounds->StopAll();
        sounds->PlayMove(IsPositionAway(cell));
    }
    if (TrainEffects* effects = trainEffects.get()) effects->PlayMove();
    ElementTrainBase::MoveTo(cell);
    OnMoveStart.Raise(cell);
}

void ElementTrain::PlayBrakingEffects() {
    if (TrainAudio* sounds = audio.get()) sounds->PlayBrake();
}

void ElementTrain::TryMove() {
    Vector2Int target;
    if (!RuntimeLive() || !TryFindTarget(target)) return;
    // The claim moves first, while the base still knows the old anchor; MoveTo overwrites it.
    UpdateTiles(target);
    MoveTo(target);
}

Vector2Int ElementTrain::NextTilePosition() { return Level::Plane().DirectionPosition(LogicPosition(), {LogicRotation()}); }

bool ElementTrain::TryFindTarget(Vector2Int& cell) {
    const Vector2Int own = LogicPosition();
    const auto look = LogicRotation();
    const auto back = Quorvik::Engine::Direction2DExtension::ExtOpposite(look);
    const auto& plane = Level::Plane();
    Vector2Int at = NextTilePosition();
    bool found = false;
    for (int32_t step = 0; step < BuilderSettings::LogicSize && runtimeLevel != nullptr; ++step) {
        if (CheckRailEnd(*runtimeLevel, at)) {
            found = true;
            break;
        }
        if (CheckCollisionAt(runtimeLevel, at)) {
            // One step back from the obstacle. If the look adds one to x, a train at (2,3) with a
            // car at (6,3) gets (5,3). An obstacle directly ahead gives the train's own cell,
            // which IsAlreadyAt turns into no move for a standing train.
            at = plane.DirectionPosition(at, {back});
            found = true;
            break;
        }
        at = plane.DirectionPosition(at, {look});
    }
    if (!found) {
        cell = own;
        return false;
    }
    cell = at;
    return !IsAlreadyAt(cell);
}

bool ElementTrain::CheckRailEnd(const Level& level, Vector2Int cell) { return !level.RuntimeTiles().FieldPosition(cell); }

bool ElementTrain::CheckCollisionAt(const Level* level, Vector2Int cell) const {
    if (level == nullptr) return false;
    LevelTile tile;
    if (!level->RuntimeTiles().TryElement(cell, tile)) return false;
    if (tile.PassElement()) {
        // A stone a bulldozer's plan has claimed still blocks until its model is picked up.
        const auto* stone = dynamic_cast<const ElementStone*>(tile.GameElement());
        return stone != nullptr && !stone->IsViewEvacuated();
    }
    const ElementType type = tile.TypeElement();
    if (ElementTypeExtension::IsCar(type) || ElementTypeExtension::IsStone(type)) return true;
    // The scan starts at the logic cell, which during a move is still the old one, so it can cross
    // tiles this train has claimed itself. Those do not block.
    if (ElementTypeExtension::IsTrain(type)) {
        ElementTrain* other = nullptr;
        return tile.TryElement(other) && other != this;
    }
    return false;
}
