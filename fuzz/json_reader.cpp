// Any text through the lenient reader; what it reads is written, read and written again, and the
// two texts must match byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonUtils.h"

using namespace Quorvik::Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue value;
    if (!JsonUtils::Json::Parser::Parse(text, value)) return 0;
    std::string first;
    if (!JsonUtils::Json::Serializer::Parse(value, first)) __builtin_trap();
    JsonValue again;
    if (!JsonUtils::Json::Parser::Parse(first, again)) __builtin_trap();
    std::string second;
    if (!JsonUtils::Json::Serializer::Parse(again, second) || second != first) __builtin_trap();
    return 0;
}
