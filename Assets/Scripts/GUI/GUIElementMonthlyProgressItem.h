/*
 * Declares a reusable widget that carries the parts for every kind of position at once. Setup
 * picks which of them are visible, so the same instance can show a level now and a reward later.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthlyProgressItem.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Assets/Scripts/Profile/Settings/ItemIdentifier.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIScrollItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// One position of the monthly track window: a level with its number and what it pays, a gift,
// the month's vehicle, or nothing.
class GUIElementMonthlyProgressItem : public Quorvik::Engine::GUIScrollItem {
public:
    static constexpr const char* FullTypeName = "GUIElementMonthlyProgressItem";

    // On for a passed item, off for an empty position.
    Vantor::Ref<Vantor::RectTransform> commonPassed;
    // Covers items that are not the current one, so it is independent of commonPassed.
    Vantor::Ref<Vantor::RectTransform> commonShade;
    Vantor::Ref<Vantor::RectTransform> rootLevel;
    Vantor::Ref<Vantor::RectTransform> rootRewardGift;
    Vantor::Ref<Vantor::RectTransform> rootRewardVehicle;
    Vantor::Ref<Quorvik::Engine::GUIText> levelTextNumber;
    // Shown only while the level is not passed.
    Vantor::Ref<GUIRewardValue> levelRewardValue;
    // Candidate gift looks, told apart by their identifiers and matched against the reward's.
    std::vector<Vantor::Ref<ItemIdentifier>> guiRewardGifts;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> rewardGiftEffectIdle;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> rewardGiftEffectClaim;
    Vantor::Ref<Vantor::Animator> rewardGiftAnimator;
    Vantor::Ref<GUIVehiclePoolModel> rewardVehicleModel;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> rewardVehicleEffectIdle;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> rewardVehicleEffectClaim;
    // The item last given to Setup, null for an empty position. Ownership is shared with the
    // track.
    std::shared_ptr<ProfileMonthlyProgressItem> profileItem;

    std::unique_ptr<Vantor::Component> Clone() const override {
        auto copy = std::make_unique<GUIElementMonthlyProgressItem>(*this);
        // Dropped so that a clone does not hold the source's item before its own Setup.
        copy->profileItem = nullptr;
        return copy;
    }

    void Setup(const std::shared_ptr<ProfileMonthlyProgressItem>& item);
    // Null hides the level part.
    void SetupAsLevel(const ProfileMonthlyProgressLevel* level, bool isCurrent);
    // Null hides both the gift and the vehicle parts; isCurrent decides whether the idle effect
    // plays.
    void SetupAsReward(const ProfileMonthlyProgressReward* reward, bool isCurrent);

protected:
    void OnLifecycleEnable(bool refresh) override;
};
