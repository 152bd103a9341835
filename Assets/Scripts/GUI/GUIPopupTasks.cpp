/*
 * Fills the tasks popup from the profile's task section and refills it when that section reports a
 * change. Showing fills the contents first and subscribes once the base class calls back; hiding
 * and destruction unsubscribe before anything else. A claimed task or a watched ad runs the bar up
 * to the section's new points and then refills rows, chests and offer. A chest claim instead
 * closes the popup, shows the money, pays out and opens the popup again. Callbacks that outlast a
 * call hold a Ref to the popup and test it before use.
 */
#include "Assets/Scripts/GUI/GUIPopupTasks.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

template <class T>
void Shown(const Vantor::Ref<T>& ref, bool active) {
    if (T* part = ref.get()) part->sceneObject()->SetActive(active);
}

ProfileTasks* Section() { return ::ProfileManager::Segment<ProfileTasks>(); }

// Trades the raw pointer from a click for the section's shared owner, matched by address, so the
// gift stays alive while the popup closes. A gift no longer in the section's list gives null,
// which ClaimGift treats as nothing to claim.
std::shared_ptr<ProfileTaskGift> Held(const ProfileTasks* section, const ProfileTaskGift* gift) {
    if (section != nullptr)
        for (const auto& held : section->GiftsProgress())
            if (held.get() == gift) return held;
    return nullptr;
}

// Subscribes and returns the step that removes the handler again.
template <class E, class F>
std::function<void()> Listen(E& event, F handler) {
    auto handle = event.Add(std::move(handler));
    // The remover keeps only a reference to the event, so the event must outlive it; the ones
    // passed here are static. Events of a button instance are handled separately in Subscribe.
    return [&event, handle] { event.Remove(handle); };
}

}  // namespace

// The removers stay behind because copied ones would detach the original popup's handlers.
GUIPopupTasks::GUIPopupTasks(const GUIPopupTasks& other)
    : GUIAbstractPopup(other),
      textTime(other.textTime),
      barProgress(other.barProgress),
      barEffectFilling(other.barEffectFilling),
      barEffectCounting(other.barEffectCounting),
      gifts(other.gifts),
      rootItems(other.rootItems),
      guiItems(other.guiItems),
      contentBonusPoints(other.contentBonusPoints),
      textBonusPoints(other.textBonusPoints),
      buttonBonusPoints(other.buttonBonusPoints) {}

GUIPopupTasks::~GUIPopupTasks() { Unsubscribe(); }

void GUIPopupTasks::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractPopup::OnLifecycleDestroy();
}

void GUIPopupTasks::ShowPopup(Action callback) {
    // Handlers left from an earlier show go first, so no section event refills the popup while it
    // opens. New ones are attached in the callback below, after the contents are in place.
    Unsubscribe();
    Setup(Section());
    StopEffects();
    Vantor::Ref<GUIPopupTasks> self(this);
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupTasks* live = self.get()) live->Subscribe();
        if (callback) callback();
    });
}

void GUIPopupTasks::HidePopup(Action callback) {
    // Unsubscribing first keeps late events from refilling a popup that is closing. The contents
    // are cleared only in the callback, so rows and chests stay in view until the base class has
    // finished hiding.
    Unsubscribe();
    Vantor::Ref<GUIPopupTasks> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupTasks* live = self.get()) {
            live->StopEffects();
            live->Setup(nullptr);
        }
        if (callback) callback();
    });
}

void GUIPopupTasks::Subscribe() {
    // Makes a repeated call harmless to the count of handlers: without it, one claim click would
    // run ClaimTask twice.
    Unsubscribe();
    Vantor::Ref<GUIPopupTasks> self(this);
    const auto refill = [self](ProfileTasks* section) {
        if (GUIPopupTasks* live = self.get()) live->Setup(section);
    };
    removers.push_back(Listen(ProfileTasks::OnNewTasks, refill));
    removers.push_back(Listen(ProfileTasks::OnFinishTasks, refill));
    removers.push_back(Listen(ProfileTasks::OnGiftClaimed, [self](ProfileTasks* section, ProfileTaskGift*) {
        if (GUIPopupTasks* live = self.get()) live->Setup(section);
    }));
    removers.push_back(Listen(ProfileTasks::OnUpdateTimer, [self](ProfileTasks* section) {
        if (GUIPopupTasks* live = self.get()) live->TimerUpdate(section);
    }));
    if (GUIButtonAd* bonus = buttonBonusPoints.get()) {
        Vantor::Ref<GUIButtonAd> button = buttonBonusPoints;
        auto click = bonus->OnClick.Add([self] {
            if (GUIPopupTasks* live = self.get()) live->BonusClick();
        });
        auto refused = bonus->NonDown.Add([self] {
            if (GUIPopupTasks* live = self.get()) live->BonusRefused();
        });
        // These two events belong to the button itself, so the remover goes through a Ref and
        // skips the removal once the button is gone.
        removers.emplace_back([button, click, refused] {
            if (GUIButtonAd* at = button.get()) {
                at->OnClick.Remove(click);
                at->NonDown.Remove(refused);
            }
        });
    }
    removers.push_back(Listen(GUITaskItem::OnClaimClick, [self](GUITaskItem*, ProfileTaskItem* task) {
        if (GUIPopupTasks* live = self.get()) live->ClaimTask(task);
    }));
    removers.push_back(Listen(GUITasksGift::OnClaimClick, [self](ProfileTaskGift* gift) {
        if (GUIPopupTasks* live = self.get()) live->ClaimGift(gift);
    }));
}

void GUIPopupTasks::Unsubscribe() {
    for (auto& remove : removers) remove();
    removers.clear();
}

void GUIPopupTasks::Setup(ProfileTasks* section) {
    SetupGifts(section);
    SetupTasks(section);
    SetupBonuses(section);
}

void GUIPopupTasks::SetupGifts(ProfileTasks* section) {
    if (section == nullptr) {
        // Without a section the bar is emptied but keeps its current maximum.
        if (GUIBar* bar = barProgress.get()) bar->Empty(bar->Max());
        for (const auto& gift : gifts) Shown(gift, false);
        return;
    }
    if (GUIBar* bar = barProgress.get()) bar->Set(section->ProgressTasks());
    const auto& items = section->GiftsProgress();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        GUITasksGift* chest = gifts[i].get();
        if (chest == nullptr) continue;
        // Chests and gifts pair up by index. With three chests and two gifts, the chest at index 2
        // is hidden; gifts beyond the last chest are not shown.
        const bool has = i < items.size();
        chest->sceneObject()->SetActive(has);
        if (has) chest->Prepare(items[i]);
    }
}

void GUIPopupTasks::SetupTasks(ProfileTasks* section) {
    profileItems.clear();
    if (section == nullptr) {
        for (const auto& row : guiItems) Shown(row, false);
        if (GUIText* text = textTime.get()) text->Text("");
        return;
    }
    TimerUpdate(section);
    const auto& tasks = section->Tasks();
    // Three passes sort the tasks into groups while keeping the section's order inside each group.
    // For A claimed, B open, C passed and D open, the passes add C, then B and D, then A. The
    // conditions exclude each other, so no task is listed twice.
    for (const auto& task : tasks)
        if (task->IsPass() && !task->IsClaimed()) profileItems.push_back(task);
    for (const auto& task : tasks)
        if (!task->IsPass() && !task->IsClaimed()) profileItems.push_back(task);
    for (const auto& task : tasks)
        if (task->IsClaimed()) profileItems.push_back(task);
    for (std::size_t i = 0; i < guiItems.size(); ++i) {
        GUITaskItem* row = guiItems[i].get();
        if (row == nullptr) continue;
        const bool has = i < profileItems.size();
        row->sceneObject()->SetActive(has);
        if (has) row->Prepare(profileItems[i]);
    }
}

void GUIPopupTasks::SetupBonuses(ProfileTasks* section) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    const bool offer = section != nullptr && layer != nullptr && layer->AvailableBonusTaskReward();
    Shown(contentBonusPoints, offer);
    // SetupBonusPoints runs once, as the lambda is built, so the formatter carries the number and
    // not the section pointer.
    if (offer)
        GUIFormattedText::Write(textBonusPoints.get(),
                                [points = section->SetupBonusPoints()] { return FormatUtils::FormatUpTaskPoints(points); });
    else if (GUIText* text = textBonusPoints.get())
        text->Text("");
    if (GUIButtonAd* bonus = buttonBonusPoints.get(); bonus != nullptr && offer) bonus->Setup(layer);
}

void GUIPopupTasks::TimerUpdate(ProfileTasks* section) {
    // The time left is captured as a value, so the line moves on only when OnUpdateTimer or a
    // refill brings another call here.
    if (section != nullptr)
        GUIFormattedText::Write(textTime.get(),
                                [left = section->Timer().Left()] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

void GUIPopupTasks::ProgressBarAnimate(float value, float target, std::function<void()> callback) {
    GUIBar* bar = barProgress.get();
    // A move from 40 to 40.5 skips the animation, while 40 to 41 runs it. A drop such as 60 to 10
    // gives -50 and also skips it; the callback's refill then sets the bar directly.
    if (bar == nullptr || target - value < 1.0f) {
        if (callback) callback();
        return;
    }
    // Each count starts its sound's steps afresh, whatever an earlier count left.
    if (auto* audio = GameLauncher::Manager<AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
    if (GUIEffectParticleSystem* effect = barEffectFilling.get()) effect->Play();
    bar->OnFillTick([] { AudioManager::TryPlay(AudioSettings::GuiGoalCounting); });
    Vantor::Ref<GUIPopupTasks> self(this);
    // The callback runs even if the popup has gone by the end of the count; only the effect needs
    // the popup alive. Emission alone stops here, whereas StopEffects also clears the particles.
    bar->UpdateValue(value, target, bar->Max(), false, [self, callback = std::move(callback)] {
        if (GUIPopupTasks* live = self.get())
            if (GUIEffectParticleSystem* effect = live->barEffectFilling.get()) effect->Stop(EffectStopBehavior::StopEmitting);
        if (callback) callback();
    });
}

void GUIPopupTasks::ClaimTask(ProfileTaskItem* task) {
    ProfileTasks* section = Section();
    if (task == nullptr || !task->IsPass() || section == nullptr) return;
    // Read before the claim, because a refill set off by the claim would move the bar and lose the
    // starting point of the animation.
    const float from = barProgress ? barProgress->Value() : 0.0f;
    if (!section->ClaimTaskReward(task)) return;
    Vantor::Ref<GUIPopupTasks> self(this);
    ProgressBarAnimate(from, static_cast<float>(section->PointsCurrent()), [self] {
        GUIPopupTasks* live = self.get();
        if (live == nullptr) return;
        // The section is looked up again, since the pointer from before the animation may no
        // longer hold. The Setup methods accept null and clear their parts.
        ProfileTasks* now = Section();
        live->SetupTasks(now);
        live->SetupBonuses(now);
        live->SetupGifts(now);
    });
}

void GUIPopupTasks::ClaimGift(ProfileTaskGift* gift) {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    std::shared_ptr<ProfileTaskGift> held = Held(Section(), gift);
    if (layer == nullptr || !held || !held->IsAvailable()) return;
    // The caller's hide action waits for the popup's final close, not this detour's.
    Action saved = CallbackHide();
    OnHide(nullptr);
    // The cost is copied and the gift is held by shared pointer, so the steps below need nothing
    // from this popup, which closes before they run.
    const CostValue cost = held->Value();
    ClosePopup([held, cost, saved] {
        GUIBankLayer::PopupGiftMoney(cost, [held, saved] {
            // The gift is paid only after the money presentation reports back, and analytics
            // records it only if the claim succeeds. The tasks popup reopens in either case and
            // takes back the saved hide action.
            if (GUIProfileLayer* flow = GUIProfileLayer::Instance(); flow != nullptr && flow->ClaimTasksGiftReward(*held))
                ::AnalyticsManager::TaskGift(held->Number());
            GUIPopup::Show<GUIPopupTasks>([saved](GUIPopupTasks* popup) { popup->OnHide(saved); });
        });
    });
}

void GUIPopupTasks::BonusClick() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr) return;
    Vantor::Ref<GUIPopupTasks> self(this);
    layer->WatchBonusTaskReward([self](bool allowed, bool) {
        GUIPopupTasks* live = self.get();
        ProfileTasks* section = Section();
        if (!allowed || live == nullptr || section == nullptr) return;
        // Here the start is read after the ad. If a refill has already moved the bar to the new
        // points, the distance is below one and the refill below runs at once.
        const float from = live->barProgress ? live->barProgress->Value() : 0.0f;
        live->ProgressBarAnimate(from, static_cast<float>(section->PointsCurrent()), [self] {
            GUIPopupTasks* popup = self.get();
            if (popup == nullptr) return;
            ProfileTasks* now = Section();
            popup->SetupTasks(now);
            popup->SetupGifts(now);
            popup->SetupBonuses(now);
        });
    });
}

void GUIPopupTasks::BonusRefused() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr) return;
    GUIProfileLayer::RewardReport report;
    // A refusal is reported only when no reward is available; with one available, the method ends
    // without a report.
    if (layer->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardQuestPoints());
}

// Called before opening and after hiding, so particles from an earlier show do not carry over into
// the next one.
void GUIPopupTasks::StopEffects() {
    for (GUIEffectParticleSystem* effect : {barEffectFilling.get(), barEffectCounting.get()})
        if (effect != nullptr) effect->Stop(EffectStopBehavior::StopAndClear);
}
