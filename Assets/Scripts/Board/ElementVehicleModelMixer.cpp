/*
 * Decides which goal the mixer presents. Model sets the real goal, draws the fake one and switches
 * the arrows to match; from then on animation events flip fakeIsVisible, and VisibleGoal answers
 * from that flag. The event subscription lasts from OnEnable to OnDisable. A copy first has to
 * swap its references from the original's tree to its own, which is why the entry points that use
 * them call Bind.
 */
#include "Assets/Scripts/Board/ElementVehicleModelMixer.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"

// The goals, fakeIsVisible and eventsHandle keep their defaults: a copy subscribes for itself and
// needs its own Model call.
ElementVehicleModelMixer::ElementVehicleModelMixer(const ElementVehicleModelMixer& other)
    : GameBehaviour(other),
      rootGoalsReal(other.rootGoalsReal),
      rootGoalsFake(other.rootGoalsFake),
      animator(other.animator),
      animationRotation(other.animationRotation),
      animatorEvents(other.animatorEvents),
      animationEventFakeAppear(other.animationEventFakeAppear),
      animationEventFakeDisappear(other.animationEventFakeDisappear),
      penaltyHint(other.penaltyHint),
      goalReal(other.goalReal),
      goalFake(other.goalFake),
      source(other.sceneObject()) {}

void ElementVehicleModelMixer::Bind() {
    Vantor::SceneObject* from = source.get();
    if (from == nullptr) return;
    source.reset();
    Vantor::SceneObject* to = sceneObject();
    rootGoalsReal = Vantor::Retarget::Of(rootGoalsReal, from, to);
    rootGoalsFake = Vantor::Retarget::Of(rootGoalsFake, from, to);
    animator = Vantor::Retarget::Of(animator, from, to);
    animatorEvents = Vantor::Retarget::Of(animatorEvents, from, to);
    penaltyHint = Vantor::Retarget::Of(penaltyHint, from, to);
    Vantor::Retarget::List(goalReal, from, to);
    Vantor::Retarget::List(goalFake, from, to);
}

void ElementVehicleModelMixer::Awake() { Bind(); }

void ElementVehicleModelMixer::OnEnable() {
    Bind();
    auto* relay = animatorEvents.get();
    // A valid handle means the subscription is already there; adding another would run the handler
    // twice per event.
    if (relay == nullptr || eventsHandle.Valid()) return;
    // The handler keeps a reference and checks it on each event rather than holding a bare this.
    Vantor::Ref<ElementVehicleModelMixer> self(this);
    eventsHandle = relay->OnProxyEvent.Add(
        [self](Quorvik::Engine::AnimationEventProxy* proxy, const Vantor::AnimationEvent& event) {
            if (ElementVehicleModelMixer* mixer = self.get()) mixer->AnimatorEvents_OnProxyEvent(proxy, event);
        });
}

void ElementVehicleModelMixer::OnDisable() {
    if (!eventsHandle.Valid()) return;
    if (auto* relay = animatorEvents.get()) relay->OnProxyEvent.Remove(eventsHandle);
    // Cleared even when the relay is gone, otherwise the next OnEnable would take the old handle
    // for a live subscription.
    eventsHandle = {};
}

void ElementVehicleModelMixer::Model(GoalType realGoal) {
    Bind();
    typeGoalReal = realGoal;
    typeGoalFake = GoalType::None;
    fakeIsVisible = false;
    // Without a real goal there is nothing to draw a turn from, so the fake stays None too.
    if (realGoal != GoalType::None) typeGoalFake = GoalTypeExtension::RandomTurn(realGoal);
    // Arrows of any other type are switched off, which also clears what an earlier Model call left
    // on.
    for (const auto& arrow : goalReal)
        if (ElementVehicleModelGoal* goal = arrow.get()) goal->sceneObject()->SetActive(goal->Type() == typeGoalReal);
    for (const auto& arrow : goalFake)
        if (ElementVehicleModelGoal* goal = arrow.get()) goal->sceneObject()->SetActive(goal->Type() == typeGoalFake);
    if (auto* hint = penaltyHint.get()) hint->HideImmediate();
}

void ElementVehicleModelMixer::AnimatorEvents_OnProxyEvent(Quorvik::Engine::AnimationEventProxy*,
                                                           const Vantor::AnimationEvent& event) {
    // Events with any other string leave the flag as it is.
    if (event.stringParameter == animationEventFakeAppear) fakeIsVisible = true;
    else if (event.stringParameter == animationEventFakeDisappear) fakeIsVisible = false;
}

void ElementVehicleModelMixer::PenaltyHint(int32_t penalty) {
    Bind();
    auto* hint = penaltyHint.get();
    if (hint == nullptr) return;
    hint->Show(hint->transform()->position(), FormatUtils::FormatVehiclePenalty(penalty), nullptr);
}

void ElementVehicleModelMixer::OnEditorSerialize() {
    // Emptied first, so a repeated run adds no duplicates and a missing root leaves its list
    // empty.
    goalReal.clear();
    goalFake.clear();
    if (Vantor::Transform* real = rootGoalsReal.get())
        for (auto* goal : real->sceneObject()->GetComponentsInChildren<ElementVehicleModelGoal>(true)) goalReal.emplace_back(goal);
    if (Vantor::Transform* fake = rootGoalsFake.get())
        for (auto* goal : fake->sceneObject()->GetComponentsInChildren<ElementVehicleModelGoal>(true)) goalFake.emplace_back(goal);
}
