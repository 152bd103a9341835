/*
 * Defines the shared zero amount and the text form, which writes the value before the maximum.
 */
#include "Runtime/Engine/Values/CapacityFloat.h"

#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {

const CapacityFloat CapacityFloat::Zero{};

std::string CapacityFloat::ToString() const { return ValueText::Float(value) + "|" + ValueText::Float(max); }

}  // namespace Quorvik::Engine
