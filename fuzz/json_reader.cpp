// Any text through the lenient reader. What it reads must write; the written text must read
// without error; and once written (invalid UTF-8 replaced, duplicate keys merged) a further read
// and write must give the same bytes.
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
    if (!JsonUtils::Json::Serializer::Parse(again, second)) __builtin_trap();
    JsonValue last;
    std::string third;
    if (!JsonUtils::Json::Parser::Parse(second, last) || !JsonUtils::Json::Serializer::Parse(last, third)) __builtin_trap();
    if (third != second) __builtin_trap();
    return 0;
}
