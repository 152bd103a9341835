#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/MoneyEffectTransformsSystem.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/UI/RectTransform.h"

// A reward shown as one counter per currency; on request the money of one currency flies out
// of its counter as a few images while the counter counts down to zero.
class GUIRewardValue : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    Vantor::Ref<Vantor::RectTransform> rootValues;
    Vantor::Ref<Vantor::RectTransform> rootEffects;
    Vantor::Ref<Vantor::Animator> animator;
    Quorvik::Engine::AnimatorParameter animationAppear;
    Quorvik::Engine::AnimatorParameter animationUpdate;
    std::vector<Vantor::Ref<GUIMoney>> values;
    std::vector<Vantor::Ref<MoneyEffectTransformsSystem>> effects;
    Quorvik::Engine::CostValue value;
    bool allowSounds = false;

    // The most images one fly-in emits.
    static constexpr int32_t EffectLimit = 10;

    GUIRewardValue() = default;
    GUIRewardValue(const GUIRewardValue& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIRewardValue>(*this); }

    const Quorvik::Engine::CostValue& Value() const { return value; }
    // Shows cost on the counters of its currencies and hides the others; the callback runs
    // once every shown counter has finished (at once when none was shown).
    void UpdateMoney(const Quorvik::Engine::CostValue& cost, bool immediately, Action callback);
    // The fly-in of one currency towards target (the effect's own end without one); the
    // callback runs once it is done, at once when none plays.
    void PlayRewardEffect(MoneyType type, Vantor::Transform* target, Action callback, bool playAudio);
    bool MoneySystem(MoneyType type, MoneyEffectTransformsSystem*& effect) const;
    bool MoneyText(MoneyType type, GUIMoney*& counter) const;
    void AnimationUpdate();

    // Takes the counters below rootValues and the effects below rootEffects, inactive ones too.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};
