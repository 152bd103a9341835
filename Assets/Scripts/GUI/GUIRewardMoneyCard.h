/*
 * Declares a card that is configured by its currency type and filled through Setup, with its
 * effect started from outside and stopped by its own lifecycle.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Ref.h"

// One currency's card of the reward popup: its name, its picture and the amount counting up.
class GUIRewardMoneyCard : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIRewardMoneyCard";

    // Read on enable for the counter's currency and in Setup for header and picture. Changing it
    // on an enabled card therefore hands the counter its new currency only at the next enable.
    MoneyType type = MoneyType::None;
    Vantor::Ref<Quorvik::Engine::GUIText> textHeader;
    Vantor::Ref<GUIMoney> textValue;
    Vantor::Ref<Quorvik::Engine::GUIImage> imageReward;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectAchieved;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIRewardMoneyCard>(*this); }

    MoneyType Type() const { return type; }
    void Setup(const Quorvik::Engine::MoneyValue& money);
    // Starts the effect alone; the amount stays as Setup left it.
    void EffectClaim();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void StopEffect();
};
