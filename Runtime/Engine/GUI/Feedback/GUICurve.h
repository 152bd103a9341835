#pragma once

#include <memory>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/GUI/Feedback/GUIFeedbackLink.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"

namespace Quorvik::Engine {

// The press-and-release curve companion: one curve player at a time on the pressed target,
// advanced by the unscaled frame time so presses animate while the game is paused. Enabling
// or disabling ends the running curve and forgets the press.
class GUICurve : public GUIBehaviour {
public:
    GUICurve() = default;
    GUICurve(const GUICurve& other)
        : GUIBehaviour(other), downCurve(other.downCurve), upCurve(other.upCurve), disableCurve(other.disableCurve) {}

    std::shared_ptr<AbstractCurve> DownCurve() const { return downCurve; }
    void DownCurve(std::shared_ptr<AbstractCurve> curve) { downCurve = std::move(curve); }
    std::shared_ptr<AbstractCurve> UpCurve() const { return upCurve; }
    void UpCurve(std::shared_ptr<AbstractCurve> curve) { upCurve = std::move(curve); }
    std::shared_ptr<AbstractCurve> DisableCurve() const { return disableCurve; }
    void DisableCurve(std::shared_ptr<AbstractCurve> curve) { disableCurve = std::move(curve); }

    const std::shared_ptr<CurveCore>& Core() const { return core; }
    bool Pressed() const { return pressed; }

    // Ends the running curve backwards (its end sample once) and forgets the press.
    void ResetCurve();
    void ObjectOnDown(Vantor::RectTransform* target);
    void ObjectOnUp(Vantor::RectTransform* target);
    void ObjectNonDown(Vantor::RectTransform* target);
    void ObjectNonUp(Vantor::RectTransform* target);

    std::shared_ptr<AbstractCurve> downCurve, upCurve, disableCurve;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    // A new player of the curve on the target replaces the running one; nothing without either.
    void Play(const std::shared_ptr<AbstractCurve>& curve, Vantor::RectTransform* target);

    std::shared_ptr<CurveCore> core;
    bool pressed = false;
    GUIFeedbackLink link;
};

}  // namespace Quorvik::Engine
