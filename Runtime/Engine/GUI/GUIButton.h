#pragma once

#include <optional>

#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/UI/EventSystem.h"

namespace Quorvik::Engine {

// A button: pointer callbacks become down, up, hold, repeat and click events. A refused
// button (Interact off) still answers touches, with the Non events, so a view can react to a
// press on a locked button. In toggle mode (`switcher`) one press switches on and the next off.
class GUIButton : public GUIInteractable,
                  public Vantor::IPointerDownHandler,
                  public Vantor::IPointerUpHandler,
                  public Vantor::IPointerClickHandler {
public:
    using PointerEvent = Vantor::Event<Vantor::PointerEventData*>;

    GUIButton() = default;
    GUIButton(const GUIButton& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButton>(*this); }

    PointerEvent OnDown, OnUp, OnHold, OnClick;
    PointerEvent NonDown, NonUp, NonHold, NonClick;
    PointerEvent OnRepeat, NonRepeat;
    // The feedback companions' hook: each interaction is told here before the handlers of its
    // event run, so a handler that hides the button does not silence the press it acts on.
    Vantor::Event<InteractType> OnFeedback;

    bool Switcher() const { return switcher; }
    void Switcher(bool value) { switcher = value; }
    bool IsPress() const { return isPress; }
    float RepeatThreshold() const { return repeatThreshold; }
    void RepeatThreshold(float value) { repeatThreshold = value; }
    float RepeatDelay() const { return repeatDelay; }
    void RepeatDelay(float value) { repeatDelay = value; }

    void OnPointerDown(Vantor::PointerEventData& eventData) override;
    void OnPointerUp(Vantor::PointerEventData& eventData) override;
    void OnPointerClick(Vantor::PointerEventData& eventData) override;
    // Clicks the button by code, as a click would (handlers get no pointer data).
    void PressClick(Vantor::PointerEventData* eventData);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnEventFocus(bool focus) override;

private:
    struct RepeatStep {};

    bool Counts(const Vantor::PointerEventData& eventData) const;
    void PressDown(Vantor::PointerEventData* eventData);
    void Release(Vantor::PointerEventData* eventData);
    void PointerUp(Vantor::PointerEventData* eventData);
    void Repeat(float delta);
    void Reset();
    // The normal or refused form, chosen now.
    void Raise(PointerEvent& normal, PointerEvent& refused, InteractType on, InteractType non,
               Vantor::PointerEventData* eventData);

    bool switcher = false;
    float repeatThreshold = 0.5f;
    float repeatDelay = 0.1f;
    Vantor::PointerEventData* pointerDown = nullptr;
    bool isPress = false;
    float repeatPressTime = 0.0f;
    float repeatDelayTime = 0.0f;
    std::optional<RepeatStep> repeatAction;
};

}  // namespace Quorvik::Engine
