#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

// The gift box of a money gift: shown for a while, or until skipped, then it hands its own hide
// to the presentation that set its transit, which covers the switch to the reward cards.
class GUIPopupOpenGift : public GUIAbstractPopup<GUIPopupOpenGift> {
public:
    static constexpr const char* FullTypeName = "GUIPopupOpenGift";
    using Action = std::function<void()>;
    // Receives the popup's own hide step.
    using Transit = std::function<void(Action)>;

    float transitionDelay = 2.0f;
    Vantor::Ref<Quorvik::Engine::GUIButton> skipButton;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectSystem;

    GUIPopupOpenGift() = default;
    // A copy keeps the layout; the transit, the handler and the routine start over.
    GUIPopupOpenGift(const GUIPopupOpenGift& other)
        : GUIAbstractPopup(other),
          transitionDelay(other.transitionDelay),
          skipButton(other.skipButton),
          effectSystem(other.effectSystem) {}

    // The seconds until the box opens by itself; 0 once it no longer waits.
    float DelayLeft() const;
    void AddTransit(Transit transit) { transitAction = std::move(transit); }
    bool HasTransit() const { return static_cast<bool>(transitAction); }
    void TransitNext();

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

protected:
    void OnLifecycleDestroy() override;

private:
    Vantor::Routine DelayRoutine();
    void SkipButton_OnClick();
    void Release();

    Transit transitAction;
    Vantor::EventHandle handleSkip;
    Vantor::RoutineHandle routine;
    bool waiting = false;
    float waitingSince = 0.0f;
};
