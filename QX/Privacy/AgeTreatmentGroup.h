#pragma once

#include <cstdint>

namespace QX::Privacy {

// A: under 13, B: 13 to 15, C: 16 or 17, D: 18 and over. Groups compare by their numbers.
enum class AgeTreatmentGroup : int32_t { Unknown = 0, A = 1, B = 2, C = 3, D = 4 };

}  // namespace QX::Privacy
