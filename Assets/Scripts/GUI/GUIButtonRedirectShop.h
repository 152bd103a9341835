#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The button beside a currency bar that opens the shop screen; shown only once the tutorial is
// passed.
class GUIButtonRedirectShop : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Vantor::RectTransform> icon;
    Vantor::Ref<Quorvik::Engine::GUIButton> button;

    GUIButtonRedirectShop() = default;
    // A copy keeps the scene data; its subscription starts over.
    GUIButtonRedirectShop(const GUIButtonRedirectShop& other) : GUIBehaviour(other), icon(other.icon), button(other.button) {}
    ~GUIButtonRedirectShop() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonRedirectShop>(*this); }

    virtual void Redirect();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Unsubscribe();

    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick;
};
