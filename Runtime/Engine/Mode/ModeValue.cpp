#include "Runtime/Engine/Mode/ModeValue.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Mode/ModeMap.h"

namespace Quorvik::Engine {

std::string ModeValue::Category() const {
    const std::string& category = std::get<0>(value);
    return StringExtension::ExtIsBlank(category) ? std::string() : category;
}

const ModeValue& ModeValue::Next() const {
    if (map == nullptr) return *this;
    const std::string& category = std::get<0>(value);
    return map->Next([&category](const ModeValue& candidate) { return candidate.Category() == category; });
}

}  // namespace Quorvik::Engine
