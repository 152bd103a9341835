#pragma once

#include <memory>
#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Tween/Tween.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"

// The interface bubble a board element pins over its place on the board, taken from and given
// back to the level layer's pools: a number, a ring that fills, and a part that grows in,
// breathes while it shows and shrinks away.
class GUITimerBubble : public Vantor::Behaviour {
public:
    Vantor::Ref<Vantor::Image> fillImage;
    Vantor::Ref<Vantor::RichText> text;
    Vantor::Ref<Vantor::Transform> animatedRoot;
    float showDuration = 0.35f;
    float hideDuration = 0.2f;
    float overshoot = 1.7f;
    Vantor::Ease showEase = Vantor::Ease::OutBack;
    Vantor::Ease hideEase = Vantor::Ease::InBack;
    float idlePeakScale = 1.2f;
    float idleHalfCycleDuration = 0.6f;
    Vantor::Ease idleEase = Vantor::Ease::InOutSine;
    std::shared_ptr<Vantor::Tween> scaleTween;
    Vantor::Vector3 baseScale = Vantor::Vector3::one;
    // The object of the holder that took the bubble last.
    Vantor::Ref<Vantor::SceneObject> holder;

    GUITimerBubble() = default;
    // A copy points at its own text, ring and animated part; it runs no tween.
    GUITimerBubble(const GUITimerBubble& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITimerBubble>(*this); }

    // Grows from zero width to the rest size, then breathes.
    Vantor::Routine Show();
    // At rest size and breathing at once.
    void ShowImmediate();
    // Shrinks to zero width.
    Vantor::Routine Hide();
    // The endless pulse between the rest size and the peak.
    virtual void StartIdle();
    void SetText(const std::string& value);
    void SetProgress(float progress);
    // Width and height of the animated part; the depth scale stays.
    void SetScale(float x, float y);
    // Where the number stands (the bubble itself without one).
    Vantor::Vector3 TextWorldPosition();

protected:
    void Awake() override;
    void OnDisable() override;
    void KillTween();
    // The copy's references still point into the template: take the same parts of this tree.
    void Bind();

private:
    Vantor::Ref<Vantor::SceneObject> source;
};
