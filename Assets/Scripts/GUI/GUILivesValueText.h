#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"

// One heart of the lives display: full or empty, its loss effect (at once or after its step's
// delay), and the looping warning of the last heart left.
class GUILivesValueText : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> textHeart;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectDecrease;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectWarning;
    float effectBetweenDecreaseDelay = 0.125f;
    int32_t audioUid = 0;
    std::shared_ptr<Quorvik::Engine::FireTimer> timer;

    GUILivesValueText() = default;
    // The scene data; the sound and the pending effect stay with the original.
    GUILivesValueText(const GUILivesValueText& other)
        : GUIBehaviour(other),
          textHeart(other.textHeart),
          effectDecrease(other.effectDecrease),
          effectWarning(other.effectWarning),
          effectBetweenDecreaseDelay(other.effectBetweenDecreaseDelay) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILivesValueText>(*this); }

    void SetFull(bool full);
    void EffectWarning(bool enable);
    void EffectDecrease(int32_t step);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void PlayWarningSound();

    // The frame of the last warning play: a play starts after the frame's updates, so until
    // then it does not read as playing.
    int32_t audioFrame = 0;
};
