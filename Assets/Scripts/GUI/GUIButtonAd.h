#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;

// The rewarded-ad button: it wraps a button and only shows the state (the video look, or the
// tickets look while the skip price is affordable) and relays the button's pointer events; the
// owner decides what a click does. A refused click shows the ads-not-loaded alert.
class GUIButtonAd : public Quorvik::Engine::GUIInteractable {
public:
    using CostValue = Quorvik::Engine::CostValue;

    // The two flags of the availability: the tickets price is affordable, a rewarded ad is loaded.
    struct Status {
        bool tickets = false;
        bool video = false;
    };

    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<Vantor::RectTransform> rootVideo;
    Vantor::Ref<Vantor::RectTransform> rootAvailableVideo;
    Vantor::Ref<Vantor::RectTransform> rootUnavailableVideo;
    Vantor::Ref<Vantor::RectTransform> rootTickets;
    Vantor::Ref<Quorvik::Engine::GUIText> ticketsText;
    Vantor::Ref<Quorvik::Engine::GUIText> descriptionVideo;
    Vantor::Ref<Quorvik::Engine::GUIText> descriptionTickets;
    bool ignoreTickets = false;

    Vantor::Event<> OnDown, NonDown, OnClick, OnUp;
    // After every refresh.
    Vantor::Event<GUIButtonAd*> OnUpdate;

    GUIButtonAd() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIButtonAd(const GUIButtonAd& other);
    ~GUIButtonAd() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonAd>(*this); }

    // The own flag and the linked button's.
    bool Interact() const override;
    void Interact(bool value) override;
    virtual CostValue TicketsCost() const;
    // From the flow controller's reward availability; nothing is available without a layer.
    virtual void Setup(GUIProfileLayer* layer);
    virtual void Setup(bool available, Status status);
    virtual void Button_OnClick();
    virtual void Button_OnUp();
    virtual void Button_OnDown();
    virtual void ProfileBank_OnValueChange();
    virtual void AdvertisementManager_OnUpdate();

    void TextDescription(const std::string& text);
    // The same, written again in the new language after a switch.
    void TextDescription(const GUIFormattedText::Format& format);
    // The look last applied.
    bool TicketsLook() const { return ticketsLook; }
    bool VideoReadyLook() const { return videoReadyLook; }

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();

    bool ticketsLook = false;
    bool videoReadyLook = false;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick, handleDown, handleUp, handleNonClick, handleNonDown;
    Vantor::EventHandle handleBank, handleRewardReady, handleRewardWaste, handleInterReady, handleInterWaste;
};
