#pragma once

#include "Runtime/Engine/GUI/Feedback/GUIFeedbackLink.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Native/VibrateNative.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The haptic companion of a control: for each interaction switched on, raises the static event
// of that interaction with the served element and the haptic type (`onVibration` for accepted,
// `nonVibration` for refused ones). By default only a press and a refused press tick.
class GUIVibrate : public GUIBehaviour {
public:
    using Event = Vantor::Event<Vantor::Component*, VibrateNative::Type>;

    GUIVibrate() = default;
    GUIVibrate(const GUIVibrate& other)
        : GUIBehaviour(other),
          onVibration(other.onVibration),
          nonVibration(other.nonVibration),
          onClick(other.onClick),
          onUp(other.onUp),
          onDown(other.onDown),
          nonClick(other.nonClick),
          nonUp(other.nonUp),
          nonDown(other.nonDown) {}

    VibrateNative::Type onVibration = VibrateNative::Type::LightImpact;
    VibrateNative::Type nonVibration = VibrateNative::Type::SoftImpact;
    bool onClick = false;
    bool onUp = false;
    bool onDown = true;
    bool nonClick = false;
    bool nonUp = false;
    bool nonDown = true;

    static inline Event OnClick;
    static inline Event OnUp;
    static inline Event OnDown;
    static inline Event NonClick;
    static inline Event NonUp;
    static inline Event NonDown;

    // The six in the order subscribers take them.
    static Event* const* All() {
        static Event* const all[] = {&OnClick, &OnUp, &OnDown, &NonClick, &NonUp, &NonDown};
        return all;
    }
    static constexpr int Count = 6;

protected:
    void Feedback(GUIFeedbackKind kind, Vantor::Component* served) const;
    void OnLifecycleDisable(bool refresh) override;

    GUIFeedbackLink link;
};

}  // namespace Quorvik::Engine
