/*
 * Declares a scroll row that ties one goal to its season and announces claims through an event
 * shared by the rows. GUISeasonViews::Popup builds such rows ahead of time and fills their widget
 * references before any goal is attached, then calls OnEditorBeforeSerialize on each.
 */
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIScrollItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileSeason;
class ProfileSeasonGoal;

// One goal of the season popup: its number, reward and state, and its claim button.
class GUISeasonEventItem : public Quorvik::Engine::GUIScrollItem {
public:
    // Static, so one subscription hears claims from any row; the arguments tell the listener which
    // row and which goal.
    static inline Vantor::Event<GUISeasonEventItem*, ProfileSeasonGoal*> OnClaim;

    Vantor::Ref<Quorvik::Engine::GUIText> textTarget;
    Vantor::Ref<Vantor::RectTransform> backDefault, backGold, backActive, iconLocked, contentPassed, contentReward,
        contentRewardClaim, guiRewardGift, guiRewardMoney, guiRewardVehicle;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectRewardClaim;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonClaim;
    std::vector<Vantor::Ref<GUIMoney>> moneyRewards;
    // Both pointers are null in a freshly built row, so code reading them has to allow for a row
    // without a goal.
    ProfileSeason* profileEvent = nullptr;
    ProfileSeasonGoal* profileGoal = nullptr;

    GUISeasonEventItem() = default;
    // Clone goes through this constructor, so a field added to the class must be considered here
    // too.
    GUISeasonEventItem(const GUISeasonEventItem& other);
    ~GUISeasonEventItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUISeasonEventItem>(*this); }

    void Prepare(ProfileSeason* season, ProfileSeasonGoal* goal);
    void Setup(ProfileSeason* season, ProfileSeasonGoal* goal);
    // Claimable: the claim marker is shown and the button interactable.
    bool Claimable() const;
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Unsubscribe();
    void StopEffect();

    Vantor::EventHandle clickHandle, claimHandle, progressHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    bool listening = false;
};
