#pragma once

#include <memory>
#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Tween/Sequence.h"
#include "Vantor/Tween/Tween.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

// The rising coin text a cash van releases as its balance drops, taken from and given back to
// the level layer's pool: the amount rises and fades, then the effect reports it is done.
class GUICoinCountingEffect : public Vantor::Behaviour {
public:
    Vantor::Ref<Vantor::RichText> text;
    std::string format = "<sprite name=\"Coins\">-{0}";
    float lifetime = 0.7f;
    float riseDistance = 80.0f;
    Vantor::Ease moveEase = Vantor::Ease::OutCubic;
    Vantor::Ease fadeEase = Vantor::Ease::InQuad;
    Vantor::Ref<Vantor::RectTransform> textRectTransform;
    Vantor::Vector2 baseAnchoredPosition;
    Vantor::Color baseColor;
    std::shared_ptr<Vantor::Sequence> playSequence;
    Vantor::Event<GUICoinCountingEffect*> OnFinished;

    GUICoinCountingEffect() = default;
    // A copy points at its own text; it runs nothing and has no subscribers.
    GUICoinCountingEffect(const GUICoinCountingEffect& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICoinCountingEffect>(*this); }

    void Play(int32_t amount);
    // The text back at its resting place and colour.
    void ResetAnimationState();
    // The rise and the fade together, tied to this object.
    std::shared_ptr<Vantor::Sequence> BuildPlaySequence();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Bind();

    Vantor::Ref<Vantor::SceneObject> source;
};
