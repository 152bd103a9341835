#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"

// The map's season point counter: "x" and the points left to fly, and one particle a point
// flying to the bar. The particles leave one after another, each a short flight; the curve
// brings the counter in before them and takes it away after them.
class GUISeasonCounter : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr float ParticleSeconds = 0.05f;

    Vantor::Ref<Quorvik::Engine::GUIText> seasonTextCounter;
    Vantor::Ref<Quorvik::Engine::CurveAnimation> seasonCounterCurve;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> seasonEffectCounter;
    Vantor::Ref<Vantor::Animator> animatorCounter;
    Quorvik::Engine::AnimatorParameter animationAdd;

    GUISeasonCounter() = default;
    GUISeasonCounter(const GUISeasonCounter& other)
        : GUIBehaviour(other),
          seasonTextCounter(other.seasonTextCounter),
          seasonCounterCurve(other.seasonCounterCurve),
          seasonEffectCounter(other.seasonEffectCounter),
          animatorCounter(other.animatorCounter),
          animationAdd(other.animationAdd) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUISeasonCounter>(*this); }

    // Brings the counter in, flies `particles` points (`prepare` registers the per-point actions
    // once it is in), takes it away; `callback` runs once at the end, or when the counter is
    // disabled first.
    void Play(int32_t particles, Action prepare, Action callback);
    void CallbackBegin(Action action) { CallbackParticleBegin(std::move(action)); }
    void CallbackParticleBegin(Action action) { begins.push_back(std::move(action)); }
    void CallbackParticleEnd(Action action) { ends.push_back(std::move(action)); }
    void UpdateTextCounter(int32_t value);
    void EnableTextCounter(bool on);
    bool Playing() const { return static_cast<bool>(pending); }

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    Vantor::Routine Fly(int32_t particles);
    void Reset();
    void Finish();

    std::vector<Action> begins, ends;
    Action pending;
    // Each play's number: a curve's end from a play that was cut short does nothing.
    int32_t plays = 0;
};
