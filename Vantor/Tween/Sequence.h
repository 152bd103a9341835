#pragma once

#include <memory>
#include <vector>

#include "Vantor/Tween/Tween.h"

namespace Vantor {

// Tweens on one timeline: appended ones run one after another, a joined one starts with the
// one added last, an inserted one at its own position; intervals add waiting time. A placed
// tween occupies its delay and its duration, and is driven by the sequence alone. Placing is
// refused once the sequence has begun, and for a tween already begun, placed, ended, or this
// sequence itself.
class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atPosition, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);

    // The end of the last placed part.
    float Duration() const override { return length; }

protected:
    void Render(float position) override;
    void OnKilled() override;
    void Release() override;

private:
    struct Part {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
    };
    bool Place(float start, const std::shared_ptr<Tween>& tween);

    std::vector<Part> parts;
    float length = 0.0f;
    float lastStart = 0.0f;
};

}  // namespace Vantor
