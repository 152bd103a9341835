#pragma once

#include <string_view>

#include "Runtime/Engine/Helpers/PlistValue.h"
#include "Runtime/Engine/Values/CodecResult.h"

namespace pugi {
class xml_node;
}

namespace Quorvik::Engine {

// Reads property-list XML (no DTD processing, no external entities) into a map of values.
// Malformed XML, an unsupported element ("date", "data", ...), a bad number or a repeated key
// is a failed result.
class PlistUtils {
public:
    static CodecResult<PlistValue::Dictionary> FromStringPlist(std::string_view text);
    static CodecResult<PlistValue::Dictionary> ParseDictionary(const pugi::xml_node& element);
    static CodecResult<PlistValue::Array> ParseArray(const pugi::xml_node& element);
    static CodecResult<PlistValue> ParseValue(const pugi::xml_node& element);
};

}  // namespace Quorvik::Engine
