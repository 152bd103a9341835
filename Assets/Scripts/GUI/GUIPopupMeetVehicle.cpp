/*
 * Presents a prepared vehicle and drives its purchase, free opening or claim. Prepare must come
 * before ShowPopup, which sets up the buttons from the vehicle's condition and price and then
 * subscribes them. The free, buy and claim presses share BuyOpenVehicle, which opens and equips
 * the vehicle through the profile layer. A single timer slot, advanced by the update event, serves
 * both the delayed not-now button and the automatic close.
 */
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/Records/ShopOpenEventData.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePopups.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::GUIButton;

namespace {

// Touches the object only when its state differs, so repeated setups cause no needless activation.
void ShowButton(const Vantor::Ref<GUIButton>& button, bool shown) {
    if (GUIButton* at = button.get(); at != nullptr && at->sceneObject()->activeSelf() != shown)
        at->sceneObject()->SetActive(shown);
}

// A button missing from the scene counts as not shown.
bool Shown(const Vantor::Ref<GUIButton>& button) {
    const GUIButton* at = button.get();
    return at != nullptr && at->sceneObject()->activeSelf();
}

void StopEffect(Quorvik::Engine::GUIEffectParticleSystem* effect) {
    if (effect != nullptr) effect->Stop(Quorvik::Engine::EffectStopBehavior::StopAndClear);
}

}  // namespace

bool ProfilePopups::MeetVehicleActive() { return GUIPopupMeetVehicle::Active<GUIPopupMeetVehicle>(); }

GUIPopupMeetVehicle::GUIPopupMeetVehicle(const GUIPopupMeetVehicle& other)
    : GUIAbstractPopup(other),
      vehicleModel(other.vehicleModel),
      freeButton(other.freeButton),
      buyButton(other.buyButton),
      claimButton(other.claimButton),
      notNowButton(other.notNowButton),
      buyButtonText(other.buyButtonText),
      animationButtonNotNow(other.animationButtonNotNow),
      effectOpen(other.effectOpen),
      guiBankCoins(other.guiBankCoins),
      guiBankTickets(other.guiBankTickets) {}

GUIPopupMeetVehicle::~GUIPopupMeetVehicle() { Unlisten(); }

// Adds the update event to those the base asks for; OnEventUpdate, and with it both delays,
// depends on it.
GUIPopupMeetVehicle::Event GUIPopupMeetVehicle::OnLifecycleAwake() { return GUIAbstractPopup::OnLifecycleAwake() | Event::Update; }

void GUIPopupMeetVehicle::ShowPopup(Action callback) {
    // Clears what an earlier show may have left: a playing effect and a timer that would fire into
    // this one.
    StopEffect(effectOpen.get());
    closeTimer.reset();
    for (const auto* money : {&guiBankCoins, &guiBankTickets})
        if (GUIMoney* at = money->get()) at->SetValue(Quorvik::Engine::MoneyValue::None());
    Setup(profile);
    Listen();
    Vantor::Ref<GUIPopupMeetVehicle> self(this);
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        GUIPopupMeetVehicle* live = self.get();
        // The delay starts once the popup is on screen and only for a priced vehicle. A free or
        // claimable one never gets the not-now button.
        if (live != nullptr && Shown(live->buyButton))
            live->StartTimer(GUISettings::NotNowTime(), [self] {
                GUIPopupMeetVehicle* at = self.get();
                if (at == nullptr) return;
                ShowButton(at->notNowButton, true);
                if (auto* animation = at->animationButtonNotNow.get()) animation->Forward(nullptr);
            });
        if (callback) callback();
    });
}

void GUIPopupMeetVehicle::HidePopup(Action callback) {
    Unlisten();
    // Closed by hand while counting down: the timer would close it a second time.
    closeTimer.reset();
    Vantor::Ref<GUIPopupMeetVehicle> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        // Stopped after the hide and not before it, so the opening effect can play on while the
        // popup leaves.
        if (GUIPopupMeetVehicle* live = self.get()) StopEffect(live->effectOpen.get());
        if (callback) callback();
    });
}

void GUIPopupMeetVehicle::Setup(ProfileGarageVehicle* vehicle) {
    GUIVehiclePoolModel* holder = vehicleModel.get();
    // With no vehicle prepared, the popup shows neither buttons nor model.
    if (vehicle == nullptr) {
        for (const auto* button : {&freeButton, &buyButton, &claimButton, &notNowButton}) ShowButton(*button, false);
        if (holder != nullptr && holder->sceneObject()->activeSelf()) holder->sceneObject()->SetActive(false);
        return;
    }
    const AccessCondition condition = vehicle->ConditionType();
    // Only a warning: a bundle vehicle is still set up below and gets the claim button.
    if (condition == AccessCondition::Bundle)
        if (auto* log = Quorvik::Engine::Dev::Log())
            log->Warning("GUIPopupMeetVehicle", "Check logic, a bundle vehicle is not presented here <" +
                                                    Quorvik::Engine::EnumUtils::Name(vehicle->Type()) + ">");
    if (holder != nullptr) {
        if (!holder->sceneObject()->activeSelf()) holder->sceneObject()->SetActive(true);
        holder->VehicleModel(vehicle->Type(), true);
    }
    // Undoes the lock that a purchase or claim left on the buttons in an earlier show.
    Interactable(true);
    const bool progress = condition == AccessCondition::Progress;
    // Exactly one of free, claim and buy is shown. A closed Progress vehicle costing 500 coins is
    // priced and gets buy; with an empty cost, or already open, it gets free; any other condition
    // gets claim.
    const bool priced = !vehicle->IsOpen() && progress && !vehicle->CostOpen().IsEmpty();
    ShowButton(freeButton, !priced && progress);
    ShowButton(claimButton, !priced && !progress);
    ShowButton(buyButton, priced);
    // Shown by the not-now delay once the popup is on screen.
    ShowButton(notNowButton, false);
    if (!priced) return;
    if (auto* text = buyButtonText.get()) text->Text(vehicle->CostOpen().Format(GUISettings::TextSpriteAsset(), false, false, false));
    if (auto* animation = animationButtonNotNow.get()) animation->Begin(Quorvik::Engine::AbstractCurve::Direction::Forward);
}

void GUIPopupMeetVehicle::Interactable(bool value) {
    for (const auto* button : {&freeButton, &buyButton, &claimButton, &notNowButton})
        if (GUIButton* at = button->get()) at->Interact(value);
}

void GUIPopupMeetVehicle::BuyOpenVehicle() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    ProfileGarageVehicle* vehicle = profile;
    if (flow == nullptr || vehicle == nullptr) return;
    // The balance is checked first, so no opening is attempted when the money is short.
    if (flow->BankEnoughBuy(vehicle->CostOpen()) && flow->BuyOpenVehicle(*vehicle)) {
        ::AnalyticsManager::GarageBuy(Quorvik::Engine::EnumUtils::Name(vehicle->Type()));
        // Equipped before the stored callback runs, so that callback already finds the new vehicle
        // in use.
        flow->EquipGarageVehicle(*vehicle);
        VehicleBought();
        // Keeps further presses out while the effect plays and the close timer counts.
        Interactable(false);
        if (auto* effect = effectOpen.get()) effect->Play();
        StartCloseTimer();
        return;
    }
    // Only a visible buy button leads to the shop; a refused free or claim press opens nothing.
    if (Shown(buyButton))
        GUIProfileLayer::OpenShopLayer(ShopOpenSource::MeetVehiclePurchaseAttempt, ShopOpenTrigger::InsufficientCurrency);
}

// There is one slot, so a new timer replaces the old. A purchase made during the not-now delay
// thereby cancels that button's appearance.
void GUIPopupMeetVehicle::StartTimer(float seconds, Action fire) { closeTimer = Timer{seconds, std::move(fire)}; }

void GUIPopupMeetVehicle::StartCloseTimer() {
    Vantor::Ref<GUIPopupMeetVehicle> self(this);
    StartTimer(GUISettings::PopupCloseTimeOnComplete(), [self] {
        if (GUIPopupMeetVehicle* live = self.get()) live->ClosePopup(nullptr);
    });
}

void GUIPopupMeetVehicle::OnEventUpdate(float, float unscaledDeltaTime) {
    if (!closeTimer) return;
    // Uses unscaled time, so slowing or pausing the game clock does not hold the popup open. With
    // 0.02 left, a frame of 0.03 gives -0.01 and fires at once.
    closeTimer->left -= unscaledDeltaTime;
    if (closeTimer->left > 0.0f) return;
    // The action is moved out and the slot emptied before the call, because the action may close
    // the popup or start another timer, which a later reset would erase.
    Action fire = std::move(closeTimer->fire);
    closeTimer.reset();
    if (fire) fire();
}

void GUIPopupMeetVehicle::Listen() {
    // Keeps a repeated show from subscribing each button twice.
    Unlisten();
    Vantor::Ref<GUIPopupMeetVehicle> self(this);
    // Stores the button beside its handle so that Unlisten can remove each from the right one. The
    // handler captures the Ref by value, since it outlives this call.
    const auto on = [&](const Vantor::Ref<GUIButton>& button, void (GUIPopupMeetVehicle::*handler)()) {
        if (GUIButton* at = button.get())
            handles.emplace_back(button, at->OnClick.Add([self, handler](Vantor::PointerEventData*) {
                if (GUIPopupMeetVehicle* live = self.get()) (live->*handler)();
            }));
    };
    on(freeButton, &GUIPopupMeetVehicle::FreeButton_OnClick);
    on(buyButton, &GUIPopupMeetVehicle::BuyButton_OnClick);
    on(claimButton, &GUIPopupMeetVehicle::ClaimButton_OnClick);
    on(notNowButton, &GUIPopupMeetVehicle::NotNowButton_OnClick);
}

void GUIPopupMeetVehicle::Unlisten() {
    for (auto& [button, handle] : handles)
        if (GUIButton* at = button.get()) at->OnClick.Remove(handle);
    handles.clear();
}

void GUIPopupMeetVehicle::FreeButton_OnClick() { BuyOpenVehicle(); }

void GUIPopupMeetVehicle::BuyButton_OnClick() { BuyOpenVehicle(); }

void GUIPopupMeetVehicle::ClaimButton_OnClick() {
    // A vehicle that is already open needs no purchase and goes straight to the timed close.
    if (profile != nullptr && !profile->IsOpen()) BuyOpenVehicle();
    if (GUIButton* claim = claimButton.get()) claim->Interact(false);
    // After a successful purchase a close timer is already running; this replaces it with one of
    // the same length.
    StartCloseTimer();
}

void GUIPopupMeetVehicle::NotNowButton_OnClick() { ClosePopup(nullptr); }
