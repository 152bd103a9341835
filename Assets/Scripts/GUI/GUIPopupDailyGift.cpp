/*
 * Runs a popup with a calendar of daily gifts and a row of month gifts. Setup fills the grid, the
 * panel and the month row from the daily profile section, and the section's events refresh them
 * between the end of the show and the start of the hide. Gifts presented in the bank popup are
 * granted only in its callback, after this popup has closed; Return then reopens this popup or
 * ends the visit. The caller's hide action is taken out before such a close and passed along, so
 * it runs at the end of the chain.
 */
#include "Assets/Scripts/GUI/GUIPopupDailyGift.h"

#include <chrono>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;
using Settings::Gifts::DailyCurrencyReward;
using Settings::Rewards::VehicleReward;

namespace {


void Interact(const Vantor::Ref<GUIButton>& button, bool value) {
    if (GUIButton* at = button.get()) at->Interact(value);
}

// Looked up on each use and not kept, because the section may be replaced while a popup or timer
// is pending.
ProfileDaily* Daily() { return ::ProfileManager::Segment<ProfileDaily>(); }

// The current section's month gift of that number.
std::shared_ptr<ProfileGiftMonth> MonthGift(int32_t number) {
    ProfileDaily* daily = Daily();
    if (daily == nullptr) return nullptr;
    for (const auto& gift : daily->GiftsMonth())
        if (gift->number == number) return gift;
    return nullptr;
}

}  // namespace

// Only the scene references are copied. The close timer, the handles and the subscribed buttons
// stay with the original, so a copy never removes another popup's handlers.
GUIPopupDailyGift::GUIPopupDailyGift(const GUIPopupDailyGift& other)
    : GUIAbstractPopup(other),
      gridItems(other.gridItems),
      contentGifts(other.contentGifts),
      giftsItems(other.giftsItems),
      barCumulative(other.barCumulative),
      contentTimer(other.contentTimer),
      textTimer(other.textTimer),
      contentReached(other.contentReached),
      buttonReward(other.buttonReward),
      buttonBackgroundReward(other.buttonBackgroundReward),
      closeButton(other.closeButton) {}

GUIPopupDailyGift::~GUIPopupDailyGift() { Unsubscribe(); }

// True when neither a month gift nor the day's gift is left to take. Without a section it is
// false, so the popup is not closed on missing data.
bool GUIPopupDailyGift::AutoHide() const {
    const ProfileDaily* daily = Daily();
    return daily != nullptr && !daily->HasGiftMonthAvailable() && !daily->IsCurrentGiftAvailable();
}

GUIBehaviour::Event GUIPopupDailyGift::OnLifecycleAwake() { return GUIAbstractPopup::OnLifecycleAwake() | Event::Update; }

void GUIPopupDailyGift::OnLifecycleDestroy() {
    Unsubscribe();
    timerClose = nullptr;
    GUIAbstractPopup::OnLifecycleDestroy();
}

void GUIPopupDailyGift::ShowPopup(Action callback) {
    ProfileDaily* daily = Daily();
    // Filled before the show starts, so the animation already runs over the current gifts.
    Setup(daily);
    if (daily != nullptr) ::AnalyticsManager::PopupDailyGift(daily->DayNumber());
    Vantor::Ref<GUIPopupDailyGift> self(this);
    // Taps during the show animation are not taken.
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupDailyGift* popup = self.get()) popup->Subscribe();
        if (callback) callback();
    });
}

// Taps and the delayed close are cut off first, so neither can act on a popup that is already
// hiding. The content is cleared only in the callback, once the hide is done.
void GUIPopupDailyGift::HidePopup(Action callback) {
    Unsubscribe();
    timerClose = nullptr;
    Vantor::Ref<GUIPopupDailyGift> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupDailyGift* popup = self.get()) popup->Setup(nullptr);
        if (callback) callback();
    });
}

void GUIPopupDailyGift::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIAbstractPopup::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held while it fires: the firing may close the popup, which drops the timer.
    if (std::shared_ptr<FireTimer> timer = timerClose) timer->Append(DateGlobal::UnscaledDeltaTime());
}

// A null section is valid and gives the empty state: no gifts, no timer and a close button.
void GUIPopupDailyGift::Setup(ProfileDaily* daily) {
    SetupGrid(daily);
    SetupPanel(daily);
    SetupGifts(daily);
}

void GUIPopupDailyGift::SetupGrid(ProfileDaily* daily) {
    // Gives the reference below an empty list to bind to when there is no section.
    const std::vector<std::shared_ptr<ProfileDaily::GiftDaily>> none;
    const auto& week = daily != nullptr ? daily->GiftsDaily() : none;
    for (std::size_t i = 0; i < gridItems.size(); ++i) {
        GUICalendarItem* item = gridItems[i].get();
        if (item == nullptr) continue;
        // Slots past the end of the week are hidden: with 5 gifts and 7 slots, slots 5 and 6 go
        // inactive. Gifts beyond the last slot are not shown.
        const bool shown = i < week.size();
        item->sceneObject()->SetActive(shown);
        if (shown) item->Prepare(week[i]);
    }
}

void GUIPopupDailyGift::SetupPanel(ProfileDaily* daily) {
    if (daily == nullptr) {
        ComponentExtension::ExtSetActive(contentTimer.get(), false);
        ComponentExtension::ExtSetActive(contentReached.get(), false);
        ComponentExtension::ExtSetActive(buttonReward.get(), false);
        // Left available so that the popup can still be closed without a section.
        ComponentExtension::ExtSetActive(closeButton.get(), true);
        if (GUIBar* bar = barCumulative.get()) bar->Set(0.0f, 0.0f);
        return;
    }
    const bool reach = daily->IsDailyTimerReach();
    // Three states follow. Before the timer is reached, the countdown and the close button show.
    // Once it is reached with a gift to take, the close button gives way to the claim buttons.
    // Once it is reached with nothing to take, the close button is back and the reward button
    // stays visible but does not respond.
    const bool available = reach && daily->IsCurrentGiftAvailable();
    ComponentExtension::ExtSetActive(contentTimer.get(), !reach);
    ComponentExtension::ExtSetActive(contentReached.get(), reach);
    ComponentExtension::ExtSetActive(closeButton.get(), !available);
    ComponentExtension::ExtSetActive(buttonBackgroundReward.get(), available);
    ComponentExtension::ExtSetActive(buttonReward.get(), true);
    Interact(buttonReward, available);
    Interact(buttonBackgroundReward, available);
    // Blank until the next timer event writes the countdown.
    if (GUIText* text = textTimer.get()) text->Text("");
    // A month day past the track fills the bar.
    if (GUIBar* bar = barCumulative.get()) bar->Set(CapacityInteger::New(daily->DayMonth(), GiftsSettings::MaxGiftsDay()));
}

void GUIPopupDailyGift::SetupGifts(ProfileDaily* daily) {
    const std::vector<std::shared_ptr<ProfileGiftMonth>> none;
    const auto& gifts = daily != nullptr ? daily->GiftsMonth() : none;
    ComponentExtension::ExtSetActive(contentGifts.get(), !gifts.empty());
    Vantor::Ref<GUIPopupDailyGift> self(this);
    for (std::size_t i = 0; i < giftsItems.size(); ++i) {
        GUIGiftReward* item = giftsItems[i].get();
        if (item == nullptr) continue;
        const bool shown = i < gifts.size();
        item->sceneObject()->SetActive(shown);
        if (!shown) continue;
        item->UpdateValue(gifts[i]);
        // The handler holds a Ref and not a bare pointer, so a click that outlives the popup does
        // nothing.
        item->OnClickClaim([self](GUIGiftReward* claimed) {
            if (GUIPopupDailyGift* popup = self.get()) popup->ClaimMonth(claimed);
        });
    }
}

void GUIPopupDailyGift::TimerUpdate(ProfileDaily* daily) {
    WriteTimer(textTimer.get(), daily);
}

// Without a section the text is emptied. Otherwise one second is added, as in FormatTimer: with 0
// seconds left the formatter receives 1.
void GUIPopupDailyGift::WriteTimer(GUIText* text, const ProfileDaily* daily) {
    if (daily == nullptr) {
        if (text != nullptr) text->Text(std::string());
        return;
    }
    GUIFormattedText::Write(text, [left = daily->DailyTimeLeft() + std::chrono::seconds(1)] {
        return FormatUtils::Format4DigitTimer(left, true, false);
    });
}

std::string GUIPopupDailyGift::FormatTimer(const ProfileDaily* daily) {
    // The added second keeps the countdown from showing zero before the day is reached.
    return daily != nullptr ? FormatUtils::Format4DigitTimer(daily->DailyTimeLeft() + std::chrono::seconds(1), true, false)
                            : std::string();
}

// Both claim buttons lead here, and both are switched off first so that a second tap cannot start
// another claim. When the day's gift is missing or cannot be claimed, the popup just closes.
void GUIPopupDailyGift::ClaimDay() {
    Interact(buttonReward, false);
    Interact(buttonBackgroundReward, false);
    ProfileDaily* daily = Daily();
    ProfileDaily::GiftDaily* item = nullptr;
    if (daily != nullptr && daily->CurrentDailyGift(item) && daily->CanClaimDailyGift(item)) {
        ClaimSequence(*item);
        return;
    }
    ClosePopup(nullptr);
}

// Marks the day in the calendar and then follows one of three paths by reward type: plain currency
// is granted at once, gift currency goes through the bank popup, and a vehicle goes through the
// profile layer. Any other reward type ends here with nothing granted.
void GUIPopupDailyGift::ClaimSequence(ProfileDaily::GiftDaily& item) {
    for (auto at = gridItems.rbegin(); at != gridItems.rend(); ++at) {
        GUICalendarItem* calendar = at->get();
        // Matched by address, so the effect plays on the slot bound to this very gift and not on
        // one with equal contents.
        if (calendar == nullptr || calendar->ProfileGift().get() != &item) continue;
        calendar->EffectClaim();
        break;
    }
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) return;
    // The reward and the number are taken now because the later callbacks may run after the
    // section has replaced the item. The shared pointer also keeps the reward alive for the casts
    // below.
    const std::shared_ptr<Settings::Rewards::IRewardSetting> reward = item.setup.Reward;
    const int32_t number = item.number;
    if (const auto* money = dynamic_cast<const DailyCurrencyReward*>(reward.get())) {
        const DailyCurrencyReward gift = *money;
        if (!gift.IsGift()) {
            flow->ClaimDailyReward(gift, true);
            Vantor::Ref<GUIPopupDailyGift> self(this);
            // Asked after the claim: if a month gift is still waiting, the popup stays open for
            // it.
            if (AutoHide()) CloseLater([self] {
                    if (GUIPopupDailyGift* popup = self.get()) popup->ClosePopup(nullptr);
                });
            return;
        }
        Vantor::Ref<GUIPopupDailyGift> self(this);
        // Nothing is granted yet. The timer closes this popup, the close opens the bank popup, and
        // its callback makes the claim. The gift is captured by value so it lasts through all
        // three steps.
        CloseLater([self, gift, number] {
            GUIPopupDailyGift* popup = self.get();
            if (popup == nullptr) return;
            // Taken before the close, which would otherwise run the caller's action ahead of the
            // bank popup.
            Action saved = popup->TakeHide();
            popup->ClosePopup([gift, number, saved] {
                GUIBankLayer::PopupGiftMoney(gift.CostValue(), [gift, number, saved] {
                    // The day is granted once, and only while it is still the one to claim.
                    ProfileDaily* section = Daily();
                    // Say the gift was day 3: if the section now offers day 4, the numbers differ
                    // and the grant is skipped, but Return still runs so the caller's action is
                    // not lost.
                    ProfileDaily::GiftDaily* today = nullptr;
                    GUIProfileLayer* layer = GUIProfileLayer::Instance();
                    if (layer != nullptr && section != nullptr && section->CurrentDailyGift(today) &&
                        section->CanClaimDailyGift(today) && today->number == number)
                        layer->ClaimDailyReward(gift, true);
                    Return(saved);
                });
            });
        });
        return;
    }
    if (const auto* vehicle = dynamic_cast<const VehicleReward*>(reward.get())) {
        Action saved = TakeHide();
        Vantor::Ref<GUIPopupDailyGift> self(this);
        // Without a vehicle to present the day is claimed at once and the popup stays: the
        // caller's action waits for its close again.
        flow->ClaimDailyReward(*vehicle, [self, saved] {
            GUIPopupDailyGift* popup = self.get();
            // Only a popup that is open, settled and active gets the action back, to run at its
            // own close. In any other case no later close can be relied on, so the action runs
            // right here.
            if (popup != nullptr && popup->IsOpen() && !popup->InTransition() && GUIPopup::Active<GUIPopupDailyGift>()) {
                popup->OnHide(saved);
                if (popup->AutoHide()) popup->CloseLater([self] {
                        if (GUIPopupDailyGift* at = self.get()) at->ClosePopup(nullptr);
                    });
                return;
            }
            if (saved) saved();
        });
    }
}

// Works from the gift's number and a copy of its value, as the item and the gift may be gone by
// the time the bank popup calls back. An item without a value, or a number the section does not
// have, leaves the popup as it is.
void GUIPopupDailyGift::ClaimMonth(GUIGiftReward* item) {
    std::shared_ptr<const IRewardValue> value;
    if (item == nullptr || !item->Value(value)) return;
    const int32_t number = value->Number();
    const std::shared_ptr<ProfileGiftMonth> gift = MonthGift(number);
    if (!gift) return;
    Action saved = TakeHide();
    const CostValue cost = gift->Value();
    ClosePopup([number, cost, saved] {
        GUIBankLayer::PopupGiftMoney(cost, [number, saved] {
            // The section may have been read again meanwhile: its own gift is the one claimed.
            GUIProfileLayer* flow = GUIProfileLayer::Instance();
            if (const std::shared_ptr<ProfileGiftMonth> current = MonthGift(number); flow != nullptr && current)
                flow->ClaimGiftMonthReward(*current, true);
            Return(saved);
        });
    });
}

// Ends the visit by running the saved action, or opens the popup again while a gift remains and
// hands the action to it. A missing section counts as done here, unlike in AutoHide, since
// otherwise the caller would wait on a popup with nothing to give.
void GUIPopupDailyGift::Return(Action saved) {
    const ProfileDaily* daily = Daily();
    const bool done = daily == nullptr || (!daily->HasGiftMonthAvailable() && !daily->IsCurrentGiftAvailable());
    if (done) {
        if (saved) saved();
        return;
    }
    GUIPopup::Show<GUIPopupDailyGift>([saved](GUIPopupDailyGift* popup) { popup->OnHide(saved); });
}

// A new call replaces a pending timer, so at most one delayed close is waiting. It advances only
// through OnEventUpdate, and hiding or destroying the popup cancels it.
void GUIPopupDailyGift::CloseLater(std::function<void()> fire) {
    Vantor::Ref<GUIPopupDailyGift> self(this);
    timerClose = std::make_shared<FireTimer>(GUISettings::PopupDelayCloseGift(), nullptr,
                                             [self, fire = std::move(fire)](FireTimer&) {
                                                 // Cleared before the action runs, so a timer the
                                                 // action sets is not wiped afterwards. The copy held
                                                 // in OnEventUpdate keeps this timer alive meanwhile.
                                                 if (GUIPopupDailyGift* popup = self.get()) popup->timerClose = nullptr;
                                                 if (fire) fire();
                                             });
}

// Moves the hide action out of the popup: once it is cleared, the next close does not run it, and
// the receiver must run it or put it back.
GUIPopupDailyGift::Action GUIPopupDailyGift::TakeHide() {
    Action saved = CallbackHide();
    OnHide(nullptr);
    return saved;
}

void GUIPopupDailyGift::Subscribe() {
    // Makes a repeated call harmless: the old handlers go before new ones are added.
    Unsubscribe();
    Vantor::Ref<GUIPopupDailyGift> self(this);
    const auto claim = [self](Vantor::PointerEventData*) {
        if (GUIPopupDailyGift* popup = self.get()) popup->ClaimDay();
    };
    if (GUIButton* button = buttonBackgroundReward.get()) {
        // The button is remembered with its handle, so the removal reaches the same button even if
        // the field is pointed elsewhere later.
        backgroundSubscribed = buttonBackgroundReward;
        backgroundHandle = button->OnClick.Add(claim);
    }
    if (GUIButton* button = buttonReward.get()) {
        rewardSubscribed = buttonReward;
        rewardHandle = button->OnClick.Add(claim);
    }
    const auto refresh = [self](ProfileDaily* daily) {
        if (GUIPopupDailyGift* popup = self.get()) popup->Setup(daily);
    };
    // Each handle is stored next to the event it came from, so Unsubscribe can clear them all in
    // one loop. Gift changes redraw everything, reaching the day redraws only the panel, and a
    // timer tick rewrites only the text.
    sectionHandles.emplace_back(&ProfileDaily::OnGiftsUpdate, ProfileDaily::OnGiftsUpdate.Add(refresh));
    sectionHandles.emplace_back(&ProfileDaily::OnGiftsClaim, ProfileDaily::OnGiftsClaim.Add(refresh));
    sectionHandles.emplace_back(&ProfileDaily::OnTimerDailyReach, ProfileDaily::OnTimerDailyReach.Add([self](ProfileDaily* daily) {
        if (GUIPopupDailyGift* popup = self.get()) popup->SetupPanel(daily);
    }));
    sectionHandles.emplace_back(&ProfileDaily::OnTimerDailyUpdate, ProfileDaily::OnTimerDailyUpdate.Add([self](ProfileDaily* daily) {
        if (GUIPopupDailyGift* popup = self.get()) popup->TimerUpdate(daily);
    }));
}

// May be called repeatedly, as the hide, the destroy and the destructor all do: after the first
// call the handles are blank and the list is empty, so later calls find nothing to remove.
void GUIPopupDailyGift::Unsubscribe() {
    if (GUIButton* button = rewardSubscribed.get(); button != nullptr && rewardHandle.Valid()) button->OnClick.Remove(rewardHandle);
    if (GUIButton* button = backgroundSubscribed.get(); button != nullptr && backgroundHandle.Valid())
        button->OnClick.Remove(backgroundHandle);
    rewardHandle = backgroundHandle = {};
    rewardSubscribed = backgroundSubscribed = nullptr;
    for (auto& [event, handle] : sectionHandles) event->Remove(handle);
    sectionHandles.clear();
}
