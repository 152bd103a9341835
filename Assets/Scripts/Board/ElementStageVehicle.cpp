/*
 * Runs a stage vehicle from its drive-in to the end of its drive. After the intro it waits with a
 * bubble that counts the remaining cars, and it sets off once the level's profile counts no live
 * car. The route either passes through or ends in a stop, after which the hose plays and the
 * burning destinations are put out. introComplete, hasTriggeredDrive and stoppedAtTarget carry the
 * state between these steps; Runtime clears all three before the intro starts.
 */
#include "Assets/Scripts/Board/ElementStageVehicle.h"

#include <algorithm>
#include <vector>

#include "Assets/Scripts/Board/ElementStageDestinationTarget.h"
#include "Assets/Scripts/Board/ElementStageTarget.h"
#include "Assets/Scripts/Board/ElementVehicleModelExtension.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/StageVehiclePass.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Vantor::Vector2Int;
using Vantor::Vector3;

// Lifecycle.

void ElementStageVehicle::Runtime(Level* level, ProfileElement* profile) {
    // Bubble and hose may still be showing from an earlier run, so both end before the base sets
    // the vehicle up again.
    HideStageBubble();
    introComplete = false;
    hasTriggeredDrive = false;
    stoppedAtTarget = false;
    StopHose();
    ElementVehicle::Runtime(level, profile);
    // An intro cut short can leave the model away from its cell.
    if (Vantor::Transform* model = RootModel()) model->SetLocalPosition(Vector3::zero);
}

void ElementStageVehicle::OnRuntimeComplete() {
    // Hidden until the intro takes over, which shows it and moves it to the start in one step with
    // no frame between.
    if (Vantor::Transform* model = RootModel()) model->sceneObject()->SetActive(false);
    StartCoroutine(CoroutineIntro());
}

Vantor::Routine ElementStageVehicle::CoroutineIntro() {
    Vantor::Transform* model = RootModel();
    if (model != nullptr) model->sceneObject()->SetActive(true);
    ElementVehicleModelExtension::ExtPlayIdle(Model());
    if (model == nullptr) {
        // The end of the intro is reported even without a model, since the bubbles and the
        // automatic drive depend on it.
        OnIntroFinished();
        co_return;
    }
    const Vector3 start(0.0f, 0.0f, -introDistance);
    model->SetLocalPosition(start);
    float elapsed = 0.0f;
    while (true) {
        // Fetched again on each pass, because the model may be gone after a frame's wait; the
        // intro then still finishes below.
        model = RootModel();
        if (model == nullptr) break;
        // A duration of 0 lands the model on the first pass, without any slide.
        if (elapsed >= introDuration) {
            model->SetLocalPosition(Vector3::zero);
            break;
        }
        elapsed += RuntimeDeltaUpdate();
        const float t = introDuration > 0.0f ? std::clamp(elapsed / introDuration, 0.0f, 1.0f) : 1.0f;
        // Eases out: fast at first, slow at the end. Halfway through the time t is 0.5 and e is
        // 0.75, so with a distance of 4 the model has moved from z -4 to z -1.
        const float e = 1.0f - (1.0f - t) * (1.0f - t);
        model->SetLocalPosition(start + (Vector3::zero - start) * e);
        co_await Vantor::NextFrame{};
    }
    // Has to stay the last step: it may start the drive, and RunDrive stops the routines before it
    // does so.
    OnIntroFinished();
}

void ElementStageVehicle::OnIntroFinished() {
    // Set before TryStartAutoDrive, which refuses to start while the intro is open. If no live
    // cars are left by now, the drive starts right here.
    introComplete = true;
    OnAnyIntroFinished.Raise();
    if (RuntimeLive()) ShowStageBubble(true);
    TryStartAutoDrive();
}

void ElementStageVehicle::ResetElement() {
    ElementVehicle::ResetElement();
    if (Vantor::Transform* model = RootModel()) model->SetLocalPosition(Vector3::zero);
    // A reset does not replay the intro, so it counts as done; otherwise the vehicle would refuse
    // to drive from then on.
    introComplete = true;
    hasTriggeredDrive = false;
    stoppedAtTarget = false;
    if (RuntimeLive() && !IsMoving()) ShowStageBubble(false);
}

void ElementStageVehicle::LevelFitted() {
    // Shows the bubble again at the current world position, without animation.
    if (introComplete && RuntimeLive() && !IsMoving()) ShowStageBubble(false);
}

// Remaining cars and the trigger.

int32_t ElementStageVehicle::CountRemainingCars() {
    Level* level = RuntimeLevel();
    if (level == nullptr) return 0;
    int32_t count = 0;
    for (const auto& entry : level->RuntimeElements()) {
        auto* car = dynamic_cast<ElementVehicle*>(entry.get());
        // This count only feeds the bubble; the start of the drive goes by the profile's
        // LiveCarsCount.
        if (car != nullptr && ElementTypeExtension::IsCar(car->RuntimeType()) && car->IsPresentOnLevel()) ++count;
    }
    return count;
}

void ElementStageVehicle::OnAwayUpdateElement() {
    if (!introComplete || !RuntimeLive() || IsMoving()) return;
    // The count is brought up to date first, as the next call may start the drive and hide the
    // bubble.
    UpdateStageBubble();
    TryStartAutoDrive();
}

void ElementStageVehicle::TryStartAutoDrive() {
    Level* level = RuntimeLevel();
    // The checks are repeated here because OnIntroFinished also calls this directly.
    // hasTriggeredDrive keeps a second drive from starting until a reset or a new Runtime clears
    // it.
    if (hasTriggeredDrive || !introComplete || !RuntimeLive() || IsMoving() || level == nullptr) return;
    const ProfileLevel* progress = level->RuntimeProfile();
    if (progress == nullptr || progress->LiveCarsCount() >= 1) return;
    StartStageDrive();
}

// The drive.

std::optional<Vector2Int> ElementStageVehicle::TryFindMarker() {
    Level* level = RuntimeLevel();
    if (level == nullptr) return std::nullopt;
    for (const auto& entry : level->RuntimeElements()) {
        auto* target = dynamic_cast<ElementStageTarget*>(entry.get());
        // The first live target in the level's list wins; with none, the route is built without a
        // marker.
        if (target != nullptr && target->RuntimeLive()) return target->LogicPosition();
    }
    return std::nullopt;
}

void ElementStageVehicle::StartStageDrive() {
    Level* level = RuntimeLevel();
    if (level == nullptr) return;
    const Vector2Int position = LogicPosition();
    const Quorvik::Engine::Direction2D rotation = LogicRotation();
    // The route begins with the vehicle's own cell; BuildRoute is handed the list to extend and
    // reports through stop whether the vehicle ends on the board.
    std::vector<Vector2Int> points{position};
    bool stop = false;
    // No route: it stays, and tries again when the next car leaves.
    if (!StageVehiclePass::BuildRoute(*level, points, position, rotation, RuntimeGoal(), TryFindMarker(), stop)) return;
    // Set only once a route exists, so a failed attempt leaves the next one open.
    hasTriggeredDrive = true;
    stoppedAtTarget = stop;
    VehicleValue value = ValueRoad(points, {});
    if (stop) RunDrive(CoroutineDriveToStop(std::move(value)));
    else RunDrive(CoroutineDrivePass(std::move(value), nullptr));
}

void ElementStageVehicle::RunDrive(Vantor::Routine routine) {
    StopRoutines();
    StartDrive(std::move(routine));
}

Vantor::Routine ElementStageVehicle::CoroutineDriveToStop(VehicleValue value) {
    BonusHintEffect(false);
    RuntimeCollide(true);
    elementValue = std::move(value);
    DustEffect();
    // Waits for the bubble to hide and for the base start before the level is told that a car
    // moves.
    co_await OnDriveStarting();
    if (Level* level = RuntimeLevel()) level->StartCarMove();
    // Without a spline the loop is skipped and the vehicle goes straight to the arrival steps.
    while (elementValue.Spline() && elementValue.Percent().value < 1.0f) {
        EvaluateRoad();
        elementValue.Update(RuntimeDeltaUpdate());
        co_await Vantor::NextFrame{};
    }
    // The last Update moved the progress on after the road was evaluated, so one more evaluation
    // puts the vehicle at the end of it.
    EvaluateRoad();
    ElementVehicleModelExtension::ExtStopDust(Model());
    // No longer live before the level check, so that check sees the vehicle as arrived, and
    // LevelFitted will not bring its bubble back.
    RuntimeLive(false);
    elementCoroutine = {};
    if (Level* level = RuntimeLevel()) level->RuntimeCheckPlayable(false);
    // The fire is still burning at the check above; each destination asks for another one when it
    // has gone out.
    co_await PutOutFire();
}

bool ElementStageVehicle::TryFindDestinationTargetCenter(Vector3& center) {
    center = Vector3::zero;
    Level* level = RuntimeLevel();
    if (level == nullptr) return false;
    for (const auto& entry : level->RuntimeElements()) {
        if (auto* destination = dynamic_cast<ElementStageDestinationTarget*>(entry.get())) {
            // The hose aims at the first destination in the list, while
            // ExtinguishDestinationTargets reaches all of them.
            center = destination->WorldCenterPosition();
            return true;
        }
    }
    return false;
}

Vantor::Routine ElementStageVehicle::PutOutFire() {
    Vector3 aim;
    if (!TryFindDestinationTargetCenter(aim)) {
        co_await Vantor::NextFrame{};
        aim = Vector3::zero;
    }
    PlayHose(aim);
    co_await Vantor::WaitForSeconds{HoseAimDelay};
    // Only starts the destinations' own routines and does not wait for them; the stream's length
    // is set by the wait below.
    ExtinguishDestinationTargets();
    co_await Vantor::WaitForSeconds{HoseStreamDuration};
    StopHose();
}

void ElementStageVehicle::ExtinguishDestinationTargets() {
    Level* level = RuntimeLevel();
    if (level == nullptr) return;
    // Taken first: putting one out may check the level, which never changes the list.
    std::vector<Vantor::Ref<ElementStageDestinationTarget>> destinations;
    for (const auto& entry : level->RuntimeElements()) {
        if (auto* destination = dynamic_cast<ElementStageDestinationTarget*>(entry.get())) destinations.emplace_back(destination);
    }
    for (const auto& entry : destinations) {
        // The references are resolved one by one, so a destination that has gone in the meantime
        // is passed over.
        if (ElementStageDestinationTarget* destination = entry.get()) destination->Extinguish();
    }
}

Vantor::Routine ElementStageVehicle::OnDriveStarting() {
    ElementVehicleModelStageVehicle* stage = StageModel();
    // The bubble's hide animation ends before the base start begins; with another kind of model
    // that wait is left out.
    if (stage != nullptr) co_await stage->HideBubbleAnimated();
    co_await ElementVehicle::OnDriveStarting();
}

// The player.

bool ElementStageVehicle::ProcessTouch(const Vantor::RaycastHit&) {
    // A touch only raises a warning and is answered with false; the vehicle sets off by itself
    // through TryStartAutoDrive.
    if (Level* level = RuntimeLevel()) level->FireWarning(GUILevelWarningReason::StageVehicleTouched);
    return false;
}

bool ElementStageVehicle::BonusSignalEffect() {
    if (Level* level = RuntimeLevel()) level->FireWarning(GUILevelWarningReason::StageVehicleTouched);
    return false;
}

bool ElementStageVehicle::CheckAway(Vector3& position) {
    // A vehicle that stopped at its target stays on the board, so it is not reported as away; one
    // that passes through is left to the base check.
    if (stoppedAtTarget) {
        position = Vector3::zero;
        return false;
    }
    return ElementVehicle::CheckAway(position);
}

// The model.

ElementVehicleModelStageVehicle* ElementStageVehicle::StageModel() const {
    // Null for no model or one of another type; the bubble and hose helpers below then do nothing.
    return dynamic_cast<ElementVehicleModelStageVehicle*>(Model());
}

void ElementStageVehicle::ShowStageBubble(bool animate) {
    if (ElementVehicleModelStageVehicle* stage = StageModel())
        stage->UpdateBubble(CountRemainingCars(), WorldCenterPosition(), animate);
}

void ElementStageVehicle::UpdateStageBubble() {
    ElementVehicleModelStageVehicle* stage = StageModel();
    // Changes the number on a bubble that is already visible and does not open one;
    // ShowStageBubble does that.
    if (stage != nullptr && stage->IsBubbleVisible()) stage->UpdateBubbleCount(CountRemainingCars());
}

void ElementStageVehicle::HideStageBubble() {
    if (ElementVehicleModelStageVehicle* stage = StageModel()) stage->HideBubble();
}

void ElementStageVehicle::PlayHose(Vector3 target) {
    if (ElementVehicleModelStageVehicle* stage = StageModel()) stage->PlayHoseStreamEffect(target);
}

void ElementStageVehicle::StopHose() {
    if (ElementVehicleModelStageVehicle* stage = StageModel()) stage->StopHoseStreamEffect();
}

// The template.

Vantor::SceneObject* ElementStageVehicle::Build(const VehicleTemplates::Kind& kind) {
    Vantor::SceneObject* object = VehicleTemplates::BuildCar(kind);
    auto* plain = object->GetComponent<ElementVehicle>();
    if (plain == nullptr) return object;
    // Copied from the plain car before that is destroyed, as the new element takes over its parts.
    // A tree without a plain car is returned unchanged above.
    auto stage = std::make_unique<ElementStageVehicle>(*plain);
    Vantor::Object::DestroyImmediate(plain);
    object->AddComponent(std::move(stage));
    return object;
}
