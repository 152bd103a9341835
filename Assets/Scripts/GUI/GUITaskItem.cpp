/*
 * Fills a task row from a ProfileTaskItem and keeps it current while enabled. Prepare stores the
 * task and draws it through Setup. On enable the row listens to its claim button and to the static
 * OnPass and OnUpdate events, whose handlers ignore tasks other than the row's own. Disabling
 * unsubscribes and drops the task, so a reused row needs Prepare again. A press ends in
 * OnClaimClick, and the claiming itself is left to its listeners.
 */
#include "Assets/Scripts/GUI/GUITaskItem.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
// Toggles the scene object that holds the part; an unset reference is skipped, so a layout may
// leave parts out.
template <class T>
void Shown(const Vantor::Ref<T>& ref, bool active) {
    if (T* part = ref.get()) part->sceneObject()->SetActive(active);
}
}  // namespace

GUITaskItem::GUITaskItem(const GUITaskItem& other)
    : GUIBehaviour(other),
      textHeader(other.textHeader),
      textReward(other.textReward),
      barText(other.barText),
      barProgress(other.barProgress),
      barBackProgress(other.barBackProgress),
      barBackComplete(other.barBackComplete),
      contentProgress(other.contentProgress),
      contentComplete(other.contentComplete),
      backProgress(other.backProgress),
      backComplete(other.backComplete),
      buttonClaim(other.buttonClaim) {}

GUITaskItem::~GUITaskItem() { Unsubscribe(); }

void GUITaskItem::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Unsubscribe();
    listening = true;
    Vantor::Ref<GUITaskItem> self(this);
    if (GUIButton* button = buttonClaim.get()) {
        claimHandle = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUITaskItem* row = self.get()) row->Claim();
        });
        claimSubscribed = buttonClaim;
    }
    // A pass redraws the whole row, since it affects the backs and the claim button; an update
    // below moves the bar.
    passHandle = ProfileTaskItem::OnPass.Add([self](ProfileTaskItem* task) {
        if (GUITaskItem* row = self.get(); row != nullptr && row->profile.get() == task) row->Setup(task);
    });
    updateHandle = ProfileTaskItem::OnUpdate.Add([self](ProfileTaskItem* task) {
        GUITaskItem* row = self.get();
        if (row == nullptr || row->profile.get() != task) return;
        if (GUIBar* bar = row->barProgress.get()) bar->Set(task->Progress());
    });
    Setup(profile.get());
}

void GUITaskItem::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    profile = nullptr;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUITaskItem::OnLifecycleDestroy() {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDestroy();
}

void GUITaskItem::Prepare(const std::shared_ptr<ProfileTaskItem>& task) {
    profile = task;
    Setup(task.get());
}

void GUITaskItem::Setup(ProfileTaskItem* task) {
    if (task == nullptr) {
        if (GUIText* text = textHeader.get()) text->Locale("");
        if (GUIText* text = textReward.get()) text->Text("");
        Shown(barProgress, false);
        Shown(buttonClaim, false);
        return;
    }
    if (GUIText* text = textHeader.get()) text->Locale(task->LocaleHeader());
    GUIFormattedText::Write(textReward.get(), [points = task->PointReward()] { return FormatUtils::FormatUpTaskPoints(points); });
    Shown(barProgress, true);
    if (GUIBar* bar = barProgress.get()) bar->Set(task->Progress());
    GUIFormattedText::Write(barText.get(), [progress = task->Progress()] { return FormatUtils::FormatValueMinMax(progress); });
    const bool goal = task->IsTasksGoalCompleted();
    const bool pass = task->IsPass();
    const bool claimed = task->IsClaimed();
    // The bar backs follow goal or pass, the other looks goal or claimed. With goal false, pass
    // true and claimed false, barBackComplete shows next to contentProgress and backProgress; once
    // claimed is true, contentComplete and backComplete replace those two.
    Shown(barBackProgress, !goal && !pass);
    Shown(barBackComplete, goal || pass);
    Shown(contentProgress, !goal && !claimed);
    Shown(backProgress, !goal && !claimed);
    Shown(contentComplete, goal || claimed);
    Shown(backComplete, goal || claimed);
    Shown(buttonClaim, true);
    // Interactable just between pass and claim: pass true and claimed false gives true, and
    // claimed true gives false.
    if (GUIButton* button = buttonClaim.get()) button->Interact(pass && !claimed);
}

void GUITaskItem::Claim() {
    ProfileTaskItem* task = profile.get();
    if (task == nullptr || !task->IsPass()) return;
    // Done before the event, so a listener that calls Setup while handling it has the last word on
    // the button's state.
    if (GUIButton* button = buttonClaim.get()) button->Interact(false);
    OnClaimClick.Raise(this, task);
}

void GUITaskItem::Unsubscribe() {
    if (GUIButton* button = claimSubscribed.get()) button->OnClick.Remove(claimHandle);
    claimSubscribed = nullptr;
    claimHandle = {};
    // The static events outlive the row, so its handlers have to be taken off here. The flag skips
    // the removal when they were not added.
    if (listening) {
        ProfileTaskItem::OnPass.Remove(passHandle);
        ProfileTaskItem::OnUpdate.Remove(updateHandle);
        listening = false;
    }
    passHandle = updateHandle = {};
}
