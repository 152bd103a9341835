/*
 * Turns one hard-mode reward into visuals. UpdateValues hides the three reward looks, switches on
 * the one that fits, remembers the cost and runs the bar with its filling effect. The bubble
 * button later reads that remembered cost. Disabling drops running waits and hides the looks, and
 * enabling does not bring them back, so UpdateValues has to be called again after a re-enable.
 */
#include "Assets/Scripts/GUI/GUIElementHardmodeReward.h"

#include <utility>

#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

// Members are copied by name so that the bubble subscription stays out: a copied handle would
// belong to the source object. A new scene field must be added to this list or clones lose it.
GUIElementHardmodeReward::GUIElementHardmodeReward(const GUIElementHardmodeReward& other)
    : GUIBehaviour(other),
      barProgress(other.barProgress),
      rootMoney(other.rootMoney),
      rootGift(other.rootGift),
      vehicleModel(other.vehicleModel),
      effectFilling(other.effectFilling),
      effectClaim(other.effectClaim),
      buttonBubble(other.buttonBubble),
      bubbleHandler(other.bubbleHandler),
      moneyRewards(other.moneyRewards),
      costValue(other.costValue) {}

GUIElementHardmodeReward::~GUIElementHardmodeReward() { Unsubscribe(); }

void GUIElementHardmodeReward::UpdateValues(const ProfileHardmodeReward* reward, int32_t passedLevels, bool immediately,
                                            Action callback) {
    // Hiding comes before the null check, so a null reward also clears what an earlier reward
    // showed.
    DisableRewards();
    if (reward == nullptr) return;
    SetupRewards(*reward);
    GUIEffectParticleSystem* filling = effectFilling.get();
    if (!immediately && filling != nullptr) filling->Play();
    costValue = reward->RewardCostValue();
    GUIBar* bar = barProgress.get();
    // Holds the effect as a Ref and resolves it only when run, because the bar may finish after
    // the effect is gone.
    const auto done = [filling = effectFilling, callback = std::move(callback)] {
        if (GUIEffectParticleSystem* effect = filling.get()) effect->Stop(EffectStopBehavior::StopEmitting);
        if (callback) callback();
    };
    // Without a bar there is no animation to wait for, so the completion runs at once and the
    // caller still gets its callback.
    if (bar == nullptr) {
        done();
        return;
    }
    // With 3 passed levels and 5 needed, the bar goes from 2 to 3 out of 5.
    bar->UpdateValue(static_cast<float>(passedLevels - 1), static_cast<float>(passedLevels),
                     static_cast<float>(reward->LevelNeeded()), immediately, done);
}

void GUIElementHardmodeReward::AnimationClaim(Action callback) {
    GUIEffectParticleSystem* effect = effectClaim.get();
    // The wait below is a coroutine on this component, so an inactive element answers at once
    // instead of leaving the caller waiting.
    if (effect == nullptr || !sceneObject()->activeInHierarchy() || !isActiveAndEnabled()) {
        if (callback) callback();
        return;
    }
    effect->Play();
    // An effect with nothing to play holds nothing up.
    if (effect->Duration() <= 0.0f) {
        if (callback) callback();
        return;
    }
    StartCoroutine(EffectExtension::ExtCoroutineUntilTime(effect, std::move(callback)));
}

void GUIElementHardmodeReward::DisableRewards() {
    ComponentExtension::ExtSetActive(rootMoney.get(), false);
    ComponentExtension::ExtSetActive(rootGift.get(), false);
    ComponentExtension::ExtSetActive(vehicleModel.get(), false);
}

void GUIElementHardmodeReward::SetupRewards(const ProfileHardmodeReward& reward) {
    if (reward.RewardType() == Settings::Rewards::RewardType::Vehicle) SetupVehicleReward(reward);
    else SetupCurrencyReward(reward);
}

// A gift shows just its box and no amounts; the money can still be seen through the bubble, which
// uses costValue. Other rewards write the cost into the money counters.
void GUIElementHardmodeReward::SetupCurrencyReward(const ProfileHardmodeReward& reward) {
    if (reward.IsGift()) {
        ComponentExtension::ExtSetActive(rootGift.get(), true);
        return;
    }
    ComponentExtension::ExtSetActive(rootMoney.get(), true);
    std::vector<GUIMoney*> counters;
    for (const auto& money : moneyRewards) counters.push_back(money.get());
    GUIMoneyExtenstion::SetupValues(counters, reward.RewardCostValue(), true);
}

// Relies on the looks being hidden beforehand: if the reward is not a VehicleReward or no model is
// set, it returns with nothing shown.
void GUIElementHardmodeReward::SetupVehicleReward(const ProfileHardmodeReward& reward) {
    const auto* vehicle = dynamic_cast<const Settings::Rewards::VehicleReward*>(reward.Reward());
    GUIVehiclePoolModel* model = vehicleModel.get();
    if (vehicle == nullptr || model == nullptr) return;
    ComponentExtension::ExtSetActive(model, true);
    model->VehicleModel(vehicle->vehicleType, true);
}

void GUIElementHardmodeReward::ButtonBubble_OnClick() {
    GUIBubbleHandler* handler = bubbleHandler.get();
    if (handler == nullptr || costValue.IsEmpty()) return;
    // A local copy is captured by value, so the bubble's setup does not depend on this element or
    // on a later UpdateValues.
    const CostValue cost = costValue;
    handler->Prepare<GUIBubbleMoney>([cost](GUIBubbleMoney* bubble) { bubble->Prepare(cost); });
    handler->Show(false, nullptr);
}

void GUIElementHardmodeReward::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    for (GUIEffectParticleSystem* effect : {effectFilling.get(), effectClaim.get()})
        if (effect != nullptr) effect->Stop(EffectStopBehavior::StopAndClear);
    Unsubscribe();
    if (GUIButton* button = buttonBubble.get()) {
        // The handler holds a Ref rather than a raw pointer and does nothing once the element is
        // gone.
        Vantor::Ref<GUIElementHardmodeReward> self(this);
        subscribed = buttonBubble;
        handleBubble = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIElementHardmodeReward* bar = self.get()) bar->ButtonBubble_OnClick();
        });
    }
}

void GUIElementHardmodeReward::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // A pending claim wait is dropped with its callback.
    StopAllCoroutines();
    DisableRewards();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

// Removes the handler from the button it was added to, which may differ from buttonBubble if that
// was reassigned. Both fields are reset, so repeated calls from enable, disable and the destructor
// do no harm.
void GUIElementHardmodeReward::Unsubscribe() {
    if (GUIButton* button = subscribed.get(); button != nullptr && handleBubble.Valid()) button->OnClick.Remove(handleBubble);
    handleBubble = {};
    subscribed = nullptr;
}
