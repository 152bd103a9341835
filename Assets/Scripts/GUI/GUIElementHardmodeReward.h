#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfileHardmodeReward;

// The reward bar of a hard-mode track: levels passed toward the current reward, the reward's
// look (money, a gift box or a vehicle), filling and claim effects and a bubble with its money.
// The screen drives it.
class GUIElementHardmodeReward : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    Vantor::Ref<Quorvik::Engine::GUIBar> barProgress;
    Vantor::Ref<Vantor::RectTransform> rootMoney;
    Vantor::Ref<Vantor::RectTransform> rootGift;
    Vantor::Ref<GUIVehiclePoolModel> vehicleModel;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectFilling;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectClaim;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBubble;
    Vantor::Ref<GUIBubbleHandler> bubbleHandler;
    std::vector<Vantor::Ref<GUIMoney>> moneyRewards;
    Quorvik::Engine::CostValue costValue;

    GUIElementHardmodeReward() = default;
    // A copy keeps the scene data; its subscription starts over.
    GUIElementHardmodeReward(const GUIElementHardmodeReward& other);
    ~GUIElementHardmodeReward() override;
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<GUIElementHardmodeReward>(*this);
    }

    // Shows the reward and moves the bar from passed - 1 to passed of its levelNeeded; the
    // callback runs when the bar is done. Without a reward nothing more happens.
    void UpdateValues(const ProfileHardmodeReward* reward, int32_t passedLevels, bool immediately, Action callback);
    // Plays the claim effect, then calls back; at once without the effect or while inactive.
    void AnimationClaim(Action callback);
    void DisableRewards();
    void SetupRewards(const ProfileHardmodeReward& reward);
    void SetupCurrencyReward(const ProfileHardmodeReward& reward);
    void SetupVehicleReward(const ProfileHardmodeReward& reward);
    void ButtonBubble_OnClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Unsubscribe();

    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleBubble;
};
