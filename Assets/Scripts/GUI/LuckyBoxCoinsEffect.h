#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Runtime/Engine/Effects/EffectTransformsSystem.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Tween/TweenValue.h"

class GUIPopupLuckyBox;

// The coin flight of a lucky-box reward: the coins fly from the popup, and the count, a tween on
// game time bound to this effect, goes on after the popup has closed; its rises always add up to
// the coins. The popup closes on a timer of real time.
class LuckyBoxCoinsEffect : public Quorvik::Engine::GUIBehaviour {
public:
    using Reward = std::function<void(const Quorvik::Engine::CostValue& delta)>;

    LuckyBoxCoinsEffect() = default;
    LuckyBoxCoinsEffect(const LuckyBoxCoinsEffect& other)
        : GUIBehaviour(other), coinsEffectSystem(other.coinsEffectSystem), closePopupDelay(other.closePopupDelay),
          coinsDuration(other.coinsDuration), coinsDelay(other.coinsDelay) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<LuckyBoxCoinsEffect>(*this); }

    Vantor::Ref<Quorvik::Engine::EffectTransformsSystem> coinsEffectSystem;
    float closePopupDelay = 0.1f;
    float coinsDuration = 1.0f;
    float coinsDelay = 0.1f;

    // onReward gets the coins in rises that add up to `coins`.
    void Sequence(GUIPopupLuckyBox* popup, int32_t coins, Reward onReward);
    // Stops a running count and drops the close timer.
    void Kill();
    bool Counting() const { return coinsTween != nullptr && coinsTween->IsActive(); }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Step(int32_t value);

    std::shared_ptr<Quorvik::Engine::FireTimer> closePopupTimer;
    std::shared_ptr<Vantor::TweenValue<int32_t>> coinsTween;
    int32_t coinsTarget = 0;
    int32_t coinsGiven = 0;
    Reward reward;
};
