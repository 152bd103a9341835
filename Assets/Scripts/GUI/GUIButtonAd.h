#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;

// The rewarded-ad button: it shows the video mark, or the ticket look when the skip price is
// affordable, and is pressable while the flow controller has a reward to give. A refused press
// raises NonDown.
class GUIButtonAd : public Quorvik::Engine::GUIButton {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonAd>(*this); }

    Vantor::Ref<Vantor::RectTransform> contentVideo;
    Vantor::Ref<Vantor::RectTransform> contentTicket;
    Vantor::Ref<Quorvik::Engine::GUIText> textDescription;

    // Without a layer the button is refused.
    virtual void Setup(GUIProfileLayer* layer);
    void TextDescription(const std::string& text);
    // The look last set: true for the ticket look.
    bool TicketLook() const { return ticketLook; }

protected:
    void Look(bool ticket);

private:
    bool ticketLook = false;
};

// The revive button: a ticket price instead of the skip price. It shows the price while
// `skipAvailable`, else the video mark, and is pressable when skipAvailable or an ad is loaded.
class GUIButtonAdRevive : public GUIButtonAd {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonAdRevive>(*this); }

    Vantor::Ref<Quorvik::Engine::GUIText> textPrice;

    void Setup(GUIProfileLayer* layer) override;
    // Given by the popup before Setup: the price, and whether the bank holds it.
    void Setup(bool interactable, const Quorvik::Engine::CostValue& price, bool skip);
    bool SkipAvailable() const { return skipAvailable; }
    const Quorvik::Engine::CostValue& Price() const { return price; }

private:
    Quorvik::Engine::CostValue price;
    bool skipAvailable = false;
    bool priceInteractable = false;
};
