/*
 * Draws a chest from a ProfileTaskGift and answers its two buttons. Prepare stores the gift and
 * calls Setup, which picks the looks from IsAvailable and IsClaimed. Enabling subscribes both
 * buttons and redraws; disabling unsubscribes and drops the gift. The claim button raises
 * OnClaimClick, while the bubble button fills a GUIBubbleMoney with the gift's value and shows it.
 * The chest listens to no gift event, so a changed gift needs another Prepare or Setup to be seen.
 */
#include "Assets/Scripts/GUI/GUITasksGift.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
template <class T>
void Shown(const Vantor::Ref<T>& ref, bool active) {
    if (T* part = ref.get()) part->sceneObject()->SetActive(active);
}
}  // namespace

GUITasksGift::GUITasksGift(const GUITasksGift& other)
    : GUIBehaviour(other),
      textRequire(other.textRequire),
      buttonClaim(other.buttonClaim),
      animator(other.animator),
      colorizeInteractable(other.colorizeInteractable),
      contentProgress(other.contentProgress),
      contentAvailable(other.contentAvailable),
      contentClaimed(other.contentClaimed),
      bubbleShow(other.bubbleShow),
      bubbleHandler(other.bubbleHandler) {}

GUITasksGift::~GUITasksGift() { Unsubscribe(); }

void GUITasksGift::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Unsubscribe();
    Vantor::Ref<GUITasksGift> self(this);
    if (GUIButton* button = buttonClaim.get()) {
        claimHandle = button->OnClick.Add([self](Vantor::PointerEventData*) {
            GUITasksGift* chest = self.get();
            // The gift is read at the press and not at subscription, since it can be replaced or
            // claimed in between.
            if (chest != nullptr && chest->profile && !chest->profile->IsClaimed()) OnClaimClick.Raise(chest->profile.get());
        });
        claimSubscribed = buttonClaim;
    }
    if (GUIButton* button = bubbleShow.get()) {
        bubbleHandle = button->OnClick.Add([self](Vantor::PointerEventData*) {
            GUITasksGift* chest = self.get();
            GUIBubbleHandler* handler = chest != nullptr ? chest->bubbleHandler.get() : nullptr;
            if (handler == nullptr || !chest->profile) return;
            // The callback gets its own copy of the cost, so it does not depend on the chest still
            // holding the gift when it runs.
            const CostValue cost = chest->profile->Value();
            handler->Prepare<GUIBubbleMoney>([cost](GUIBubbleMoney* bubble) { bubble->Prepare(cost); });
            handler->Show(false, nullptr);
        });
        bubbleSubscribed = bubbleShow;
    }
    Setup(profile.get());
}

void GUITasksGift::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    profile = nullptr;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUITasksGift::OnLifecycleDestroy() {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDestroy();
}

void GUITasksGift::Prepare(const std::shared_ptr<ProfileTaskGift>& gift) {
    profile = gift;
    Setup(gift.get());
}

void GUITasksGift::Setup(ProfileTaskGift* gift) {
    if (gift == nullptr) {
        if (GUIText* text = textRequire.get()) text->Text("");
        Shown(buttonClaim, false);
        Shown(bubbleShow, false);
        Shown(contentProgress, false);
        Shown(contentAvailable, false);
        Shown(contentClaimed, false);
        if (GUIAnimator* at = animator.get()) at->SetEnabled(false);
        return;
    }
    const bool available = gift->IsAvailable();
    const bool claimed = gift->IsClaimed();
    // Locked (both false) shows the bubble button and contentProgress. Available and unclaimed
    // shows the claim button and contentAvailable, with the animator on. Claimed and no longer
    // available shows contentClaimed and keeps the bubble button.
    Shown(buttonClaim, available);
    Shown(bubbleShow, !available);
    Shown(contentProgress, !available && !claimed);
    Shown(contentAvailable, available);
    Shown(contentClaimed, claimed);
    if (GUIAnimator* at = animator.get()) at->SetEnabled(available);
    // A locked chest still counts as interactable here; a claimed one does not.
    if (GUIInteractable* tint = colorizeInteractable.get()) tint->Interact(!claimed);
    // The other states leave textRequire as it was.
    if (!available && !claimed)
        GUIFormattedText::Write(textRequire.get(), [points = gift->PointsRequired()] { return FormatUtils::FormatTaskPoints(points); });
}

void GUITasksGift::Unsubscribe() {
    if (GUIButton* button = claimSubscribed.get()) button->OnClick.Remove(claimHandle);
    if (GUIButton* button = bubbleSubscribed.get()) button->OnClick.Remove(bubbleHandle);
    // Clearing these turns a repeated call into a no-op, which matters because disable, destroy
    // and the destructor all come through here.
    claimSubscribed = bubbleSubscribed = nullptr;
    claimHandle = bubbleHandle = {};
}
