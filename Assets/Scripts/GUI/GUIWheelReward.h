#pragma once

#include <memory>

#include "Assets/Scripts/Features/WheelSettings.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// One segment of the fortune wheel: its money (icon and amount) or, while the player lacks its
// vehicle, a special picture. The money is what a spin landing here wins either way.
class GUIWheelReward : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIWheelReward";

    // The segment shown, from 1; 0 or less shows none.
    int32_t segment = 0;
    Vantor::Ref<Vantor::RectTransform> contentReward;
    Vantor::Ref<Vantor::RectTransform> contentSpecial;
    Vantor::Ref<Quorvik::Engine::GUIImage> iconReward;
    Vantor::Ref<Quorvik::Engine::GUIText> textReward;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectReward;
    Vantor::Ref<Quorvik::Engine::GUIImage> iconSpecial;

    GUIWheelReward() = default;
    GUIWheelReward(const GUIWheelReward& other) = default;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIWheelReward>(*this); }

    const Quorvik::Engine::MoneyValue& Reward() const { return reward; }
    Quorvik::Engine::GUIEffectParticleSystem* Effect() const { return effectReward.get(); }
    int32_t Segment() const { return segment; }
    // Whether the special picture is shown instead of the money.
    bool ShowsSpecial() const { return showsSpecial; }

    // Draws the money, or the special when given and its vehicle is not open.
    void Prepare(const Quorvik::Engine::MoneyValue& value, const WheelSettings::SetupSpecial* special);

protected:
    void OnLifecycleStart() override;

private:
    Quorvik::Engine::MoneyValue reward = Quorvik::Engine::MoneyValue::None();
    bool showsSpecial = false;
};
