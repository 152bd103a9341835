/*
 * Runs the fortune wheel popup, from drawing the bound profile section to paying out a spin.
 * ShowPopup binds the section through Setup, listens to its free-spin events, and wires the spin
 * buttons once the popup is shown. A free or ad spin first checks that there is a segment to land
 * on, then spends the spin and hands the segment to WinReward, which pays, locks the popup and
 * starts the wheel. The wheel's result callback plays the reward effect, unlocks and redraws. The
 * staging flag guards the whole stretch: while it is set, new spins and closing by the player are
 * refused.
 */
#include "Assets/Scripts/GUI/GUIPopupFortuneWheel.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

// Switches a part's scene object on or off; a part that isn't assigned is skipped.
template <class T>
void Shown(const Vantor::Ref<T>& ref, bool active) {
    if (T* part = ref.get()) part->sceneObject()->SetActive(active);
}

// An empty reward becomes CostValue::None instead of a cost holding one empty entry.
CostValue Money(const MoneyValue& money) { return money.IsEmpty() ? CostValue::None : CostValue::New({money}); }

}  // namespace

GUIPopupFortuneWheel::~GUIPopupFortuneWheel() { Unsubscribe(); }

// Unsubscribes before the base tears down. The destructor does it again, which is harmless because
// the first call clears the handles and refs.
void GUIPopupFortuneWheel::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractPopup::OnLifecycleDestroy();
}

// Compares the stored pointer with the profile's current section without following it. If the
// section was replaced, the result is null, so callers must check it.
ProfileWheel* GUIPopupFortuneWheel::Profile() const {
    return profileWheel != nullptr && profileWheel == ::ProfileManager::Segment<ProfileWheel>() ? profileWheel : nullptr;
}

void GUIPopupFortuneWheel::Setup(ProfileWheel* profile) {
    // A change of section hides both spin buttons first, so binding null leaves them hidden.
    // Redrawing the same section skips this.
    if (profile != profileWheel) {
        Shown(buttonFree, false);
        Shown(buttonAds, false);
    }
    profileWheel = profile;
    if (profile == nullptr) return;
    // Also brings the buttons back after a spin, since Lock hides them but never shows them.
    Shown(buttonFree, true);
    Shown(buttonAds, true);
    // A wheel without segments has nothing to spin to.
    const bool segments = profile->Segments() > 0;
    // With no free spin ready the button stays visible but can't be pressed, and the countdown
    // appears.
    if (GUIButton* free = buttonFree.get()) free->Interact(segments && profile->AvailableFree());
    if (GUIButtonAd* ads = buttonAds.get()) {
        ads->Setup(GUIProfileLayer::Instance());
        // Comes after the button's own setup and only ever switches it off; with segments present,
        // whatever that setup decided stands.
        if (!segments) ads->Interact(false);
    }
    Shown(textTime, !profile->AvailableFree());
    TimerUpdate();
    if (GUIWheel* at = wheel.get()) {
        at->Prepare(profile->Segments(), [profile](GUIWheelReward& reward) {
            WheelSettings::SetupSpecial special;
            // The special setup is passed on only when the section reports one for this segment;
            // otherwise the reward gets null.
            const bool hasSpecial = profile->SpecialSetup(reward.Segment(), special);
            reward.Prepare(profile->Reward(reward.Segment()), hasSpecial ? &special : nullptr);
        });
    }
}

void GUIPopupFortuneWheel::TimerUpdate() {
    ProfileWheel* profile = Profile();
    // Without a valid section the text keeps its last value.
    if (profile != nullptr)
        GUIFormattedText::Write(textTime.get(),
                                [left = profile->TimeFree().Left()] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

void GUIPopupFortuneWheel::ShowPopup(Action callback) {
    // Clears old subscriptions first, so showing twice doesn't double the handlers.
    Unsubscribe();
    Setup(::ProfileManager::Segment<ProfileWheel>());
    Vantor::Ref<GUIPopupFortuneWheel> self(this);
    // During a spin only the countdown is refreshed. A full Setup would show the spin buttons that
    // Lock has hidden.
    const auto redraw = [self](ProfileWheel*) {
        if (GUIPopupFortuneWheel* live = self.get()) {
            live->TimerUpdate();
            if (!live->staging) live->Setup(live->Profile());
        }
    };
    // Each handle is stored with its event, so Unsubscribe can clear the three section events in
    // one loop.
    sectionHandles.emplace_back(&ProfileWheel::OnReadyFree, ProfileWheel::OnReadyFree.Add(redraw));
    sectionHandles.emplace_back(&ProfileWheel::OnWaitFree, ProfileWheel::OnWaitFree.Add(redraw));
    sectionHandles.emplace_back(&ProfileWheel::OnUpdateFree, ProfileWheel::OnUpdateFree.Add([self](ProfileWheel*) {
        if (GUIPopupFortuneWheel* live = self.get()) live->TimerUpdate();
    }));
    // Clears a lock left from an earlier showing and brings back the ways to close.
    Lock(false);
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupFortuneWheel* live = self.get()) {
            ::AnalyticsManager::PopupFortuneWheelShow();
            if (GUIButton* free = live->buttonFree.get()) {
                // The spin buttons are wired only after the base reports the popup shown, so a
                // press during the opening starts no spin.
                live->freeHandle = free->OnDown.Add([self](Vantor::PointerEventData*) {
                    if (GUIPopupFortuneWheel* popup = self.get()) popup->ButtonFree_OnDown();
                });
                live->freeSubscribed = live->buttonFree;
            }
            if (GUIButtonAd* ads = live->buttonAds.get()) {
                live->adHandle = ads->OnDown.Add([self] {
                    if (GUIPopupFortuneWheel* popup = self.get()) popup->ButtonAds_OnDown();
                });
                live->adNonHandle = ads->NonDown.Add([self] {
                    if (GUIPopupFortuneWheel* popup = self.get()) popup->ButtonAds_NonDown();
                });
                live->adSubscribed = live->buttonAds;
            }
        }
        if (callback) callback();
    });
}

void GUIPopupFortuneWheel::HidePopup(Action callback) {
    // Subscriptions go first, so presses and section events during the hide no longer reach the
    // popup.
    Unsubscribe();
    Vantor::Ref<GUIPopupFortuneWheel> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupFortuneWheel* live = self.get()) {
            // Unbinding makes Profile() return null. An ad that finishes after this takes the
            // branch for an absent popup, and a late wheel result redraws nothing.
            live->Setup(nullptr);
            live->Lock(false);
        }
        if (callback) callback();
    });
}

void GUIPopupFortuneWheel::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    // Returns before the analytics call, so a refused close isn't logged as one.
    // UnderButton_OnOnClick does the same.
    if (staging) return;
    ::AnalyticsManager::PopupFortuneWheelClose();
    GUIAbstractPopup::BackButton_OnClick(eventData);
}

void GUIPopupFortuneWheel::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    if (staging) return;
    ::AnalyticsManager::PopupFortuneWheelClose();
    GUIAbstractPopup::UnderButton_OnOnClick(eventData);
}

void GUIPopupFortuneWheel::ButtonFree_OnDown() {
    ProfileWheel* profile = Profile();
    if (profile == nullptr || staging || !profile->AvailableFree()) return;
    // A spin that would land nowhere is not spent.
    if (profile->NextFree() <= 0) return;
    // Spends the spin; the segment returned here, not the one looked up above, is what gets paid
    // and shown.
    const int32_t segment = profile->UseFree();
    ::AnalyticsManager::FortuneWheel("free");
    WinReward(segment);
}

void GUIPopupFortuneWheel::ButtonAds_OnDown() {
    ProfileWheel* profile = Profile();
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (profile == nullptr || layer == nullptr || staging) return;
    // Checked before the ad starts, so the player doesn't watch one for a spin with no segment.
    if (profile->NextAds() <= 0) return;
    Vantor::Ref<GUIPopupFortuneWheel> self(this);
    layer->WatchReward(true, AnalyticsSettings::PlacementRewardWheel(), [self](bool shown, bool granted) {
        GUIPopupFortuneWheel* live = self.get();
        // Fetched again, because the section may have been replaced while the ad ran. The spin is
        // used only if the reward was granted.
        ProfileWheel* wheelSection = ::ProfileManager::Segment<ProfileWheel>();
        if (!granted || wheelSection == nullptr) return;
        const int32_t segment = wheelSection->UseAds();
        ::AnalyticsManager::FortuneWheel(shown ? "ads" : "ticket");
        if (live != nullptr && live->Profile() == wheelSection) {
            live->WinReward(segment);
            return;
        }
        // The popup went away meanwhile: the paid spin is still banked and counted.
        if (segment <= 0) return;
        ::ProfileManager::UpdateTask(TaskType::SpinFortuneWheel, 1);
        if (GUIProfileLayer* profileLayer = GUIProfileLayer::Instance())
            profileLayer->ClaimReward(Money(wheelSection->Reward(segment)), ::AnalyticsManager::EventGainFortuneWheel(), false);
    });
}

// Logs an ad that couldn't be shown, but only if the layer confirms that no reward is available;
// the report handed to that check supplies the unit info.
void GUIPopupFortuneWheel::ButtonAds_NonDown() {
    GUIProfileLayer* layer = GUIProfileLayer::Instance();
    if (layer == nullptr) return;
    GUIProfileLayer::RewardReport report;
    if (layer->AvailableReward(report)) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(), AnalyticsSettings::PlacementRewardWheel());
}

void GUIPopupFortuneWheel::WinReward(int32_t segment) {
    ProfileWheel* profile = Profile();
    GUIWheel* at = wheel.get();
    // Zero or a negative number means no segment, so nothing is paid or staged.
    if (segment <= 0 || at == nullptr || profile == nullptr) return;
    ::ProfileManager::UpdateTask(TaskType::SpinFortuneWheel, 1);
    NotificationsManager::UpdateNotification("tasks");
    NotificationsManager::UpdateNotification("context_tasks");
    NotificationsManager::UpdateNotification("wheel");
    // Banked now: the spin below only presents it.
    const CostValue money = Money(profile->Reward(segment));
    if (GUIProfileLayer* layer = GUIProfileLayer::Instance())
        layer->ClaimReward(money, ::AnalyticsManager::EventGainFortuneWheel(), false);
    // Locks before the wheel starts. If Win reported its result at once, locking afterwards would
    // leave the popup locked.
    Lock(true);
    Vantor::Ref<GUIPopupFortuneWheel> self(this);
    at->Win(segment, [self, money](GUIWheelReward* won) {
        GUIPopupFortuneWheel* live = self.get();
        if (live == nullptr) return;
        // The money was claimed above, so this plays only the effect. Without a won reward or any
        // money it is skipped, but the popup is still unlocked.
        if (GUIProfileLayer* layer = GUIProfileLayer::Instance(); layer != nullptr && won != nullptr && !money.IsEmpty())
            layer->EffectClaimReward(money);
        // Unlocking brings back the closing controls, and the Setup after it brings back the spin
        // buttons.
        live->Lock(false);
        live->Setup(live->Profile());
    });
}

// Works unevenly on purpose of the callers' order: locking hides the spin buttons, but unlocking
// leaves them hidden until Setup decides their state.
void GUIPopupFortuneWheel::Lock(bool locked) {
    staging = locked;
    if (GUIButton* under = underButton.get()) under->Interact(!locked);
    Shown(backButton, !locked);
    if (locked) {
        Shown(buttonFree, false);
        Shown(buttonAds, false);
    }
}

// Buttons are reached through the refs saved when they were wired. If the popup never finished
// opening, those refs are null and only the section events are removed.
void GUIPopupFortuneWheel::Unsubscribe() {
    for (auto& [event, handle] : sectionHandles) event->Remove(handle);
    sectionHandles.clear();
    if (GUIButton* free = freeSubscribed.get()) free->OnDown.Remove(freeHandle);
    if (GUIButtonAd* ads = adSubscribed.get()) {
        ads->OnDown.Remove(adHandle);
        ads->NonDown.Remove(adNonHandle);
    }
    freeSubscribed = nullptr;
    adSubscribed = nullptr;
    freeHandle = adHandle = adNonHandle = {};
}
