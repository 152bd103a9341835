/*
 * Fills the monthly challenge popup from the ProfileMonthly section when it is shown, keeps it
 * current through events and a one-second tick, and turns taps into level starts, payments, ads
 * and claims. ShowPopup subscribes and loads the section pointer; HidePopup and destruction undo
 * both. Content draws the month and LevelButtons then draws the current item, so they run in that
 * order. Taps that act on the item get it from Acting, and what follows a close runs in the
 * ClosePopup callback. The info popup at the end shows the vehicle of the same month.
 */
#include "Assets/Scripts/GUI/GUIPopupMonthly.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIBankLayer.h"
#include "Assets/Scripts/GUI/GUIPopupInfoMonthly.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

using MonthLevel = ProfileMonthlyProgressLevel;
using MonthReward = ProfileMonthlyProgressReward;

// Does nothing when the reference is empty, so a layout may leave a part out.
template <typename T>
void Shown(const Vantor::Ref<T>& part, bool value) {
    if (T* at = part.get()) at->sceneObject()->SetActive(value);
}

void Interact(const Vantor::Ref<GUIButton>& button, bool value) {
    if (GUIButton* at = button.get()) at->Interact(value);
}

void Text(const Vantor::Ref<GUIText>& text, const std::string& value) {
    if (GUIText* at = text.get()) at->Text(value);
}

// A timer, written again in the new language after a switch.
void Timer(const Vantor::Ref<GUIText>& text, TimeSpan left) {
    // The time left is captured by value, so a rewrite after a language switch shows the same
    // moment. The text does not count down by itself; a caller has to write it again.
    GUIFormattedText::Write(text.get(), [left] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

ProfileMonthly* Monthly() { return ::ProfileManager::Segment<ProfileMonthly>(); }

// Folds "no section" and "no active month" into one null, so callers need a single check. A
// non-null result also proves that the section passed in was non-null.
ProfileMonthlyMonth* Running(const ProfileMonthly* monthly) {
    ProfileMonthlyMonth* month = nullptr;
    return monthly != nullptr && monthly->ActiveMonth(month) ? month : nullptr;
}

}  // namespace

// Members missing from this list take their initial values from the header. The event handles must
// stay out of it, or the copy would remove subscriptions that belong to the original. A new layout
// field has to be added here, or copies lose it.
GUIPopupMonthly::GUIPopupMonthly(const GUIPopupMonthly& other)
    : GUIAbstractPopup(other),
      rootLevelButtons(other.rootLevelButtons),
      rootLevelTimer(other.rootLevelTimer),
      rootTimerMonths(other.rootTimerMonths),
      vehicleModel(other.vehicleModel),
      elementRewards(other.elementRewards),
      elementProgress(other.elementProgress),
      buttonInfo(other.buttonInfo),
      buttonPlay(other.buttonPlay),
      buttonBuy(other.buttonBuy),
      buttonAds(other.buttonAds),
      buttonClaim(other.buttonClaim),
      textButtonBuy(other.textButtonBuy),
      textTimerMonths(other.textTimerMonths),
      textTimerLevels(other.textTimerLevels) {}

// Static events keep a handler until it is removed, so a popup destroyed without being hidden
// still has to take its handlers off.
GUIPopupMonthly::~GUIPopupMonthly() { Unsubscribe(); }

// Adds Update to the events the base class asks for; the one-second refresh in OnEventUpdate
// depends on it.
GUIBehaviour::Event GUIPopupMonthly::OnLifecycleAwake() { return GUIAbstractPopup::OnLifecycleAwake() | Event::Update; }

void GUIPopupMonthly::OnLifecycleDestroy() {
    Unsubscribe();
    loadedProfile = nullptr;
    GUIAbstractPopup::OnLifecycleDestroy();
}

// The popup is filled completely before the base class starts to show it. Content comes before
// LevelButtons because both set rootLevelButtons and the current item has the last word.
void GUIPopupMonthly::ShowPopup(Action callback) {
    Subscribe();
    adPending = false;
    timeSinceLastUpdate = 0.0f;
    // A raw pointer, held while the popup is shown and cleared in HidePopup and
    // OnLifecycleDestroy. Code that runs after a close must look the section up again.
    loadedProfile = Monthly();
    if (loadedProfile != nullptr) {
        Content(Running(loadedProfile));
        LevelButtons(loadedProfile->CurrentMonthProgressItem());
    } else {
        Content(nullptr);
        LevelButtons(nullptr);
    }
    VehicleModel(loadedProfile);
    GUIAbstractPopup::ShowPopup([callback = std::move(callback)] {
        ::AnalyticsManager::PopupMonthlyChallengeShow();
        if (callback) callback();
    });
}

// Handlers come off before the base class hides the popup, so an event that arrives during the
// hide does not redraw it. The next month is tried before the caller's callback, which therefore
// sees the result.
void GUIPopupMonthly::HidePopup(Action callback) {
    Unsubscribe();
    loadedProfile = nullptr;
    GUIAbstractPopup::HidePopup([callback = std::move(callback)] {
        if (GUIProfileLayer::Instance() != nullptr) GUIProfileLayer::TryNewMonthlyChallenge();
        if (callback) callback();
    });
}

void GUIPopupMonthly::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    // The same check guards the analytics call, so repeated taps during the closing transition do
    // not count as several closes.
    if (!IsOpen() || InTransition()) return;
    ::AnalyticsManager::PopupMonthlyChallengeClose();
    GUIAbstractPopup::BackButton_OnClick(eventData);
}

void GUIPopupMonthly::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    if (!IsOpen() || InTransition()) return;
    ::AnalyticsManager::PopupMonthlyChallengeClose();
    GUIAbstractPopup::UnderButton_OnOnClick(eventData);
}

void GUIPopupMonthly::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIAbstractPopup::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Unscaled time keeps the clocks running when the game's time scale is slowed or zero.
    timeSinceLastUpdate += unscaledDeltaTime;
    if (timeSinceLastUpdate < 1.0f) return;
    // The remainder is dropped: 0.98 plus a frame of 0.05 gives 1.03 and goes back to 0, not to
    // 0.03. The shown time does not drift, because TimeLeft is read afresh at each write.
    timeSinceLastUpdate = 0.0f;
    const ProfileMonthlyMonth* month = Running(loadedProfile);
    // An endless month has no clock to write, and its buttons then change through the subscribed
    // events instead of this tick. Past this line loadedProfile is known to be non-null, since
    // Running returns null for a null section.
    if (month == nullptr || month->IsEndless()) return;
    LevelButtons(loadedProfile->CurrentMonthProgressItem());
    Timer(textTimerMonths, month->TimeLeft());
}

// Draws the parts that depend on the month as a whole. With no month it leaves the level buttons
// alone, and the LevelButtons(nullptr) call beside it in ShowPopup hides those.
void GUIPopupMonthly::Content(const ProfileMonthlyMonth* month) {
    if (month == nullptr) {
        Shown(rootTimerMonths, false);
        Shown(elementProgress, false);
        Shown(elementRewards, false);
        return;
    }
    Shown(elementProgress, true);
    Shown(elementRewards, true);
    if (GUIElementMonthlyProgress* progress = elementProgress.get()) progress->Setup(month);
    if (GUIElementMonthlyRewardsBar* rewards = elementRewards.get()) rewards->Setup(month);
    // A first setting for the root: both callers run LevelButtons next, which sets it again
    // according to the current item.
    Shown(rootLevelButtons, !month->ReadyToArchive());
    Shown(rootTimerMonths, !month->IsEndless());
    if (!month->IsEndless()) Timer(textTimerMonths, month->TimeLeft());
}

// The concrete type of the item decides the layout: nothing for null, the claim button for a
// reward, and play, buy, ad or the refill timer for a level. An item of another type leaves the
// buttons as they were.
void GUIPopupMonthly::LevelButtons(ProfileMonthlyProgressItem* item) {
    if (item == nullptr) {
        Shown(rootLevelButtons, false);
        Shown(rootLevelTimer, false);
        return;
    }
    if (const auto* reward = dynamic_cast<const MonthReward*>(item)) {
        Shown(rootLevelButtons, true);
        Shown(rootLevelTimer, false);
        Shown(buttonPlay, false);
        Shown(buttonBuy, false);
        Shown(buttonAds, false);
        // A reward already passed leaves the root active with no button in it, apart from whatever
        // else the layout puts there.
        Shown(buttonClaim, !reward->IsPassed());
        return;
    }
    const auto* level = dynamic_cast<const MonthLevel*>(item);
    if (level == nullptr) return;
    // A level that is not open yet may have to wait for attempts. IsPlayAvailable fills the timer,
    // which is read here just when it answers false.
    if (!level->IsOpen()) {
        TimeTable timer;
        const bool available = level->IsPlayAvailable(timer);
        Shown(rootLevelButtons, available);
        if (!available) {
            // Reach() decides whether the wait is still shown. If it is true while the level is
            // still unavailable, both the buttons and the timer are hidden until the next refresh.
            Shown(rootLevelTimer, !timer.Reach());
            Shown(buttonClaim, false);
            Timer(textTimerLevels, timer.Left());
            return;
        }
    } else {
        Shown(rootLevelButtons, true);
    }
    Shown(rootLevelTimer, false);
    Shown(buttonClaim, false);
    // Play covers both a level that is already open and one that a free attempt can open;
    // ButtonPlay_OnClick makes the same distinction.
    const bool play = level->CanPlay() || level->CanOpenFree();
    const bool buy = level->CanOpenBuy();
    const CostValue cost = level->CostOpen();
    // One purchase state feeds two buttons, and the kind of cost picks between them. With buy true
    // and an ad cost, buttonBuy is hidden and buttonAds shown; with a money cost it is the
    // reverse, and with buy false both are hidden.
    const bool ads = CostValueExtension::IsAdsValue(cost);
    Shown(buttonPlay, play);
    Shown(buttonBuy, buy && !ads);
    Shown(buttonAds, buy && ads);
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (buy && !ads) {
        // A price the bank cannot cover leaves the button visible but disabled. Its NonClick
        // handler then leads to the shop.
        Interact(buttonBuy, flow != nullptr && flow->BankEnoughBuy(cost));
        Text(textButtonBuy, cost.Format(GUISettings::TextSpriteAsset(), false, false, false));
    }
    if (buy && ads) {
        // Tickets that could skip the ad do not count here: only a loaded video does.
        GUIProfileLayer::RewardReport report;
        Interact(buttonAds, flow != nullptr && flow->AvailableReward(report) && report.loaded);
    }
}

// The type is meaningful just when the section names a vehicle reward; otherwise it stays at its
// default and the model is hidden instead of set.
void GUIPopupMonthly::VehicleModel(const ProfileMonthly* monthly) {
    VehicleType type{};
    const bool named = monthly != nullptr && monthly->CurrentMonthlyVehicleReward(type);
    Shown(vehicleModel, named);
    if (named)
        if (GUIVehiclePoolModel* model = vehicleModel.get()) model->VehicleModel(type, true);
}

// Runs on bank and ad events. These can change which buttons are enabled but not the month itself,
// so the track and rewards bar are not set up again.
void GUIPopupMonthly::Refresh() {
    if (Running(loadedProfile) != nullptr) LevelButtons(loadedProfile->CurrentMonthProgressItem());
}

// Writes the text alone. Whether the timer is visible remains the decision of LevelButtons.
void GUIPopupMonthly::TimerLevels(const ProfileMonthly* monthly) {
    if (monthly != nullptr) Timer(textTimerLevels, monthly->TimerResetAttempts().Left());
}

// The section gives the current item as a raw pointer, so it is looked up in the item list to get
// the owning pointer. Callers can then hold the item in callbacks that outlive this popup. No
// match gives null, which the callers treat as a refused tap.
std::shared_ptr<ProfileMonthlyProgressItem> GUIPopupMonthly::Acting() const {
    // A second tap while the popup hides, or while an ad runs, does nothing.
    if (!IsOpen() || InTransition() || adPending || loadedProfile == nullptr) return nullptr;
    const ProfileMonthlyProgressItem* current = loadedProfile->CurrentMonthProgressItem();
    for (const auto& item : loadedProfile->MonthProgressItems())
        if (item.get() == current) return item;
    return nullptr;
}

// Callers open the level first; CanPlay is the final gate, so an opening that did not take effect
// ends here with the popup still shown.
void GUIPopupMonthly::BeginLevel(const std::shared_ptr<MonthLevel>& level) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr || !level || !level->CanPlay()) return;
    // The level takes over: whatever waited for the popup to close is dropped.
    OnHide(nullptr);
    // The number is copied so that the close callback needs neither the level nor this popup.
    const int32_t number = level->Number();
    ClosePopup([number] {
        if (GUIProfileLayer* layer = GUIProfileLayer::Instance())
            layer->InitiateLobbyToLevel(LevelType::Monthly, number, nullptr);
    });
}

void GUIPopupMonthly::ButtonPlay_OnClick() {
    const auto level = std::dynamic_pointer_cast<MonthLevel>(Acting());
    if (GUIProfileLayer::Instance() == nullptr || !level) return;
    ::AnalyticsManager::MonthlyChallengePlay(level->Number(), ::AnalyticsManager::EventMonthlyChallengePlayFree);
    // A level that is already open skips this step and starts without spending another attempt.
    if (level->CanOpenFree()) level->OpenFree();
    BeginLevel(level);
}

void GUIPopupMonthly::ButtonBuy_OnClick() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    const auto level = std::dynamic_pointer_cast<MonthLevel>(Acting());
    if (flow == nullptr || !level) return;
    ::AnalyticsManager::MonthlyChallengePlay(level->Number(), ::AnalyticsManager::EventMonthlyChallengePlayPaid);
    // The order matters, as each step runs only if the one before succeeded: the level must be
    // purchasable before money is taken, and money must be taken before the level is opened.
    if (level->CanOpenBuy() && flow->BankBuy(level->CostOpen(), ::AnalyticsManager::EventSpendMonthlyLevel()) &&
        level->OpenBuy())
        BeginLevel(level);
}

// Repeats the checks of Acting without the item, because going to the shop does not depend on
// which level is current.
void GUIPopupMonthly::ButtonBuy_NonClick() {
    if (!IsOpen() || InTransition() || adPending) return;
    ClosePopup([] { GUIProfileLayer::RedirectShop(ShopOpenSource::MonthlyChallengeAttempt, ShopOpenTrigger::UserAction); });
}

void GUIPopupMonthly::ButtonAds_OnClick() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    const auto level = std::dynamic_pointer_cast<MonthLevel>(Acting());
    if (flow == nullptr || !level) return;
    ::AnalyticsManager::MonthlyChallengePlay(level->Number(), ::AnalyticsManager::EventMonthlyChallengePlayAds);
    if (!level->CanOpenBuy()) return;
    // Set before the ad is requested, so that Acting refuses further taps until the result arrives
    // and one attempt cannot start two ads.
    adPending = true;
    Vantor::Ref<GUIPopupMonthly> self(this);
    // The callback holds the level by owning pointer and the popup by reference, since the popup
    // may be gone by the time the ad ends.
    flow->WatchReward(false, AnalyticsSettings::PlacementRewardBuyMonthly(), [self, level](bool, bool granted) {
        GUIPopupMonthly* popup = self.get();
        // Cleared whatever the result, before the early return below; otherwise a cancelled ad
        // would leave the popup refusing taps.
        if (popup != nullptr) popup->adPending = false;
        // A level without a section no longer belongs to running progress, so there is nothing
        // left to open.
        if (!granted || level->Segment() == nullptr) return;
        // A refill that came during the ad gave free attempts back, which block a bought one:
        // the watched ad then opens the level with a free one.
        const bool opened = level->OpenBuy() || (level->CanOpenFree() && level->OpenFree());
        // The level is opened even if the popup has gone, so the watched ad still counts; just the
        // start of play needs the popup open and at rest.
        if (opened && popup != nullptr && popup->IsOpen() && !popup->InTransition()) popup->BeginLevel(level);
    });
}

void GUIPopupMonthly::ButtonAds_NonClick() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr || !IsOpen() || InTransition()) return;
    GUIProfileLayer::RewardReport report;
    // The return value is ignored and report.loaded is used, the same test that enables the button
    // in LevelButtons.
    flow->AvailableReward(report);
    // A video may have finished loading since the button was disabled; then there is nothing to
    // report.
    if (report.loaded) return;
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                   AnalyticsSettings::PlacementRewardBuyMonthly());
    GUIProfileLayer::MessageAdsNotLoaded();
}

// A money reward closes the popup, shows the gift and banks it afterwards. A vehicle reward is
// claimed first and then presented.
void GUIPopupMonthly::ButtonClaim_OnClick() {
    const auto reward = std::dynamic_pointer_cast<MonthReward>(Acting());
    ProfileMonthly* monthly = loadedProfile;
    if (GUIProfileLayer::Instance() == nullptr || !reward || monthly == nullptr || reward->IsPassed()) return;
    const CostValue value = reward->Value();
    if (!CostValueExtension::IsVehicleValue(value)) {
        // Taken before the close, or closing would run the caller's action in the middle of the
        // detour. Return hands it back.
        Action saved = TakeHide();
        ClosePopup([reward, value, saved] {
            GUIBankLayer::PopupGiftMoney(value, [reward, value, saved] {
                // Banked once, and only while the reward is still the section's to claim.
                GUIProfileLayer* flow = GUIProfileLayer::Instance();
                // The section is read again because time passes while the gift is shown, and the
                // one captured at the tap may have been replaced.
                ProfileMonthly* section = Monthly();
                if (flow != nullptr && section != nullptr && reward->Segment() == section && section->CanClaimReward(reward.get())) {
                    flow->ClaimReward(value, ::AnalyticsManager::EventGainMonthlyProgressGift(), true);
                    reward->ClaimReward();
                }
                Return(saved);
            });
        });
        return;
    }
    ProfileGarage* garage = ::ProfileManager::Segment<ProfileGarage>();
    const ProfileMonthlyMonth* month = Running(monthly);
    ProfileGarageVehicle* vehicle = nullptr;
    // Everything that can fail is checked before ClaimReward, so a reward is not marked claimed
    // when there is no vehicle to give.
    if (garage == nullptr || month == nullptr || !garage->MonthlyVehicle(month->Identifier(), vehicle)) return;
    if (!reward->ClaimReward()) return;
    // The vehicle is equipped just when this call opened it; the reward popup follows in either
    // case.
    if (garage->OpenVehicle(vehicle)) garage->EquipVehicle(vehicle);
    // Copied out so that the callbacks do not keep the raw vehicle pointer.
    const VehicleType type = vehicle->Type();
    Action saved = TakeHide();
    ClosePopup([type, saved] { GUIBankLayer::PopupRewardVehicle(type, nullptr, [saved] { Return(saved); }); });
}

// The saved action travels through each step: this popup closes, the info popup shows, and its
// hide opens this one again with the action attached.
void GUIPopupMonthly::ButtonInfo_OnClick() {
    if (!IsOpen() || InTransition() || adPending) return;
    Action saved = TakeHide();
    ClosePopup([saved] {
        GUIPopup::Show<GUIPopupInfoMonthly>([saved](GUIPopupInfoMonthly* info) {
            info->OnHide([saved] {
                GUIPopup::Show<GUIPopupMonthly>([saved](GUIPopupMonthly* popup) { popup->OnHide(saved); });
            });
        });
    });
}

// Call it before ClosePopup. The action is then owned by the caller, which has to pass it on or
// run it, or it is lost.
GUIPopupMonthly::Action GUIPopupMonthly::TakeHide() {
    Action saved = CallbackHide();
    OnHide(nullptr);
    return saved;
}

void GUIPopupMonthly::Return(Action saved) {
    if (Running(Monthly()) == nullptr) {
        if (saved) saved();
        return;
    }
    GUIPopup::Show<GUIPopupMonthly>([saved](GUIPopupMonthly* popup) { popup->OnHide(saved); });
}

// Starts by removing old handlers, so showing the popup twice in a row does not make one tap act
// twice.
void GUIPopupMonthly::Subscribe() {
    Unsubscribe();
    Vantor::Ref<GUIPopupMonthly> self(this);
    // Stores the button reference beside its handle, so that Unsubscribe removes the handler from
    // the button that issued it. A button missing from the layout is skipped.
    const auto click = [&](const Vantor::Ref<GUIButton>& ref, void (GUIPopupMonthly::*handler)()) {
        if (GUIButton* button = ref.get())
            clickHandles.emplace_back(ref, button->OnClick.Add([self, handler](Vantor::PointerEventData*) {
                if (GUIPopupMonthly* popup = self.get()) (popup->*handler)();
            }));
    };
    const auto refused = [&](const Vantor::Ref<GUIButton>& ref, void (GUIPopupMonthly::*handler)()) {
        if (GUIButton* button = ref.get())
            nonClickHandles.emplace_back(ref, button->NonClick.Add([self, handler](Vantor::PointerEventData*) {
                if (GUIPopupMonthly* popup = self.get()) (popup->*handler)();
            }));
    };
    click(buttonInfo, &GUIPopupMonthly::ButtonInfo_OnClick);
    click(buttonPlay, &GUIPopupMonthly::ButtonPlay_OnClick);
    click(buttonBuy, &GUIPopupMonthly::ButtonBuy_OnClick);
    click(buttonAds, &GUIPopupMonthly::ButtonAds_OnClick);
    click(buttonClaim, &GUIPopupMonthly::ButtonClaim_OnClick);
    refused(buttonBuy, &GUIPopupMonthly::ButtonBuy_NonClick);
    refused(buttonAds, &GUIPopupMonthly::ButtonAds_NonClick);
    bankHandle = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue, MoneyValue) {
        if (GUIPopupMonthly* popup = self.get()) popup->Refresh();
    });
    // One handler serves both ad events, since a video becoming ready and one being used up both
    // change whether the ad button is enabled.
    const auto ads = [self](AdvertisementManager*, const AdvertisementConst::TypesInfo&) {
        if (GUIPopupMonthly* popup = self.get()) popup->Refresh();
    };
    readyHandle = AdvertisementManager::IReward::OnReady().Add(ads);
    wasteHandle = AdvertisementManager::IReward::OnWaste().Add(ads);
    // The event address is kept with its handle, which lets Unsubscribe treat the three section
    // events in one loop. The handler draws from the section the event passes, and ignores one
    // with no active month.
    sectionHandles.emplace_back(&ProfileMonthly::OnMonthProgress, ProfileMonthly::OnMonthProgress.Add([self](ProfileMonthly* monthly) {
        GUIPopupMonthly* popup = self.get();
        const ProfileMonthlyMonth* month = Running(monthly);
        if (popup == nullptr || month == nullptr) return;
        popup->Content(month);
        popup->LevelButtons(monthly->CurrentMonthProgressItem());
    }));
    sectionHandles.emplace_back(&ProfileMonthly::OnAttemptsTimerUpdate,
                                ProfileMonthly::OnAttemptsTimerUpdate.Add([self](ProfileMonthly* monthly) {
                                    if (GUIPopupMonthly* popup = self.get()) popup->TimerLevels(monthly);
                                }));
    sectionHandles.emplace_back(&ProfileMonthly::OnAttemptsTimerFinish,
                                ProfileMonthly::OnAttemptsTimerFinish.Add([self](ProfileMonthly* monthly) {
                                    GUIPopupMonthly* popup = self.get();
                                    if (popup == nullptr) return;
                                    popup->TimerLevels(monthly);
                                    // A finished refill can replace the timer with a play button,
                                    // so the buttons are chosen again after the text is written.
                                    if (monthly != nullptr) popup->LevelButtons(monthly->CurrentMonthProgressItem());
                                }));
}

// May run several times in a row: lists are cleared and handles reset, so a later call finds
// nothing to remove. Buttons that no longer exist are skipped.
void GUIPopupMonthly::Unsubscribe() {
    for (auto& [ref, handle] : clickHandles)
        if (GUIButton* button = ref.get()) button->OnClick.Remove(handle);
    for (auto& [ref, handle] : nonClickHandles)
        if (GUIButton* button = ref.get()) button->NonClick.Remove(handle);
    clickHandles.clear();
    nonClickHandles.clear();
    if (bankHandle.Valid()) IProfileBank::OnValueChange().Remove(bankHandle);
    if (readyHandle.Valid()) AdvertisementManager::IReward::OnReady().Remove(readyHandle);
    if (wasteHandle.Valid()) AdvertisementManager::IReward::OnWaste().Remove(wasteHandle);
    bankHandle = readyHandle = wasteHandle = {};
    for (auto& [event, handle] : sectionHandles) event->Remove(handle);
    sectionHandles.clear();
}

// Shows the model of the active month's vehicle. Without an active month or a configured vehicle
// it turns the models off and shows the first in the list.
void GUIPopupInfoMonthly::ShowPopup(Action callback) {
    ProfileMonthlyMonth* month = Running(Monthly());
    VehicleType type{};
    if (month != nullptr && GarageSettings::VehicleMonthly(month->Identifier(), type)) {
        GUIVehicleModelExtension::Model(vehicleModels, type, true);
    } else {
        GUIVehicleModelExtension::Disable(vehicleModels);
        if (!vehicleModels.empty()) Shown(vehicleModels.front(), true);
    }
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

void GUIPopupInfoMonthly::HidePopup(Action callback) {
    // Copied so that the callback does not reach into the popup. The models are disabled in that
    // callback, not before it, and so stay visible while the popup hides.
    const GUIVehicleModelExtension::List models = vehicleModels;
    GUIAbstractPopup::HidePopup([models, callback = std::move(callback)] {
        GUIVehicleModelExtension::Disable(models);
        if (callback) callback();
    });
}
