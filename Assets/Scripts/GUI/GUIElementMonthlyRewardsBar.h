#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Features/ProfileMonthlyProgressItem.h"
#include "Assets/Scripts/GUI/GUIGiftReward.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Vantor/Core/Ref.h"

// The month's rewards as gifts along a bar that fills with the passed levels, the month's
// vehicle at its end. Claims are the popup's.
class GUIElementMonthlyRewardsBar : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIElementMonthlyRewardsBar";

    Vantor::Ref<Quorvik::Engine::GUIBar> guiBar;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectBarFilling;
    Vantor::Ref<GUIVehiclePoolModel> vehicle;
    std::vector<Vantor::Ref<GUIGiftReward>> giftsItems;
    float distanceBetweenGifts = 0.132f;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIElementMonthlyRewardsBar>(*this); }

    void Setup(const ProfileMonthlyMonth* month);
    // The bar's fill for `currentDay` passed levels over rewards standing after their numbers.
    float GetProgressValue(int32_t currentDay, const std::vector<std::shared_ptr<ProfileMonthlyProgressReward>>& rewards) const;

protected:
    void OnLifecycleEnable(bool refresh) override;
};
