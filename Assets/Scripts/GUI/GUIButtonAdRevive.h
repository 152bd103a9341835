#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIButtonAd.h"

// The revive button of the defeat popups: its owner sets the tickets price and whether the skip
// is allowed; the tickets look shows exactly when it is, whatever the bank holds.
class GUIButtonAdRevive : public GUIButtonAd {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonAdRevive>(*this); }

    using GUIButtonAd::Setup;
    CostValue TicketsCost() const override { return ticketsCost; }
    void Setup(bool available, Status status) override;
    void SetTicketsCost(const CostValue& cost) { ticketsCost = cost; }
    void SetSkipAvailable(bool value) { skipAvailable = value; }
    bool SkipAvailable() const { return skipAvailable; }

private:
    CostValue ticketsCost = CostValue::None;
    bool skipAvailable = false;
};
