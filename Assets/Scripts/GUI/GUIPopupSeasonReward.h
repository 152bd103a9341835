/*
 * Declares the season reward popup, a small two-step sequence held in one replaceable click
 * action, with a timer that delays its hide.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUIVehicleModel.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileSeason;

// The season goal rewards ready to claim: their money, one card a currency, then the season's
// vehicle; one Next a step. It claims nothing: the map claims them once it is hidden, which
// waits a short delay first.
class GUIPopupSeasonReward : public GUIAbstractPopup<GUIPopupSeasonReward> {
public:
    Vantor::Ref<Quorvik::Engine::GUIButton> nextButton;
    Vantor::Ref<Vantor::RectTransform> contentMoney, contentVehicle, itemsMoney, itemsVehicles;
    // Filled by OnEditorBeforeSerialize from itemsMoney; null entries are skipped when the step is
    // built.
    std::vector<Vantor::Ref<GUIRewardMoneyCard>> guiMoney;
    std::vector<Vantor::Ref<GUIVehicleModel>> guiVehicles;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectClaimVehicle;
    // Set while a hide waits for its delay and null otherwise, apart from the one update after it
    // fires. Shared so that the code advancing it can hold it during its callback.
    std::shared_ptr<Quorvik::Engine::FireTimer> exitTimer;
    // Not owned; null makes both checks pass through as if there were no rewards.
    ProfileSeason* profile = nullptr;
    // What the next click does. Each step overwrites it, and an empty one makes the click do
    // nothing.
    Action callbackClickHide;

    GUIPopupSeasonReward() = default;
    // Copies the layout. The season, the click action, the timer and the subscription stay with
    // the source.
    GUIPopupSeasonReward(const GUIPopupSeasonReward& other)
        : GUIAbstractPopup(other), nextButton(other.nextButton), contentMoney(other.contentMoney),
          contentVehicle(other.contentVehicle), itemsMoney(other.itemsMoney), itemsVehicles(other.itemsVehicles),
          guiMoney(other.guiMoney), guiVehicles(other.guiVehicles), effectClaimVehicle(other.effectClaimVehicle) {}
    ~GUIPopupSeasonReward() override;

    void Prepare(ProfileSeason* season);
    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void NextButton_OnClick();
    void CheckRewardMoney(Action callback);
    void CheckRewardVehicle(Action callback);
    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void StopVehicleEffect();
    void Unsubscribe();
    Vantor::EventHandle nextHandle;
    // Remembers the button that holds nextHandle, so removal does not depend on nextButton still
    // naming the same one.
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
};
