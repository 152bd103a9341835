/*
 * Sets or fades the alpha of one image between zero and targetAlpha. The instant and the animated
 * path both kill the running tween first, so an older fade cannot write over a newer value. Both
 * end in SetAlpha, which does nothing without an image.
 */
#include "Assets/Scripts/GUI/BonusSirenBackground.h"

#include "Vantor/Tween/Tweens.h"

namespace GUI {

void BonusSirenBackground::Awake() { HideInstant(); }

void BonusSirenBackground::KillFade() {
    if (alphaTween) alphaTween->Kill();
    alphaTween.reset();
}

void BonusSirenBackground::Show(bool animated, Action onComplete) {
    if (animated) {
        AnimateAlpha(targetAlpha, showDuration, std::move(onComplete));
        return;
    }
    ShowInstant();
    if (onComplete) onComplete();
}

void BonusSirenBackground::Hide(bool animated, Action onComplete) {
    if (animated) {
        AnimateAlpha(0.0f, hideDuration, std::move(onComplete));
        return;
    }
    HideInstant();
    if (onComplete) onComplete();
}

void BonusSirenBackground::ShowInstant() {
    KillFade();
    SetAlpha(targetAlpha);
}

void BonusSirenBackground::HideInstant() {
    KillFade();
    SetAlpha(0.0f);
}

void BonusSirenBackground::AnimateAlpha(float alpha, float duration, Action onComplete) {
    KillFade();
    // The tween's closures hold a Ref instead of this and test it on every call, so without an
    // owner the getter reads 0 and the setter writes nothing.
    Vantor::Ref<BonusSirenBackground> self(this);
    auto tween = Vantor::Tweens::Float(
        [self] {
            const BonusSirenBackground* owner = self.get();
            return owner != nullptr && owner->background ? owner->background->color().a : 0.0f;
        },
        [self](float value) {
            if (BonusSirenBackground* owner = self.get()) owner->SetAlpha(value);
        },
        alpha, duration);
    tween->SetLink(sceneObject());
    if (onComplete) tween->OnComplete(std::move(onComplete));
    alphaTween = tween;
}

void BonusSirenBackground::SetAlpha(float alpha) {
    if (Vantor::Image* image = background.get()) {
        // Alpha is changed on a copy of the current colour, so the image's red, green and blue
        // survive the fade.
        Vantor::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

}  // namespace GUI
