/*
 * Shows a month's rewards along a bar. Setup caps the passed count, turns it into a fill through
 * GetProgressValue, then sets the vehicle and the gifts; a null month only hides the bar.
 */
#include "Assets/Scripts/GUI/GUIElementMonthlyRewardsBar.h"

#include <algorithm>

#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

void GUIElementMonthlyRewardsBar::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    if (GUIEffectParticleSystem* effect = effectBarFilling.get()) effect->Stop(EffectStopBehavior::StopAndClear);
}

void GUIElementMonthlyRewardsBar::Setup(const ProfileMonthlyMonth* month) {
    GUIBar* bar = guiBar.get();
    if (month == nullptr) {
        if (bar != nullptr) bar->sceneObject()->SetActive(false);
        return;
    }
    if (bar != nullptr) bar->sceneObject()->SetActive(true);
    const auto rewards = month->ItemsRewards();
    const auto progress = month->Progress();
    // Capped at the maximum: 32 of 30 counts as 30.
    const int32_t passed = std::min(progress.Value(), progress.Max());
    if (bar != nullptr) bar->UpdateValue(GetProgressValue(passed, rewards), 1.0f, true, nullptr);
    VehicleType type{};
    const bool named = month->VehicleReward(type);
    if (GUIVehiclePoolModel* model = vehicle.get()) {
        model->sceneObject()->SetActive(named);
        if (named) model->VehicleModel(type, true);
    }
    for (std::size_t i = 0; i < giftsItems.size(); ++i) {
        GUIGiftReward* gift = giftsItems[i].get();
        if (gift == nullptr) continue;
        const bool shown = i < rewards.size();
        gift->sceneObject()->SetActive(shown);
        if (shown) gift->UpdateValue(rewards[i]);
    }
}

// Gifts stand at equal distances d whatever their numbers, so the fill is linear only between
// neighbours. With rewards at 10, 20 and 30 and d = 0.132, 5 gives 0.066, 15 gives 0.132 + 0.066 =
// 0.198, and 35 stays at 0.396.
float GUIElementMonthlyRewardsBar::GetProgressValue(
    int32_t currentDay, const std::vector<std::shared_ptr<ProfileMonthlyProgressReward>>& rewards) const {
    if (rewards.empty()) return 0.0f;
    const float d = distanceBetweenGifts;
    const auto number = [&](std::size_t k) { return static_cast<float>(rewards[k]->Number()); };
    const float p = static_cast<float>(currentDay);
    if (p < number(0)) return number(0) > 0.0f ? p / number(0) * d : 0.0f;
    std::size_t k = rewards.size() - 1;
    while (k > 0 && number(k) > p) --k;
    float value = d * static_cast<float>(k + 1);
    // The search stopped at the last number not above p, so the next one is greater and the
    // divisor is positive. Past the last reward nothing is added.
    if (p > number(k) && k + 1 < rewards.size()) value += d * (p - number(k)) / (number(k + 1) - number(k));
    return value;
}
