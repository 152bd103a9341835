/*
 * Shows an amount on a card whose look follows `type`, and runs the claim effect on request.
 * Enabling gives the counter its currency, and Setup then supplies the amount, header and picture.
 * Unset references are skipped.
 */
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"

using namespace Quorvik::Engine;

void GUIRewardMoneyCard::Setup(const MoneyValue& money) {
    if (GUIMoney* value = textValue.get()) value->UpdateValue(money, false, nullptr);
    // Header and picture follow `type`, not the currency inside `money`, so the caller has to pass
    // a matching amount.
    if (GUIText* header = textHeader.get()) header->Locale(LocalisationSettings::LocaleMoney(type));
    if (GUIImage* image = imageReward.get()) image->Sprite(GUISettings::RewardSpriteMoney(type));
}

void GUIRewardMoneyCard::EffectClaim() {
    if (GUIEffectParticleSystem* effect = effectAchieved.get()) effect->Play();
}

void GUIRewardMoneyCard::StopEffect() {
    if (GUIEffectParticleSystem* effect = effectAchieved.get()) effect->Stop(EffectStopBehavior::StopEmitting);
}

void GUIRewardMoneyCard::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // The effect is stopped here and on disable, so it waits for EffectClaim.
    StopEffect();
    if (GUIMoney* value = textValue.get()) value->Type(CurrencyValue::Type(type));
}

void GUIRewardMoneyCard::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    StopEffect();
}
