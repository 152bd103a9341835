#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// Shows a fraction by placing a part between a zero and a full position; redraws in the late
// update after each change.
class LinearBar : public GameBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.LinearBar";

    Vantor::Ref<Vantor::Transform> movePart;
    Vantor::Ref<Vantor::Transform> zeroPosition;
    Vantor::Ref<Vantor::Transform> fullPosition;
    bool isDirty = false;
    float percent = 0.0f;

    float Percent() const { return percent; }
    // A value that is not finite draws 0.
    void Percent(float value);

protected:
    void LateUpdate() override;
};

}  // namespace Quorvik::Engine
