/*
 * Shows the exit's bubble shortly after a stage vehicle's intro has ended. The enabled element
 * listens to an event shared by all stage vehicles, starts a delayed show and then leaves the
 * bubble to its model. bubbleRequested remembers that the bubble is wanted, so StartElement and
 * LevelFitted can bring it back without animation after a stop or a re-fit. Runtime clears that
 * wish and hides the bubble for a new setup.
 */
#include "Assets/Scripts/Board/ElementStageExitPoint.h"

#include "Assets/Scripts/Board/ElementStageTarget.h"
#include "Assets/Scripts/Board/ElementStageVehicle.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/RoutineRunner.h"

// A copy refers to its own tree: its model is found again when it wakes.
ElementStageExitPoint::ElementStageExitPoint(const ElementStageExitPoint& other) : Element(other), copied(true) {}

ElementStageExitPoint::~ElementStageExitPoint() { Unsubscribe(); }

void ElementStageExitPoint::Awake() {
    if (!copied) return;
    copied = false;
    model = sceneObject()->GetComponentInChildren<ElementStageExitPointModel>(true);
}

void ElementStageExitPoint::OnEnable() {
    // Dropping an earlier subscription first keeps it to one handler, even if this runs twice in a
    // row.
    Unsubscribe();
    Vantor::Ref<ElementStageExitPoint> self(this);
    introHandle = ElementStageVehicle::OnAnyIntroFinished.Add([self] {
        if (ElementStageExitPoint* exit = self.get()) exit->OnAnyStageIntroFinished();
    });
}

void ElementStageExitPoint::OnDisable() {
    Unsubscribe();
    CancelPendingShow();
}

void ElementStageExitPoint::Unsubscribe() {
    ElementStageVehicle::OnAnyIntroFinished.Remove(introHandle);
    // OnDisable and the destructor may both come through here; the emptied handle keeps the second
    // pass from naming the old subscription again.
    introHandle = {};
}

void ElementStageExitPoint::Runtime(Level* level, ProfileElement* profile) {
    Element::Runtime(level, profile);
    RuntimeCollide(false);
    if (ElementStageExitPointModel* shown = model.get()) shown->UpdateDirection(builderLook);
    bubbleRequested = false;
    HideBubble();
}

bool ElementStageExitPoint::IsShowPending() const {
    return static_cast<bool>(showDelayRoutine) && Vantor::RoutineRunner::IsRunning(showDelayRoutine);
}

void ElementStageExitPoint::OnAnyStageIntroFinished() {
    // With several stage vehicles each intro raises the event: a second one during the delay stops
    // here, and one after it stops at the visible bubble.
    if (!RuntimeLive() || IsShowPending()) return;
    if (ElementStageExitPointModel* shown = model.get(); shown != nullptr && shown->IsBubbleVisible()) return;
    showDelayRoutine = StartCoroutine(ShowBubbleDelayed());
}

Vantor::Routine ElementStageExitPoint::ShowBubbleDelayed() {
    co_await Vantor::WaitForSeconds{BubbleShowDelay};
    // Cleared before showing, so the show no longer counts as pending. The element may have
    // stopped being live during the wait, hence the new check.
    showDelayRoutine = {};
    if (RuntimeLive()) ShowBubble(true);
}

void ElementStageExitPoint::ShowBubble(bool animate) {
    bubbleRequested = true;
    if (ElementStageExitPointModel* shown = model.get()) shown->UpdateBubble(WorldCenterPosition(), animate);
}

void ElementStageExitPoint::HideBubble() {
    // bubbleRequested is left as it is, so hiding alone does not keep a later StartElement from
    // showing the bubble again.
    CancelPendingShow();
    if (ElementStageExitPointModel* shown = model.get()) shown->HideBubble();
}

void ElementStageExitPoint::CancelPendingShow() {
    if (IsShowPending()) StopCoroutine(showDelayRoutine);
    showDelayRoutine = {};
}

void ElementStageExitPoint::StartElement() {
    if (RuntimeLive() && bubbleRequested) ShowBubble(false);
}

void ElementStageExitPoint::LevelFitted() {
    if (RuntimeLive() && bubbleRequested) ShowBubble(false);
}

void ElementStageExitPoint::StopElement() {
    // A show still waiting comes back at the next start.
    if (IsShowPending()) bubbleRequested = true;
    // Must follow the pending check above, since cancelling empties the handle. A stop 0.1 seconds
    // into the 0.2 second delay thus still leaves the bubble requested.
    CancelPendingShow();
    if (ElementStageExitPointModel* shown = model.get()) shown->HideBubble();
}

Vantor::SceneObject* ElementStageExitPoint::Build(const VehicleTemplates::Kind& kind) {
    Vantor::SceneObject* object = ElementStageTarget::BuildMarker(kind);
    auto* exit = object->AddComponent<ElementStageExitPoint>();
    Vantor::SceneObject* shown = Vantor::SceneObject::Create(ModelName, object->transform());
    exit->model = shown->AddComponent<ElementStageExitPointModel>();
    return object;
}
