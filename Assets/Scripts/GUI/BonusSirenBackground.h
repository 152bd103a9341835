#pragma once

#include <functional>
#include <memory>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Tween/Tween.h"
#include "Vantor/UI/Image.h"

namespace GUI {

// The dimming behind the board while the siren booster runs: hidden when created, faded in
// and out on game time. A fade changes only the alpha and ends with this object.
class BonusSirenBackground : public Vantor::Behaviour {
public:
    using Action = std::function<void()>;

    Vantor::Ref<Vantor::Image> background;
    float targetAlpha = 1.0f;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    std::shared_ptr<Vantor::Tween> alphaTween;

    BonusSirenBackground() = default;
    // The scene data; the fade stays with the original.
    BonusSirenBackground(const BonusSirenBackground& other)
        : Vantor::Behaviour(other),
          background(other.background),
          targetAlpha(other.targetAlpha),
          showDuration(other.showDuration),
          hideDuration(other.hideDuration) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<BonusSirenBackground>(*this); }

    void Show(bool animated, Action onComplete = nullptr);
    void Hide(bool animated, Action onComplete = nullptr);
    void ShowInstant();
    void HideInstant();
    void AnimateAlpha(float alpha, float duration, Action onComplete = nullptr);
    void SetAlpha(float alpha);

protected:
    void Awake() override;

private:
    void KillFade();
};

}  // namespace GUI
