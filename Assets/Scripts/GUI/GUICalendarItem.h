#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeAbstract.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// One day of the daily gift calendar: its day of the week, a past, current or future look, its
// reward (an amount of a currency, a closed gift box or a vehicle model), a shine while it waits
// to be claimed and a claim effect. It redraws whenever the calendar reports a change.
class GUICalendarItem : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUICalendarItem";

    Vantor::Ref<Quorvik::Engine::GUIText> textHeader;
    Vantor::Ref<Quorvik::Engine::GUIText> textReward;
    Vantor::Ref<Quorvik::Engine::GUIImage> iconReward;
    Vantor::Ref<Quorvik::Engine::GUIColorizeAbstract> iconRewardColorize;
    std::string colorizeStateClaimed;
    Vantor::Ref<GUIVehiclePoolModel> vehiclePoolReward;
    Vantor::Ref<Vantor::RectTransform> backgroundDefault;
    Vantor::Ref<Vantor::RectTransform> backgroundCurrent;
    Vantor::Ref<Vantor::RectTransform> backgroundPassed;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectIdle;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectReach;

    GUICalendarItem() = default;
    // A copy keeps the scene data; its day and subscription start over.
    GUICalendarItem(const GUICalendarItem& other);
    ~GUICalendarItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICalendarItem>(*this); }

    const std::shared_ptr<ProfileDaily::GiftDaily>& ProfileGift() const { return profileGift; }
    void Prepare(std::shared_ptr<ProfileDaily::GiftDaily> item);
    void EffectClaim();

    // Claimed: the completion mark; otherwise the first money that holds something ("x3" for
    // hints and sirens, else the amount with its currency's sprite); else the cost's own text.
    static std::string FormatReward(const Quorvik::Engine::CostValue& cost, bool claimed);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Setup(const ProfileDaily::GiftDaily* item);
    void StopEffects();
    void Unsubscribe();

    std::shared_ptr<ProfileDaily::GiftDaily> profileGift;
    Vantor::EventHandle updateHandle;
};
