/*
 * Shows a reward across counters matched by currency, and plays the effect that empties one of
 * them. UpdateMoney stores the cost in `value`, and PlayRewardEffect reads its amount from there,
 * so the cost has to be set first. Both work on lists that OnEditorBeforeSerialize gathers from
 * the child objects. `allowSounds` carries the sound choice from PlayRewardEffect to its particle
 * callback, and enabling or disabling the object clears it.
 */
#include "Assets/Scripts/GUI/GUIRewardValue.h"

#include <algorithm>

#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Values/CallbackJoint.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

// `allowSounds` is left out of the copy, as it belongs to a running effect; enabling the copy sets
// it to false.
GUIRewardValue::GUIRewardValue(const GUIRewardValue& other)
    : GUIBehaviour(other),
      rootValues(other.rootValues),
      rootEffects(other.rootEffects),
      animator(other.animator),
      animationAppear(other.animationAppear),
      animationUpdate(other.animationUpdate),
      values(other.values),
      effects(other.effects),
      value(other.value) {}

void GUIRewardValue::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    // Clearing first keeps repeated serialization from listing the same counter twice. A missing
    // root leaves its list empty.
    values.clear();
    effects.clear();
    if (Vantor::RectTransform* root = rootValues.get())
        for (GUIMoney* counter : root->sceneObject()->GetComponentsInChildren<GUIMoney>(true)) values.emplace_back(counter);
    if (Vantor::RectTransform* root = rootEffects.get())
        for (auto* effect : root->sceneObject()->GetComponentsInChildren<MoneyEffectTransformsSystem>(true))
            effects.emplace_back(effect);
}

void GUIRewardValue::UpdateMoney(const CostValue& cost, bool immediately, Action callback) {
    // Kept for PlayRewardEffect and for the recount on enable.
    value = cost;
    // The joint lives while a counter still counts: each pending step holds it.
    auto joint = std::make_shared<CallbackJoint>();
    for (size_t i = values.size(); i-- > 0;) {
        GUIMoney* counter = values[i].get();
        if (counter == nullptr) continue;
        MoneyValue money;
        // A currency absent from the cost hides its counter and adds no step: with counters for
        // two currencies and a cost in one, a single counter shows and the joint gets one step.
        if (!cost.TryMoney(counter->Type(), money)) {
            if (counter->sceneObject()->activeSelf()) counter->sceneObject()->SetActive(false);
            continue;
        }
        if (!counter->sceneObject()->activeSelf()) counter->sceneObject()->SetActive(true);
        Vantor::Ref<GUIMoney> held(counter);
        joint->Action([held, money, immediately, joint](CallbackValue::Done done) {
            // The counter is looked up again when the step runs. If it is gone, done() is called
            // directly so the step still reports its end.
            if (GUIMoney* live = held.get())
                live->UpdateValue(money, immediately, [joint, done] { done(); });
            else
                done();
        });
    }
    joint->Fire([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void GUIRewardValue::PlayRewardEffect(MoneyType type, Vantor::Transform* target, Action callback, bool playAudio) {
    // Set before the effect starts because the particle callback reads it at each call; clearing
    // it on disable mutes an effect still in flight.
    allowSounds = playAudio;
    if (playAudio)
        if (auto* audio = GameLauncher::Manager<AudioManager>()) audio->ClearAudioAssetData(AudioSettings::GuiGoalCounting);
    const CurrencyValue::Ref currency = CurrencyValue::Type(type);
    MoneyValue money;
    MoneyEffectTransformsSystem* effect = nullptr;
    GUIMoney* counter = nullptr;
    // An amount, an effect and a counter are all needed. If one is missing, the callback runs at
    // once, so a caller waiting on it can still go on.
    if (!value.TryMoney(currency, money) || !MoneySystem(type, effect) || !MoneyText(type, counter)) {
        if (callback) callback();
        return;
    }
    if (target != nullptr) effect->PointPathFinish(target->position());
    // The number passed to Play stays between 0 and EffectLimit, however large the amount.
    effect->Play(std::clamp(money.Precision(), 0, EffectLimit));
    Vantor::Ref<GUIRewardValue> self(this);
    effect->CallbackParticleBegin([self] {
        if (GUIRewardValue* reward = self.get(); reward != nullptr && reward->allowSounds)
            AudioManager::TryPlay(AudioSettings::GuiGoalCounting);
    });
    // The counter runs down to zero while the effect plays. `value` itself is not changed, so it
    // still holds the full reward afterwards.
    counter->UpdateValue(MoneyValue::Zero(currency), false, nullptr);
    Vantor::Ref<GUIMoney> held(counter);
    effect->CallbackAlive([held, currency, callback = std::move(callback)] {
        // Sets zero immediately, in case the countdown has not finished, before the caller is
        // told.
        if (GUIMoney* live = held.get()) live->UpdateValue(MoneyValue::Zero(currency), true, nullptr);
        if (callback) callback();
    });
}

// Picks the first effect of the type in list order, skipping empty references; on failure `effect`
// is null.
bool GUIRewardValue::MoneySystem(MoneyType type, MoneyEffectTransformsSystem*& effect) const {
    effect = nullptr;
    for (const auto& candidate : effects) {
        if (candidate && candidate->Type() == type) {
            effect = candidate.get();
            return true;
        }
    }
    return false;
}

// Compares currencies rather than types, and searches from the end, so of two counters with the
// same currency the later one is used.
bool GUIRewardValue::MoneyText(MoneyType type, GUIMoney*& counter) const {
    counter = nullptr;
    const CurrencyValue::Ref currency = CurrencyValue::Type(type);
    for (size_t i = values.size(); i-- > 0;) {
        if (GUIMoney* candidate = values[i].get(); candidate != nullptr && CurrencyValue::Same(candidate->Type(), currency)) {
            counter = candidate;
            return true;
        }
    }
    return false;
}

void GUIRewardValue::AnimationUpdate() { animationUpdate.SetTrigger(animator.get()); }

void GUIRewardValue::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    allowSounds = false;
    // Counts the stored reward up again on enabling, with no callback; an empty value leaves the
    // counters untouched.
    if (!value.IsEmpty()) UpdateMoney(value, false, nullptr);
}

void GUIRewardValue::OnLifecycleDisable(bool refresh) {
    allowSounds = false;
    GUIBehaviour::OnLifecycleDisable(refresh);
}
