#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// One star of the rate-us popup: lit, it plays its effect and shows its icon.
class GUIRateStar : public Quorvik::Engine::GUIBehaviour {
public:
    GUIRateStar() = default;
    GUIRateStar(const GUIRateStar& other)
        : GUIBehaviour(other), button(other.button), effect(other.effect), icon(other.icon) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIRateStar>(*this); }

    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effect;
    Vantor::Ref<Vantor::RectTransform> icon;

    Quorvik::Engine::GUIButton* Button() const { return button.get(); }
    Quorvik::Engine::GUIEffectParticleSystem* Effect() const { return effect.get(); }
    Vantor::RectTransform* Icon() const { return icon.get(); }

    // Dark, the effect stops emitting and the particles already out finish.
    void Shine(bool shine);
};
