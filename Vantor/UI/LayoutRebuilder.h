#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {

// Layout rebuild requests; this model only records them, once per rectangle until taken.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The rectangles marked since the last call, in marking order.
    static std::vector<Ref<RectTransform>> TakeMarked();
    static int32_t MarkedCount();
    static void Reset();
};

}  // namespace Vantor
