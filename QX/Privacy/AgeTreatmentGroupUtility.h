#pragma once

#include <optional>

#include "QX/Privacy/AgeTreatmentGroup.h"

namespace QX::Privacy {

class AgeTreatmentGroupUtility {
public:
    // None: Unknown; below 13: A; below 16: B; below 18: C; else D.
    static AgeTreatmentGroup SelectTreatmentGroup(std::optional<int> minAge);
};

}  // namespace QX::Privacy
