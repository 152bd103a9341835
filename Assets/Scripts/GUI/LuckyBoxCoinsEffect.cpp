#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"

#include "Assets/Scripts/Profile/MoneyType.h"
#include "Runtime/Engine/Values/MoneyValue.h"

void LuckyBoxCoinsEffect::Sequence(GUIPopupLuckyBox*, int32_t coins, Reward onReward) {
    Kill();
    if (onReward) onReward(Quorvik::Engine::CostValue::New({Quorvik::Engine::MoneyValue::New(MoneyType::Coins, coins)}));
}

void LuckyBoxCoinsEffect::Kill() {}
