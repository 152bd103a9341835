#include "Runtime/Engine/Sheet/TableText.h"

namespace Quorvik::Engine {
namespace {

bool IsSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point at `at` and its length; a malformed byte counts as one non-space character.
char32_t Decode(std::string_view s, size_t at, size_t& length) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char lead = b(0);
    length = 1;
    if (lead < 0x80) return lead;
    size_t count = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (count == 1 || at + count > s.size()) return 0xFFFD;
    char32_t c = lead & (0x7F >> count);
    for (size_t i = 1; i < count; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (b(i) & 0x3F);
    }
    length = count;
    return c;
}

// The start of the code point that ends at `end` (exclusive).
size_t Previous(std::string_view s, size_t end) {
    size_t at = end - 1;
    while (at > 0 && end - at < 4 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

std::string_view TableText::Trim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t length = 0;
        if (!IsSpace(Decode(text, begin, length))) break;
        begin += length;
    }
    size_t end = text.size();
    while (end > begin) {
        const size_t at = Previous(text, end);
        size_t length = 0;
        if (!IsSpace(Decode(text, at, length)) || at + length != end) break;
        end = at;
    }
    return text.substr(begin, end - begin);
}

size_t TableText::ControlLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7F) return 1;
    if (lead == 0xC2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

}  // namespace Quorvik::Engine
