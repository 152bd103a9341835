#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {

// Layout rebuild requests; this model records marks, once per rectangle until taken, and runs
// immediate rebuilds at once.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out the layout groups on the rectangle and below it now, deepest first.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The rectangles marked since the last call, in marking order.
    static std::vector<Ref<RectTransform>> TakeMarked();
    static int32_t MarkedCount();
    static void Reset();
};

}  // namespace Vantor
