/*
 * Shows a fraction as a turn shared by two halves: the right part covers the first half of the
 * range, the left part the second. The setter stores the value and marks it dirty, and the late
 * update does the turning.
 */
#include "Runtime/Engine/Components/RadialBar.h"

#include <cmath>

#include "Vantor/Math/Mathf.h"
#include "Vantor/Math/Quaternion.h"

namespace Quorvik::Engine {

void RadialBar::Percent(float value) {
    percent = std::isfinite(value) ? value : 0.0f;
    isDirty = true;
}

void RadialBar::LateUpdate() {
    if (!isDirty) return;
    percent = Vantor::Mathf::Clamp01(percent);
    // At 0.75, p2 is 1.5, so right is -180 and left is 0.5 * -180 = -90; at 0.25, right is -90 and
    // left stays 0.
    const float p2 = percent * 2.0f;
    const float right = Vantor::Mathf::Clamp01(p2) * -180.0f;
    const float left = Vantor::Mathf::Clamp01(p2 - 1.0f) * -180.0f;
    // The same angle goes to each enabled axis and 0 to the others, replacing any local rotation
    // the part had.
    auto turn = [this](float angle) {
        return Vantor::Quaternion::Euler(Vantor::Vector3(rotationX ? angle : 0.0f, rotationY ? angle : 0.0f,
                                                         rotationZ ? angle : 0.0f));
    };
    if (Vantor::Transform* part = rightPart.get()) part->SetLocalRotation(turn(right));
    if (Vantor::Transform* part = leftPart.get()) part->SetLocalRotation(turn(left));
    isDirty = false;
}

}  // namespace Quorvik::Engine
