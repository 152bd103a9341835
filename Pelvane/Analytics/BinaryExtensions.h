#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Pelvane/Core/JSON.h"

namespace Pelvane::Analytics {

// The binary pieces of queued records. A string is its UTF-8 byte count as an unsigned
// varint (seven bits a byte, low group first) and the bytes; a nullable string is a byte 1
// and a string, any other byte for none. Readers consume from the front of `in` and return
// false on bytes that end early or do not fit.
class BinaryExtensions {
public:
    static void WriteVarint(std::string& out, uint64_t value);
    static void WriteString(std::string& out, std::string_view text);

    static bool ReadByte(std::string_view& in, uint8_t& value);
    static bool ReadInt32(std::string_view& in, int32_t& value);
    static bool ReadInt64(std::string_view& in, int64_t& value);
    static bool ReadVarint(std::string_view& in, uint64_t& value);
    static bool ReadString(std::string_view& in, std::string& value);
    static bool ReadNullableString(std::string_view& in, std::optional<std::string>& value);
    // A code byte and its value: 0 null, 1 int32, 2 float, 3 double, 4 decimal, 6 int64,
    // 7 byte, 8 boolean, 5 and any other code a string.
    static bool ReadObject(std::string_view& in, JSON::Json& value);
};

}  // namespace Pelvane::Analytics
