/*
 * Stores a fraction and moves a part along the line between two positions in the late update. The
 * setter only marks the bar dirty, so several changes before that cost one move.
 */
#include "Runtime/Engine/Components/LinearBar.h"

#include <cmath>

#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

void LinearBar::Percent(float value) {
    percent = std::isfinite(value) ? value : 0.0f;
    isDirty = true;
}

void LinearBar::LateUpdate() {
    if (!isDirty) return;
    // Clamped here and not in the setter, so until this runs Percent() can return a value outside
    // 0 to 1.
    percent = Vantor::Mathf::Clamp01(percent);
    // With zero at x = 2, full at x = 10 and percent 0.25, the part lands at x = 4.
    Vantor::Transform* part = movePart.get();
    Vantor::Transform* zero = zeroPosition.get();
    Vantor::Transform* full = fullPosition.get();
    if (part != nullptr && zero != nullptr && full != nullptr)
        part->SetPosition(zero->position() + (full->position() - zero->position()) * percent);
    isDirty = false;
}

}  // namespace Quorvik::Engine
