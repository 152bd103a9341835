/*
 * Shows one reward of a race and opens a money bubble with its contents when tapped. The owner
 * hands the cost and the race state to Prepare, and Redraw turns these three values into animator,
 * button, effect and colour states. The tap handler lives from enable to disable; disabling also
 * wipes the values, so Prepare has to run again afterwards.
 */
#include "Assets/Scripts/GUI/GUIGiftRace.h"

#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"

using namespace Quorvik::Engine;

GUIGiftRace::GUIGiftRace(const GUIGiftRace& other)
    : GUIBehaviour(other),
      bubbleShow(other.bubbleShow),
      bubbleHandler(other.bubbleHandler),
      animator(other.animator),
      effectReach(other.effectReach),
      colorizeInteractable(other.colorizeInteractable) {}

GUIGiftRace::~GUIGiftRace() { Unsubscribe(); }

void GUIGiftRace::Prepare(const CostValue& cost, bool user, bool finished) {
    value = cost;
    isUser = user;
    isFinished = finished;
    Redraw();
}

void GUIGiftRace::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Redraw();
    // Removing first keeps a repeated enable from adding a second tap handler.
    Unsubscribe();
    if (GUIButton* button = bubbleShow.get()) {
        Vantor::Ref<GUIGiftRace> self(this);
        // The button that received the handler is remembered, so removal reaches it even if
        // bubbleShow is reassigned later.
        bubbleSubscribed = bubbleShow;
        bubbleHandle = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIGiftRace* item = self.get()) item->BubbleTap();
        });
    }
}

void GUIGiftRace::OnLifecycleDisable(bool refresh) {
    value = CostValue();
    isUser = isFinished = false;
    // The values are already empty here, so Redraw takes its empty branch, which also clears
    // particles still in the air.
    Redraw();
    Unsubscribe();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIGiftRace::Redraw() {
    glows = !value.IsEmpty() && isUser && isFinished;
    if (value.IsEmpty()) {
        if (GUIAnimator* at = animator.get()) at->SetEnabled(false);
        ComponentExtension::ExtSetActive(bubbleShow.get(), false);
        if (GUIEffectParticleSystem* effect = effectReach.get()) effect->Stop(EffectStopBehavior::StopAndClear);
    } else {
        // Example: with isFinished true and isUser false, live is false and the reward goes dull;
        // while isFinished is false, live is true whoever holds the place.
        const bool live = !isFinished || isUser;
        if (GUIAnimator* at = animator.get()) at->SetEnabled(live);
        ComponentExtension::ExtSetActive(bubbleShow.get(), true);
        if (GUIEffectParticleSystem* effect = effectReach.get()) {
            if (glows) effect->Play();
            else effect->Stop(EffectStopBehavior::StopEmitting);
        }
        if (GUIInteractable* colour = colorizeInteractable.get()) colour->Interact(live);
    }
    if (GUIBubbleHandler* bubble = bubbleHandler.get()) bubble->Hide(true, nullptr);
}

void GUIGiftRace::BubbleTap() {
    GUIBubbleHandler* handler = bubbleHandler.get();
    if (handler == nullptr || value.IsEmpty()) return;
    const CostValue cost = value;
    handler->Prepare<GUIBubbleMoney>([cost](GUIBubbleMoney* bubble) { bubble->Prepare(cost); });
    handler->Show(false, nullptr);
}

void GUIGiftRace::Unsubscribe() {
    if (GUIButton* button = bubbleSubscribed.get(); button != nullptr && bubbleHandle.Valid()) button->OnClick.Remove(bubbleHandle);
    bubbleHandle = {};
    bubbleSubscribed = nullptr;
}
