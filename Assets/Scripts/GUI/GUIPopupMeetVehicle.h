#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Events/EventHandle.h"

class ProfileGarageVehicle;

// Presents one garage vehicle with its model and lets the player take it: buy it for its price,
// take it for free, or claim it as a reward; then it equips the vehicle and closes by itself.
class GUIPopupMeetVehicle : public GUIAbstractPopup<GUIPopupMeetVehicle> {
public:
    Vantor::Ref<GUIVehiclePoolModel> vehicleModel;
    Vantor::Ref<Quorvik::Engine::GUIButton> freeButton, buyButton, claimButton, notNowButton;
    Vantor::Ref<Quorvik::Engine::GUIText> buyButtonText;
    Vantor::Ref<Quorvik::Engine::CurveAnimation> animationButtonNotNow;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectOpen;
    Vantor::Ref<GUIMoney> guiBankCoins, guiBankTickets;

    GUIPopupMeetVehicle() = default;
    // A copy keeps the scene data; the vehicle, timer, callback and subscriptions start empty.
    GUIPopupMeetVehicle(const GUIPopupMeetVehicle& other);
    GUIPopupMeetVehicle& operator=(const GUIPopupMeetVehicle&) = delete;
    ~GUIPopupMeetVehicle() override;

    void Prepare(ProfileGarageVehicle* value) { profile = value; }
    // The last vehicle of the list; none for an empty list.
    void Prepare(const std::vector<ProfileGarageVehicle*>& vehicles) { profile = vehicles.empty() ? nullptr : vehicles.back(); }
    ProfileGarageVehicle* Vehicle() const { return profile; }
    // The one call after the next successful opening; a new one replaces it.
    void OnVehicleBought(Action callback) { callbackBuyVehicle = std::move(callback); }
    // Runs the stored call once: it is cleared before it runs.
    void VehicleBought() {
        if (Action callback = std::exchange(callbackBuyVehicle, nullptr)) callback();
    }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void Setup(ProfileGarageVehicle* vehicle);
    // Opens the vehicle through the flow controller; short money opens the shop layer.
    void BuyOpenVehicle();
    bool TimerRunning() const { return closeTimer.has_value(); }

    void FreeButton_OnClick();
    void BuyButton_OnClick();
    void ClaimButton_OnClick();
    void NotNowButton_OnClick();

protected:
    Event OnLifecycleAwake() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Timer {
        float left = 0.0f;
        Action fire;
    };
    void Listen();
    void Unlisten();
    void Interactable(bool value);
    void StartTimer(float seconds, Action fire);
    void StartCloseTimer();

    ProfileGarageVehicle* profile = nullptr;
    std::optional<Timer> closeTimer;
    Action callbackBuyVehicle;
    std::vector<std::pair<Vantor::Ref<Quorvik::Engine::GUIButton>, Vantor::EventHandle>> handles;
};
