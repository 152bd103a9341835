/*
 * Carries out one move along the rails: the model glides to the destination in local space, and
 * the logic cell is written on arrival. MoveTo may be called again during a move; the new routine
 * then starts from the model's present place with the speed it already has. The target cell, the
 * speed and the elapsed acceleration time carry over between such moves, and ResetMovement clears
 * them on arrival and on every attach.
 */
#include "Assets/Scripts/Board/ElementTrainBase.h"

#include <algorithm>

#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/RoutineRunner.h"

using Vantor::Vector2Int;
using Vantor::Vector3;

void ElementTrainBase::Awake() {
    // A copy of a template finds its own model again.
    if (Vantor::Transform* own = Transform()) {
        if (Vantor::Transform* found = own->Find(RootName)) root = found;
    }
    BindColliderProxies();
}

const TrainSettings& ElementTrainBase::Tuning() const {
    static const TrainSettings defaults;
    return settings ? *settings : defaults;
}

void ElementTrainBase::Runtime(Level* level, ProfileElement* profile) {
    // A copy may be attached before it wakes: its parts are found again first.
    Awake();
    // Stopped before the reset, or an old move could go on placing the model after its state was
    // cleared.
    StopAllCoroutines();
    ResetMovement();
    Element::Runtime(level, profile);
    if (profile != nullptr) {
        Show(true);
        RuntimeLive(true);
        RuntimeCollide(true);
    } else {
        RuntimeLive(false);
        RuntimeCollide(false);
    }
}

void ElementTrainBase::Show(bool visible) {
    if (Vantor::Transform* model = root.get()) model->sceneObject()->SetActive(visible);
}

bool ElementTrainBase::ProcessTouch(const Vantor::RaycastHit&) {
    // The touch is consumed in every case; only a live, standing train on a level answers it with
    // a warning.
    if (runtimeLevel != nullptr && !IsMoving() && RuntimeLive()) runtimeLevel->FireWarning(GUILevelWarningReason::TrainTouched);
    return true;
}

bool ElementTrainBase::IsAlreadyAt(Vector2Int cell) {
    // During a move the destination counts as the element's place, so the same order given twice
    // is not a new move.
    return currentTargetPosition ? *currentTargetPosition == cell : LogicPosition() == cell;
}

bool ElementTrainBase::IsPositionAway(Vector2Int cell) const {
    return runtimeLevel == nullptr || !runtimeLevel->RuntimeTiles().FieldPosition(cell);
}

float ElementTrainBase::GetMaxSpeed(bool away) const {
    const TrainSettings& tuning = Tuning();
    return away ? tuning.MaxSpeed() * tuning.MoveAwaySpeedMultiplier() : tuning.MaxSpeed();
}

void ElementTrainBase::UpdateTiles(Vector2Int cell) {
    if (runtimeLevel == nullptr) return;
    Level::Grid& tiles = runtimeLevel->runtimeTiles;
    // A redirected move has to release the footprint it claimed last, not the one at the cell it
    // left.
    const Vector2Int anchor = currentTargetPosition ? *currentTargetPosition : LogicPosition();
    const auto look = LogicRotation();
    const Vector2Int size = Size();
    const bool live = RuntimeLive();
    // All old tiles are released before the new ones are claimed, because the footprints can
    // overlap: a train four cells long that moves one cell shares three of them. Only tiles that
    // still hold this element are released, so another element's claim survives.
    for (const auto& [at, tile] : runtimeLevel->GetOccupiedTiles(anchor, look, size)) {
        if (live && tile.GameElement() == this) tiles.Set(at, tile.New(Vantor::Ref<Element>()));
    }
    for (const auto& [at, tile] : runtimeLevel->GetOccupiedTiles(cell, look, size)) {
        tiles.Set(at, tile.New(Vantor::Ref<Element>(this)));
    }
}

void ElementTrainBase::MoveTo(Vector2Int cell) {
    const bool away = IsPositionAway(cell);
    currentTargetPosition = cell;
    // A stopped routine does not reach FinalizeMovement, so speed and elapsed time stay for the
    // move that follows.
    StopAllCoroutines();
    const Vantor::RoutineHandle handle = StartCoroutine(CoroutineMove(cell, away));
    // A move that ended in its first step has already cleared itself.
    elementCoroutine = Vantor::RoutineRunner::IsRunning(handle) ? handle : Vantor::RoutineHandle{};
}

void ElementTrainBase::ResetMovement() {
    elementCoroutine = {};
    currentTargetPosition.reset();
    currentSpeed = 0.0f;
    accelerationElapsedTime = 0.0f;
    isBrakingStarted = false;
    if (Vantor::Transform* model = root.get()) model->SetLocalPosition(Vector3::zero);
}

Vantor::Routine ElementTrainBase::CoroutineMove(Vector2Int target, bool away) {
    // A standing train waits on the level's own clock, as every timed element of the board does.
    if (currentSpeed == 0.0f) {
        // A new order during this wait starts it over, as the speed is still zero; a rolling train
        // skips it.
        for (float waited = 0.0f; waited < Tuning().MoveDelay(); waited += RuntimeDeltaUpdate()) co_await Vantor::NextFrame{};
    }
    isBrakingStarted = false;
    Vantor::Transform* model = root.get();
    Vantor::Transform* own = Transform();
    if (model == nullptr || own == nullptr) {
        // This path ends without ResetMovement, and IsMoving reads the handle, so it is cleared
        // here.
        elementCoroutine = {};
        co_return;
    }
    // The cell's board position is in the space of the element's parent.
    Vector3 end = Level::Plane().PhysicalPosition(target);
    if (own->parent() != nullptr) end = own->parent()->TransformPoint(end);
    // The interpolation writes a local position, so the end must be in the space of the model's
    // parent.
    if (model->parent() != nullptr) end = model->parent()->InverseTransformPoint(end);
    MovementData data{model->localPosition(), end, 0.0f};
    data.WayLength = (data.EndLocal - data.StartLocal).magnitude();
    if (data.WayLength <= 0.0f) {
        elementCoroutine = {};
        co_return;
    }
    co_await MoveToTarget(data, away);
    FinalizeMovement(target, away);
}

Vantor::Routine ElementTrainBase::MoveToTarget(MovementData data, bool away) {
    // A copy: the settings may be replaced while the move runs.
    const TrainSettings tuning = Tuning();
    const float max = GetMaxSpeed(away);
    float distance = 0.0f;
    for (;;) {
        const float remaining = data.WayLength - distance;
        if (remaining <= tuning.DistanceClamp()) co_return;
        const float dt = RuntimeDeltaUpdate();
        accelerationElapsedTime += dt;
        const float accelerationTime = tuning.AccelerationTime();
        // The speed is the lower of two curves. With an acceleration time of 0.5 and a braking
        // distance of 2, the first is read at 0.5 after 0.25 seconds, and the second at 0.25 when
        // 1.5 of the way remains.
        const float a = tuning.AccelerationCurve().Evaluate(
            accelerationTime > 0.0f ? std::clamp(accelerationElapsedTime / accelerationTime, 0.0f, 1.0f) : 1.0f);
        const float brakingDistance = tuning.BrakingDistance();
        const float b = tuning.BrakingCurve().Evaluate(
            brakingDistance > 0.0f ? std::clamp(1.0f - remaining / brakingDistance, 0.0f, 1.0f) : 0.0f);
        currentSpeed = std::min(max * a, max * b);
        // The braking effect plays once a move and not for a train that leaves, though the braking
        // curve limits its speed as well.
        if (max * b < max * a && !away && !isBrakingStarted) {
            PlayBrakingEffects();
            isBrakingStarted = true;
        }
        distance += currentSpeed * dt;
        if (Vantor::Transform* model = root.get()) {
            const float t = std::clamp(distance / data.WayLength, 0.0f, 1.0f);
            model->SetLocalPosition(data.StartLocal + (data.EndLocal - data.StartLocal) * t);
        }
        ProcessAway(false);
        co_await Vantor::NextFrame{};
    }
}

void ElementTrainBase::FinalizeMovement(Vector2Int target, bool away) {
    if (!away) {
        LogicPosition(target);
        RuntimeLive(true);
    } else {
        LogicPosition(builderLevelXY);
        Show(false);
        ProcessAway(true);
    }
    // Must follow the change of cell: it puts the model back on the element's origin, which by now
    // is the new place. Done earlier, the model would sit at the old cell again.
    ResetMovement();
}

bool ElementTrainBase::CheckAway(Vector3& position) {
    position = Vector3::zero;
    if (!IsMoving()) return false;
    Vantor::Transform* model = root ? root.get() : Transform();
    // The model is tested, not the element, since the element stays on its old cell for the whole
    // move.
    if (model != nullptr) position = Level::Plane().SnapPosition(model->position());
    return runtimeLevel != nullptr && !runtimeLevel->RuntimeBounds().Contains(position);
}

bool ElementTrainBase::FireAway(Vector3 position) {
    // Both flags drop before the base runs, so whatever it sets off finds the train neither live
    // nor colliding.
    RuntimeLive(false);
    RuntimeCollide(false);
    if (auto* log = Quorvik::Engine::Dev::Log()) log->Message(*this, "FireAway RuntimeLive = false;");
    return Element::FireAway(position);
}
