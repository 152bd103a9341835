/*
 * Draws one track position by switching scene parts on and off. Setup stores the item, sets the
 * common marks and passes the item to both SetupAsLevel and SetupAsReward; the one whose type does
 * not match gets null and hides its part. Idle effects start only for the current reward, and
 * enabling the widget stops and clears them, so Setup belongs after the enable.
 */
#include "Assets/Scripts/GUI/GUIElementMonthlyProgressItem.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

// Unset references are skipped, which lets a scene leave parts out.
template <typename T>
void Active(const Vantor::Ref<T>& part, bool value) {
    if (T* at = part.get()) at->sceneObject()->SetActive(value);
}

void StopClear(const Vantor::Ref<GUIEffectParticleSystem>& effect) {
    if (GUIEffectParticleSystem* at = effect.get()) at->Stop(EffectStopBehavior::StopAndClear);
}

void Play(const Vantor::Ref<GUIEffectParticleSystem>& effect) {
    if (GUIEffectParticleSystem* at = effect.get()) at->Play();
}

}  // namespace

void GUIElementMonthlyProgressItem::OnLifecycleEnable(bool refresh) {
    GUIScrollItem::OnLifecycleEnable(refresh);
    for (const auto* effect : {&rewardGiftEffectIdle, &rewardGiftEffectClaim, &rewardVehicleEffectIdle, &rewardVehicleEffectClaim})
        StopClear(*effect);
}

void GUIElementMonthlyProgressItem::Setup(const std::shared_ptr<ProfileMonthlyProgressItem>& item) {
    profileItem = item;
    // An empty position still goes through both null branches, so a reused widget keeps nothing of
    // its former item on show.
    if (!item) {
        Active(content, false);
        Active(commonPassed, false);
        Active(commonShade, false);
        SetupAsLevel(nullptr, false);
        SetupAsReward(nullptr, false);
        return;
    }
    const bool current = item->IsCurrent();
    Active(content, true);
    Active(commonPassed, item->IsPassed());
    Active(commonShade, !current);
    // dynamic_cast gives null for the other kind of item, and that null is what hides the unused
    // part.
    SetupAsLevel(dynamic_cast<const ProfileMonthlyProgressLevel*>(item.get()), false);
    SetupAsReward(dynamic_cast<const ProfileMonthlyProgressReward*>(item.get()), current);
}

void GUIElementMonthlyProgressItem::SetupAsLevel(const ProfileMonthlyProgressLevel* level, bool) {
    if (level == nullptr) {
        Active(rootLevel, false);
        return;
    }
    Active(rootLevel, true);
    if (GUIText* text = levelTextNumber.get()) text->Text(FormatUtils::IntValue(level->Number()));
    Active(levelRewardValue, !level->IsPassed());
    // A passed level keeps its number, but its payout is hidden and need not be computed.
    if (level->IsPassed()) return;
    // The payout shown is the level's own reward plus 1 Monthly and the level's cups. With
    // levelCups at 3, that adds 1 Monthly and 3 Cups.
    const CostValue value = level->ValueReward() + CostValue::New({MoneyValue::New(MoneyType::Monthly, 1)}) +
                            CostValue::New({MoneyValue::New(MoneyType::Cups, level->SetupBuilder().levelCups)});
    if (GUIRewardValue* reward = levelRewardValue.get()) reward->UpdateMoney(value, true, nullptr);
}

void GUIElementMonthlyProgressItem::SetupAsReward(const ProfileMonthlyProgressReward* reward, bool isCurrent) {
    if (reward == nullptr) {
        Active(rootRewardGift, false);
        Active(rootRewardVehicle, false);
        Active(rewardGiftAnimator, false);
        return;
    }
    VehicleType vehicle{};
    // The call also fills in the vehicle type, which is used only when it returns true.
    const bool isVehicle = reward->IsVehicleReward(vehicle);
    Active(rootRewardVehicle, isVehicle);
    Active(rootRewardGift, !isVehicle);
    if (isVehicle) {
        if (GUIVehiclePoolModel* model = rewardVehicleModel.get()) model->VehicleModel(vehicle, true);
        if (isCurrent) Play(rewardVehicleEffectIdle);
        return;
    }
    // The gift looks are alternatives: one is active only if its identifier equals the reward's,
    // so a reward with no matching look shows none.
    for (const auto& gift : guiRewardGifts)
        if (ItemIdentifier* at = gift.get()) at->sceneObject()->SetActive(at->Identifier() == reward->Identifier());
    Active(rewardGiftAnimator, true);
    if (isCurrent) Play(rewardGiftEffectIdle);
}
