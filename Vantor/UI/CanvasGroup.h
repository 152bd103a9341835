#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// Fades an interface subtree as one: its alpha (1 at first) multiplies the graphics below it.
class CanvasGroup : public Cloneable<CanvasGroup, Behaviour> {
public:
    float alpha() const { return alpha_; }
    // Kept within 0..1, as the engine does.
    void SetAlpha(float value) { alpha_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

private:
    float alpha_ = 1.0f;
};

}  // namespace Vantor
