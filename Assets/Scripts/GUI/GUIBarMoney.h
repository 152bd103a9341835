#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Ref.h"

// A fill bar that follows a money widget while it counts, with a filling and a counting effect.
class GUIBarMoney : public Quorvik::Engine::GUIBar {
public:
    static constexpr const char* FullTypeName = "GUIBarMoney";

    // When not set in the layout, the money widget on the same object.
    Vantor::Ref<GUIMoney> money;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectFilling;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectCounting;

    GUIBarMoney() = default;
    GUIBarMoney(const GUIBarMoney& other)
        : GUIBar(other), money(other.money), effectFilling(other.effectFilling), effectCounting(other.effectCounting) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBarMoney>(*this); }

    using GUIBar::UpdateValue;
    // Moves the bar to value out of max, counting the money widget along.
    void UpdateValue(const Quorvik::Engine::MoneyValue& value, int32_t max, bool immediately);
    GUIMoney* Money();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void StopEffects();

    bool linked = false;
};
