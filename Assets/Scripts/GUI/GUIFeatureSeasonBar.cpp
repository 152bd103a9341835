/*
 * Draws the way to the next season goal: bar, goal counter, reward icons and particle effects.
 * UpdateProgress redraws from the progress value it is given, not from points read off the season,
 * and only a call with fill set plays the counting animation or changes the reward effect. Enable
 * and disable both stop and clear the effects, so none carries over. The money counters come from
 * a list gathered before serialization.
 */
#include "Assets/Scripts/GUI/GUIFeatureSeasonBar.h"

#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
void StopClear(GUIEffectParticleSystem* effect) {
    if (effect != nullptr) effect->Stop(EffectStopBehavior::StopAndClear);
}
}  // namespace

void GUIFeatureSeasonBar::StopEffects() {
    for (auto* effect : {effectFilling.get(), effectCounting.get(), effectReward.get()}) StopClear(effect);
}

void GUIFeatureSeasonBar::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    StopEffects();
}

void GUIFeatureSeasonBar::OnLifecycleDisable(bool refresh) {
    StopEffects();
    GUIFeatureButton::OnLifecycleDisable(refresh);
}

void GUIFeatureSeasonBar::OnEditorBeforeSerialize() {
    GUIFeatureButton::OnEditorBeforeSerialize();
    // Rebuilds the list from the children of the money container; without a container the list
    // stays as it was.
    if (Vantor::RectTransform* parent = guiRewardMoney.get()) {
        moneyRewards.clear();
        for (GUIMoney* money : parent->sceneObject()->GetComponentsInChildren<GUIMoney>(true)) moneyRewards.emplace_back(money);
    }
}

void GUIFeatureSeasonBar::EffectFilling(bool on) {
    // Ends emission only, so particles already in the air can finish, unlike the clearing stop
    // used on enable and disable.
    if (GUIEffectParticleSystem* effect = effectFilling.get()) on ? effect->Play() : effect->Stop(EffectStopBehavior::StopEmitting);
}

void GUIFeatureSeasonBar::UpdateProgress(int32_t progress, ProfileSeason* season, bool fill) {
    GUIBar* shown = bar.get();
    // Without a season the bar, text and icons are emptied, and the method returns before anything
    // reads the season.
    if (season == nullptr) {
        if (shown) shown->Empty(1.0f);
        if (GUIText* text = barText.get()) text->Text("");
        for (auto* icon : {guiRewardGift.get(), guiRewardMoney.get(), guiRewardVehicle.get()}) GUIExtensions::GuiSetActive(icon, false);
        StopClear(effectCounting.get());
        return;
    }
    const auto [lower, upper] = season->RangeFromProgress(progress);
    // The bar counts from the lower bound: in a range of 100 to 150, a progress of 120 shows as 20
    // of 50.
    if (shown) shown->Set(CapacityInteger::New(progress - lower, upper - lower));
    GUIFormattedText::Write(barText.get(), [progress = season->GoalsProgress()] { return FormatUtils::FormatValueMinMax(progress); });
    if (fill) {
        animationCounting.SetTrigger(animatorBar.get());
        if (GUIEffectParticleSystem* effect = effectCounting.get()) effect->Play();
    }
    ProfileSeasonGoal* goal = nullptr;
    // If no goal sits at the upper bound, the icons and the reward effect keep their last state.
    if (!season->GoalByTarget(upper, goal)) return;
    ProfileSeasonGoal* described = goal;
    ProfileSeasonGoal* following = nullptr;
    // A claimed goal just reached shows the way to the one after it.
    if (progress == upper && goal->Claimed() && season->GoalByTarget(season->RangeFromProgress(progress + 1).second, following)) {
        // At 150 in a range of 100 to 150, with that goal claimed, the bar shows 0 of 50 and the
        // icons describe the goal whose range holds 151.
        if (shown) shown->Set(CapacityInteger::New(0, upper - lower));
        described = following;
    }
    GUIExtensions::GuiSetActive(guiRewardGift.get(), false);
    CostValue money;
    const bool hasMoney = described->TryMoneyReward(money);
    GUIExtensions::GuiSetActive(guiRewardMoney.get(), hasMoney);
    if (hasMoney) {
        std::vector<GUIMoney*> counters;
        for (const auto& ref : moneyRewards) counters.push_back(ref.get());
        GUIMoneyExtenstion::SetupValues(counters, money, true);
    }
    GUIExtensions::GuiSetActive(guiRewardVehicle.get(), described->IsVehicleReward());
    // A plain redraw leaves the reward effect as it is.
    if (!fill) return;
    if (GUIEffectParticleSystem* effect = effectReward.get()) {
        // Tests the goal just reached, not the one described by the icons: the effect plays only
        // when progress lands exactly on its target and its reward can be claimed.
        if (progress == goal->Target() && season->IsAvailable() && season->CanClaimGoalReward(*goal)) effect->Play();
        else effect->Stop(EffectStopBehavior::StopEmitting);
    }
}

void GUIFeatureSeasonBar::Button_OnClick(Vantor::PointerEventData*) { GUIPopup::Show<GUIPopupSeasonEvent>(); }
