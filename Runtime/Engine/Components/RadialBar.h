#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// Shows a fraction by turning two halves: the right one over the first half of the range,
// the left one over the second; redraws in the late update after each change.
class RadialBar : public GameBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.RadialBar";

    Vantor::Ref<Vantor::Transform> rightPart;
    Vantor::Ref<Vantor::Transform> leftPart;
    bool rotationX = false;
    bool rotationY = false;
    bool rotationZ = true;
    bool isDirty = false;
    float percent = 0.0f;

    float Percent() const { return percent; }
    // A value that is not finite draws 0.
    void Percent(float value);

protected:
    void LateUpdate() override;
};

}  // namespace Quorvik::Engine
