#pragma once

#include "Runtime/Engine/Components/CurveAnimation.h"
#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// A curve animation that drives another component's object.
class TargetAnimation : public CurveAnimation {
public:
    TargetAnimation() = default;
    // A copy drives the same place of its own tree when the original's target was in the
    // original's tree, else the same target.
    TargetAnimation(const TargetAnimation& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TargetAnimation>(*this); }

    Vantor::Ref<Vantor::Component> target;

    // The target while it is set and alive; otherwise this component becomes the target.
    Vantor::Component* Target();
    Vantor::Component* NewTarget() override { return Target(); }

private:
    // Where a copied target sits below this object, and its component's ordinal there.
    std::vector<int32_t> copiedPath;
    int32_t copiedOrdinal = -1;
};

}  // namespace Quorvik::Engine
