/*
 * Encodes and decodes the small pieces that records are built from, with no state of its own. The
 * readers build on each other: ReadObject takes a code byte and picks the reader for the value,
 * and strings rest on ReadVarint for their size. Each success moves `in` past what was read. A
 * false return may leave it partly consumed, so the caller cannot simply go on from there.
 */
#include "Pelvane/Analytics/BinaryExtensions.h"

#include <cmath>
#include <cstring>

namespace Pelvane::Analytics {
namespace {

// Goes from the last byte to the first, so the result does not depend on the machine's byte order:
// 2C 01 00 00 gives 0x12C, 300. Too few bytes consume nothing.
template <class T>
bool ReadLittle(std::string_view& in, T& value) {
    if (in.size() < sizeof(T)) return false;
    uint64_t bits = 0;
    for (size_t i = sizeof(T); i-- > 0;) bits = (bits << 8) | static_cast<unsigned char>(in[i]);
    if constexpr (sizeof(T) == 8) value = static_cast<T>(bits);
    else value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    in.remove_prefix(sizeof(T));
    return true;
}

}  // namespace

void BinaryExtensions::WriteVarint(std::string& out, uint64_t value) {
    // Runs at least once, so 0 is written as one byte 00. For 300 the low seven bits are 44,
    // written as AC because more follows, then 02.
    do {
        const auto low = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
        out.push_back(static_cast<char>(low | (value ? 0x80 : 0)));
    } while (value);
}

void BinaryExtensions::WriteString(std::string& out, std::string_view text) {
    WriteVarint(out, text.size());
    out.append(text);
}

bool BinaryExtensions::ReadByte(std::string_view& in, uint8_t& value) {
    if (in.empty()) return false;
    value = static_cast<uint8_t>(in.front());
    in.remove_prefix(1);
    return true;
}

bool BinaryExtensions::ReadInt32(std::string_view& in, int32_t& value) { return ReadLittle(in, value); }

bool BinaryExtensions::ReadInt64(std::string_view& in, int64_t& value) { return ReadLittle(in, value); }

bool BinaryExtensions::ReadVarint(std::string_view& in, uint64_t& value) {
    value = 0;
    // At most ten bytes, shifts 0 to 63; of the tenth only the lowest bit still fits. AC 02 gives
    // 44 + (2 << 7) = 300. If the tenth byte still announces another, the number is refused.
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t byte = 0;
        if (!ReadByte(in, byte)) return false;
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return true;
    }
    return false;
}

bool BinaryExtensions::ReadString(std::string_view& in, std::string& value) {
    uint64_t size = 0;
    // Compared as 64 bits before the casts below, so a huge size can neither be cut short nor
    // reach past the input.
    if (!ReadVarint(in, size) || size > in.size()) return false;
    value.assign(in.substr(0, static_cast<size_t>(size)));
    in.remove_prefix(static_cast<size_t>(size));
    return true;
}

bool BinaryExtensions::ReadNullableString(std::string_view& in, std::optional<std::string>& value) {
    uint8_t present = 0;
    if (!ReadByte(in, present)) return false;
    // Cleared before the string is read: if that fails, the caller is left with none and not an
    // old value.
    value.reset();
    if (present != 1) return true;
    std::string text;
    if (!ReadString(in, text)) return false;
    value = std::move(text);
    return true;
}

bool BinaryExtensions::ReadObject(std::string_view& in, JSON::Json& value) {
    uint8_t code = 0;
    if (!ReadByte(in, code)) return false;
    switch (code) {
        case 0: value = nullptr; return true;
        case 1: {
            int32_t number = 0;
            if (!ReadInt32(in, number)) return false;
            value = number;
            return true;
        }
        case 2: {
            int32_t bits = 0;
            if (!ReadInt32(in, bits)) return false;
            float number = 0;
            // Copies the bit pattern; a cast would convert the integer's value instead.
            std::memcpy(&number, &bits, sizeof number);
            // JSON has no NaN or infinity, so they become null and the read still succeeds.
            value = std::isfinite(number) ? JSON::Json(static_cast<double>(number)) : JSON::Json(nullptr);
            return true;
        }
        case 3: {
            int64_t bits = 0;
            if (!ReadInt64(in, bits)) return false;
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            value = std::isfinite(number) ? JSON::Json(number) : JSON::Json(nullptr);
            return true;
        }
        case 4: {
            // A 96-bit whole number in three words, then flags with the power of ten in bits 16 to
            // 23 and the sign in the top bit. Low 12345 with flags 0x00020000 has scale 2 and
            // gives 123.45.
            int32_t low = 0, middle = 0, high = 0, flags = 0;
            if (!ReadInt32(in, low) || !ReadInt32(in, middle) || !ReadInt32(in, high) || !ReadInt32(in, flags))
                return false;
            const int scale = (flags >> 16) & 0xFF;
            if (scale > 28) return false;
            // The unsigned casts keep a word with its top bit set from counting as negative. A
            // double holds about 15 to 17 digits, so longer decimals are rounded.
            double number = static_cast<double>(static_cast<uint32_t>(high)) * 18446744073709551616.0 +
                            static_cast<double>(static_cast<uint32_t>(middle)) * 4294967296.0 +
                            static_cast<double>(static_cast<uint32_t>(low));
            number /= std::pow(10.0, scale);
            value = (flags & int32_t(0x80000000)) ? -number : number;
            return true;
        }
        case 6: {
            int64_t number = 0;
            if (!ReadInt64(in, number)) return false;
            // Stays an integer, so values beyond 2^53 keep all their digits.
            value = number;
            return true;
        }
        case 7: {
            uint8_t number = 0;
            if (!ReadByte(in, number)) return false;
            value = number;
            return true;
        }
        case 8: {
            uint8_t flag = 0;
            if (!ReadByte(in, flag)) return false;
            value = flag != 0;
            return true;
        }
        // Unknown codes are not refused but read as a string, so they fail only if the bytes do
        // not form one.
        default: {
            std::string text;
            if (!ReadString(in, text)) return false;
            value = std::move(text);
            return true;
        }
    }
}

}  // namespace Pelvane::Analytics
