/*
 * Plays a coin text that rises and fades once per Play. Awake records the text's resting place and
 * colour, Play puts it back there and starts a new sequence, and the end of the sequence raises
 * OnFinished. Awake has to run before Play, since the rise is measured from the recorded place.
 */
#include "Assets/Scripts/Board/GUICoinCountingEffect.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Tween/Tweens.h"

// The sequence and the subscribers are not copied. source marks the text reference as still the
// template's until Bind swaps it.
GUICoinCountingEffect::GUICoinCountingEffect(const GUICoinCountingEffect& other)
    : Vantor::Behaviour(other),
      text(other.text),
      format(other.format),
      lifetime(other.lifetime),
      riseDistance(other.riseDistance),
      moveEase(other.moveEase),
      fadeEase(other.fadeEase),
      textRectTransform(other.textRectTransform),
      baseAnchoredPosition(other.baseAnchoredPosition),
      baseColor(other.baseColor),
      source(other.sceneObject()) {}

void GUICoinCountingEffect::Bind() {
    Vantor::SceneObject* from = source.get();
    if (from == nullptr) return;
    // Cleared first, so the swap happens once, whether Awake or Play gets here before the other.
    source.reset();
    text = Vantor::Retarget::Of(text, from, sceneObject());
}

void GUICoinCountingEffect::Awake() {
    Bind();
    Vantor::RichText* label = text.get();
    if (label == nullptr) return;
    // Bind swaps only the text; its rect is taken from the label here, which replaces the
    // template's rect that the copy brought along.
    textRectTransform = dynamic_cast<Vantor::RectTransform*>(label->transform());
    if (Vantor::RectTransform* rect = textRectTransform.get()) baseAnchoredPosition = rect->anchoredPosition();
    baseColor = label->color();
}

// Disabling stops the text where it is and drops the subscribers, so whoever uses the effect next
// must subscribe again.
void GUICoinCountingEffect::OnDisable() {
    if (playSequence) playSequence->Kill();
    playSequence.reset();
    OnFinished.Clear();
}

void GUICoinCountingEffect::Play(int32_t amount) {
    Bind();
    if (Vantor::RichText* label = text.get())
        label->SetText(Quorvik::Engine::StringExtension::ExtFormat(format, {amount}));
    if (playSequence) playSequence->Kill();
    playSequence.reset();
    // Must follow the kill and precede the build: the old tweens may no longer write, and the new
    // ones read their start values from the text.
    ResetAnimationState();
    playSequence = BuildPlaySequence();
}

void GUICoinCountingEffect::ResetAnimationState() {
    if (Vantor::RectTransform* rect = textRectTransform.get()) rect->SetAnchoredPosition(baseAnchoredPosition);
    if (Vantor::RichText* label = text.get()) label->SetColor(baseColor);
}

std::shared_ptr<Vantor::Sequence> GUICoinCountingEffect::BuildPlaySequence() {
    Vantor::Ref<GUICoinCountingEffect> self(this);
    auto rise = Vantor::Tweens::Float(
        [self] {
            const GUICoinCountingEffect* effect = self.get();
            const Vantor::RectTransform* rect = effect != nullptr ? effect->textRectTransform.get() : nullptr;
            return rect != nullptr ? rect->anchoredPosition().y : 0.0f;
        },
        [self](float y) {
            GUICoinCountingEffect* effect = self.get();
            Vantor::RectTransform* rect = effect != nullptr ? effect->textRectTransform.get() : nullptr;
            if (rect != nullptr) rect->SetAnchoredPosition(Vantor::Vector2(rect->anchoredPosition().x, y));
        },
        baseAnchoredPosition.y + riseDistance, lifetime);
    rise->SetEase(moveEase);
    auto fade = Vantor::Tweens::Float(
        [self] {
            const GUICoinCountingEffect* effect = self.get();
            const Vantor::RichText* label = effect != nullptr ? effect->text.get() : nullptr;
            return label != nullptr ? label->color().a : 0.0f;
        },
        [self](float alpha) {
            GUICoinCountingEffect* effect = self.get();
            Vantor::RichText* label = effect != nullptr ? effect->text.get() : nullptr;
            if (label == nullptr) return;
            Vantor::Color color = label->color();
            color.a = alpha;
            label->SetColor(color);
        },
        0.0f, lifetime);
    fade->SetEase(fadeEase);
    auto sequence = Vantor::Tweens::NewSequence();
    // Joined, the fade runs beside the rise, so the whole sequence lasts one lifetime and not two.
    sequence->Append(rise).Join(fade);
    sequence->SetLink(sceneObject());
    sequence->OnComplete([self] {
        GUICoinCountingEffect* effect = self.get();
        if (effect == nullptr) return;
        // Released before the event, so a handler that disables the effect finds no sequence to
        // kill while this one is still completing.
        effect->playSequence.reset();
        effect->OnFinished.Raise(effect);
    });
    return sequence;
}
