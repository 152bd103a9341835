#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/Values/CostValue.h"

// The bank's layer. So far its gift-money popup, which calls back at once until the popup is built.
class GUIBankLayer : public Quorvik::Engine::GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBankLayer>(*this); }

    virtual void PopupGiftMoney(const Quorvik::Engine::CostValue& /*cost*/, std::function<void()> callback) {
        if (callback) callback();
    }
};
