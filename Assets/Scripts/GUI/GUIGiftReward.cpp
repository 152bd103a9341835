/*
 * Turns a reward's state into button, content and effect states, and opens a bubble with its
 * money. UpdateValue stores the shared reward and redraws; availability and claim state are read
 * at that moment, so a later change in the reward shows after the next redraw. Enabling wires both
 * buttons and draws what is stored. Disabling drops the handlers, the reward and the claim
 * callback, so the owner has to supply the last two again.
 */
#include "Assets/Scripts/GUI/GUIGiftReward.h"

#include <utility>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

GUIGiftReward::GUIGiftReward(const GUIGiftReward& other)
    : GUIBehaviour(other),
      buttonClaim(other.buttonClaim),
      textRequirement(other.textRequirement),
      contentAvailable(other.contentAvailable),
      contentClaimed(other.contentClaimed),
      bubbleHandler(other.bubbleHandler),
      bubbleShow(other.bubbleShow),
      animator(other.animator),
      colorizeInteractable(other.colorizeInteractable),
      effectClaim(other.effectClaim),
      effectReach(other.effectReach) {}

GUIGiftReward::~GUIGiftReward() { Unsubscribe(); }

void GUIGiftReward::UpdateValue(std::shared_ptr<const IRewardValue> reward) {
    value = std::move(reward);
    Redraw();
}

// The out parameter is overwritten even when the result is false; it then holds null.
bool GUIGiftReward::Value(std::shared_ptr<const IRewardValue>& reward) const {
    reward = value;
    return reward != nullptr;
}

void GUIGiftReward::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Unsubscribe();
    // Both handlers hold a Ref and look the item up on each tap, so a tap that finds no item does
    // nothing.
    Vantor::Ref<GUIGiftReward> self(this);
    if (GUIButton* button = buttonClaim.get()) {
        claimSubscribed = buttonClaim;
        claimHandle = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIGiftReward* item = self.get()) item->ClaimTap();
        });
    }
    if (GUIButton* button = bubbleShow.get()) {
        bubbleSubscribed = bubbleShow;
        bubbleHandle = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIGiftReward* item = self.get()) item->BubbleTap();
        });
    }
    Redraw();
    HideBubble();
}

void GUIGiftReward::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // Clearing the reward before Redraw forces the not-shown branch, which blanks the number and
    // hides both buttons.
    value = nullptr;
    Redraw();
    HideBubble();
    callbackClaim = nullptr;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIGiftReward::Redraw() {
    if (GUIBubbleHandler* bubble = bubbleHandler.get()) bubble->Hide(false, nullptr);
    // A reward whose money is empty is drawn like no reward at all.
    const bool shown = value != nullptr && !value->Value().IsEmpty();
    if (!shown) {
        if (GUIText* text = textRequirement.get()) text->Text("");
        if (GUIAnimator* at = animator.get()) at->SetEnabled(false);
        ComponentExtension::ExtSetActive(buttonClaim.get(), false);
        ComponentExtension::ExtSetActive(bubbleShow.get(), false);
        ComponentExtension::ExtSetActive(contentAvailable.get(), false);
        ComponentExtension::ExtSetActive(contentClaimed.get(), false);
        if (GUIEffectParticleSystem* effect = effectClaim.get()) effect->Stop(EffectStopBehavior::StopAndClear);
        return;
    }
    const bool available = value->IsAvailable();
    const bool claimed = value->IsClaimed();
    const bool waiting = available && !claimed;
    ComponentExtension::ExtSetActive(buttonClaim.get(), available);
    // The bubble button gives way to the claim button: with available true and buttonClaim set it
    // is hidden. With no buttonClaim assigned it stays shown even for an available reward, so its
    // contents can still be viewed.
    ComponentExtension::ExtSetActive(bubbleShow.get(), !(available && buttonClaim.get() != nullptr));
    ComponentExtension::ExtSetActive(contentAvailable.get(), waiting);
    ComponentExtension::ExtSetActive(contentClaimed.get(), claimed);
    if (GUIText* text = textRequirement.get()) text->Text(FormatUtils::IntValue(value->Number()));
    if (GUIAnimator* at = animator.get()) at->SetEnabled(waiting);
    ComponentExtension::ExtSetActive(effectReach.get(), waiting);
    if (GUIInteractable* colour = colorizeInteractable.get()) colour->Interact(!claimed);
}

void GUIGiftReward::ClaimTap() {
    // The callback is moved out before it runs, so it can register a successor through
    // OnClickClaim without losing it. A second tap with no new registration calls nobody, though
    // the effect still plays.
    if (Claim claim = std::exchange(callbackClaim, nullptr)) claim(this);
    if (GUIEffectParticleSystem* effect = effectClaim.get()) effect->Play();
}

void GUIGiftReward::BubbleTap() {
    GUIBubbleHandler* handler = bubbleHandler.get();
    if (handler == nullptr || value == nullptr) return;
    const CostValue cost = value->Value();
    handler->Prepare<GUIBubbleMoney>([cost](GUIBubbleMoney* bubble) { bubble->Prepare(cost); });
    handler->Show(false, nullptr);
}

void GUIGiftReward::HideBubble() {
    if (GUIBubbleHandler* bubble = bubbleHandler.get()) bubble->Hide(true, nullptr);
}

void GUIGiftReward::Unsubscribe() {
    if (GUIButton* button = claimSubscribed.get(); button != nullptr && claimHandle.Valid()) button->OnClick.Remove(claimHandle);
    if (GUIButton* button = bubbleSubscribed.get(); button != nullptr && bubbleHandle.Valid()) button->OnClick.Remove(bubbleHandle);
    // Empty handles make a second call do nothing, which lets enable, disable and the destructor
    // all call this.
    claimHandle = bubbleHandle = {};
    claimSubscribed = bubbleSubscribed = nullptr;
}
