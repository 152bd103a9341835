/*
 * Reads double fields by handing the raw value to the shared numeric conversion.
 */
#include "Runtime/Engine/Json/JsonDouble.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

bool JsonDouble::Read(const JsonValue& raw, double& value, std::string& error) { return JsonConvert::ToDouble(raw, value, error); }

}  // namespace Quorvik::Engine
