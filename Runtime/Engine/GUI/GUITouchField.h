#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/UI/EventSystem.h"

namespace Quorvik::Engine {

// An invisible area that reports up to two fingers as one touch: down, a hold every interface
// update and up, each with both tracked pointers, plus the mouse wheel. Receivers read the
// engine's live pointer records and do their own gesture thresholds.
class GUITouchField : public GUIInteractable, public Vantor::IPointerDownHandler, public Vantor::IPointerUpHandler {
public:
    using TouchEvent = Vantor::Event<Vantor::PointerEventData*, Vantor::PointerEventData*>;

    GUITouchField() = default;
    // A copy tracks no pointers.
    GUITouchField(const GUITouchField& other) : GUIInteractable(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITouchField>(*this); }

    TouchEvent OnDown, OnHold, OnUp;
    TouchEvent NonDown, NonUp, NonHold;
    Vantor::Event<Vantor::Vector2> OnScroll;

    bool IsTouch() const { return pointerPinch1 != nullptr || pointerPinch2 != nullptr; }
    bool IsValid(const Vantor::PointerEventData& pointer) const;
    void Dismiss();

    void OnPointerDown(Vantor::PointerEventData& pointer) override;
    void OnPointerUp(Vantor::PointerEventData& pointer) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventFocus(bool focus) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    bool Live(const Vantor::PointerEventData* pointer) const;
    bool Ignored() const;
    void RaiseUp(Vantor::PointerEventData* first, Vantor::PointerEventData* second);
    void Unsubscribe();

    Vantor::PointerEventData* pointerPinch1 = nullptr;
    Vantor::PointerEventData* pointerPinch2 = nullptr;
    Vantor::EventHandle handleDebug, handleScroll;
};

}  // namespace Quorvik::Engine
