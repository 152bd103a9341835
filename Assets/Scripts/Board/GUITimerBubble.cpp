/*
 * Shows, pulses and hides a bubble by scaling one part of it. A single slot, scaleTween, holds the
 * running tween, and Show, Hide and StartIdle first kill what is there, so that two tweens do not
 * pull at the same scale. Show leads into the pulse once it has run to its end; Hide leaves the
 * part at zero width until the next show.
 */
#include "Assets/Scripts/Board/GUITimerBubble.h"

#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Tween/Tweens.h"

// The tween and the holder are not copied. source marks the references as still the template's
// until Bind swaps them.
GUITimerBubble::GUITimerBubble(const GUITimerBubble& other)
    : Vantor::Behaviour(other),
      fillImage(other.fillImage),
      text(other.text),
      animatedRoot(other.animatedRoot),
      showDuration(other.showDuration),
      hideDuration(other.hideDuration),
      overshoot(other.overshoot),
      showEase(other.showEase),
      hideEase(other.hideEase),
      idlePeakScale(other.idlePeakScale),
      idleHalfCycleDuration(other.idleHalfCycleDuration),
      idleEase(other.idleEase),
      baseScale(other.baseScale),
      source(other.sceneObject()) {}

void GUITimerBubble::Bind() {
    Vantor::SceneObject* from = source.get();
    if (from == nullptr) return;
    // Cleared so the swap happens once, whichever of Awake, Show, ShowImmediate or Hide comes
    // first.
    source.reset();
    fillImage = Vantor::Retarget::Of(fillImage, from, sceneObject());
    text = Vantor::Retarget::Of(text, from, sceneObject());
    animatedRoot = Vantor::Retarget::Of(animatedRoot, from, sceneObject());
}

void GUITimerBubble::Awake() {
    Bind();
    // The rest size is read from the part as it stands, so no tween may have changed it before
    // this.
    if (Vantor::Transform* part = animatedRoot.get()) baseScale = part->localScale();
}

void GUITimerBubble::OnDisable() { KillTween(); }

void GUITimerBubble::KillTween() {
    if (scaleTween) scaleTween->Kill();
    scaleTween.reset();
}

void GUITimerBubble::SetScale(float x, float y) {
    Vantor::Transform* part = animatedRoot.get();
    if (part == nullptr) return;
    const Vantor::Vector3 scale = part->localScale();
    part->SetLocalScale(Vantor::Vector3(x, y, scale.z));
}

// One tween of the x scale, tied to the bubble's object; the routine waits for its end.
Vantor::Routine GUITimerBubble::Show() {
    Bind();
    if (!animatedRoot) co_return;
    KillTween();
    SetScale(0.0f, baseScale.y);
    Vantor::Ref<GUITimerBubble> self(this);
    // The lambdas go through a Ref, so a step taken after the bubble is gone does nothing.
    auto tween = Vantor::Tweens::Float(
        [self] {
            const GUITimerBubble* bubble = self.get();
            return bubble != nullptr && bubble->animatedRoot ? bubble->animatedRoot->localScale().x : 0.0f;
        },
        [self](float x) {
            if (GUITimerBubble* bubble = self.get()) bubble->SetScale(x, bubble->baseScale.y);
        },
        baseScale.x, showDuration);
    tween->SetEase(showEase, overshoot).SetLink(sceneObject());
    scaleTween = tween;
    while (tween->IsActive()) co_await Vantor::NextFrame{};
    // A tween killed by Hide or OnDisable also ends the wait. Starting the pulse then would kill
    // the hide that replaced it.
    if (tween->IsComplete()) StartIdle();
}

void GUITimerBubble::ShowImmediate() {
    Bind();
    if (!animatedRoot) return;
    KillTween();
    // Both axes are set, since an earlier Hide leaves zero width and perhaps a height caught
    // mid-pulse.
    SetScale(baseScale.x, baseScale.y);
    StartIdle();
}

Vantor::Routine GUITimerBubble::Hide() {
    Bind();
    if (!animatedRoot) co_return;
    KillTween();
    Vantor::Ref<GUITimerBubble> self(this);
    auto tween = Vantor::Tweens::Float(
        [self] {
            const GUITimerBubble* bubble = self.get();
            return bubble != nullptr && bubble->animatedRoot ? bubble->animatedRoot->localScale().x : 0.0f;
        },
        [self](float x) {
            GUITimerBubble* bubble = self.get();
            Vantor::Transform* part = bubble != nullptr ? bubble->animatedRoot.get() : nullptr;
            // The height stays where the pulse left it, so the part does not jump as it starts to
            // shrink.
            if (part != nullptr) bubble->SetScale(x, part->localScale().y);
        },
        0.0f, hideDuration);
    tween->SetEase(hideEase, overshoot).SetLink(sceneObject());
    scaleTween = tween;
    while (tween->IsActive()) co_await Vantor::NextFrame{};
}

// Both axes move together from rest to the peak and back, endlessly.
void GUITimerBubble::StartIdle() {
    KillTween();
    if (!animatedRoot) return;
    Vantor::Ref<GUITimerBubble> self(this);
    auto tween = Vantor::Tweens::Float(
        [] { return 0.0f; },
        [self](float t) {
            GUITimerBubble* bubble = self.get();
            if (bubble == nullptr) return;
            // t runs from 0 to 1 and back. With a peak of 1.2, t = 0.5 gives a factor of 1.1, so a
            // rest width of 2 becomes 2.2.
            const float factor = 1.0f + (bubble->idlePeakScale - 1.0f) * t;
            bubble->SetScale(bubble->baseScale.x * factor, bubble->baseScale.y * factor);
        },
        1.0f, idleHalfCycleDuration);
    tween->SetEase(idleEase).SetLoops(-1, Vantor::LoopType::Yoyo).SetLink(sceneObject());
    scaleTween = tween;
}

void GUITimerBubble::SetText(const std::string& value) {
    if (Vantor::RichText* label = text.get()) label->SetText(value);
}

void GUITimerBubble::SetProgress(float progress) {
    if (Vantor::Image* ring = fillImage.get()) ring->SetFillAmount(progress);
}

Vantor::Vector3 GUITimerBubble::TextWorldPosition() {
    if (Vantor::RichText* label = text.get()) return label->transform()->position();
    return transform()->position();
}
