#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

class ProfileSeason;

// The season's progress bar: the points between the previous goal and the next, the reached
// goals of all, and the reward of the goal ahead. A tap opens the season popup.
class GUIFeatureSeasonBar : public GUIFeatureButton {
public:
    Vantor::Ref<Quorvik::Engine::GUIBar> bar;
    Vantor::Ref<Quorvik::Engine::GUIText> barText;
    Vantor::Ref<Vantor::Animator> animatorBar;
    Quorvik::Engine::AnimatorParameter animationCounting;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectFilling, effectCounting, effectReward;
    Vantor::Ref<Vantor::RectTransform> guiRewardGift, guiRewardMoney, guiRewardVehicle;
    std::vector<Vantor::Ref<GUIMoney>> moneyRewards;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureSeasonBar>(*this); }

    void UpdateProgress(int32_t progress, ProfileSeason* season, bool fill);
    void EffectFilling(bool on);
    void Button_OnClick(Vantor::PointerEventData* eventData) override;
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void StopEffects();
};
