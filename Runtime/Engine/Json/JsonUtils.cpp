#include "Runtime/Engine/Json/JsonUtils.h"

#include "Runtime/Engine/Json/JsonTextWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvik::Engine {

using Token = JsonUtils::Json::Parser::Token;

namespace {

// Bytes that end a number's word on their own (the rest of the breaks are wide white space).
struct StopTable {
    bool stop[256] = {};
    constexpr StopTable() {
        for (const char c : {'{', '}', '[', ']', ',', ':', '"', ' ', '\t', '\n', '\v', '\f', '\r'})
            stop[static_cast<uint8_t>(c)] = true;
    }
};
constexpr StopTable Stops{};

// The token of a byte that needs no look past it, with the bytes it takes.
struct QuickTable {
    Token token[256] = {};
    uint8_t taken[256] = {};
    constexpr QuickTable() {
        token[static_cast<uint8_t>('{')] = Token::CurlyOpen;
        token[static_cast<uint8_t>('[')] = Token::SquaredOpen;
        token[static_cast<uint8_t>('}')] = Token::CurlyClose;
        token[static_cast<uint8_t>(']')] = Token::SquaredClose;
        token[static_cast<uint8_t>(',')] = Token::Comma;
        token[static_cast<uint8_t>('"')] = Token::String;
        token[static_cast<uint8_t>(':')] = Token::Colon;
        token[static_cast<uint8_t>('-')] = Token::Number;
        for (char c = '0'; c <= '9'; ++c) token[static_cast<uint8_t>(c)] = Token::Number;
        for (const char c : {'}', ']', ','}) taken[static_cast<uint8_t>(c)] = 1;
    }
};
constexpr QuickTable Quick{};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reader: one pass, one character of look-ahead, no back-tracking.

class JsonUtils::Json::Parser::Reader {
public:
    explicit Reader(std::string_view text) : text(text), size(text.size()) { lists.busy = true; }
    ~Reader() { Release(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool failed = false;

    JsonValue Root() {
        const Token token = NextToken();
        if (failed) return {};
        JsonValue value;
        ParseByToken(token, value);
        if (failed) return {};
        return value;
    }

private:
    std::string_view text;
    size_t size;
    size_t pos = 0;
    int32_t depth = 0;

    bool Exhausted() const { return pos >= size; }

    uint8_t At(size_t at) const { return static_cast<uint8_t>(text[at]); }

    // The byte length of a white-space character at `at`, 0 for any other character.
    size_t WhiteAt(size_t at) const {
        const uint8_t c = At(at);
        if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
        if (c < 0x80) return 0;
        return WideWhiteAt(at, c);
    }

    size_t WideWhiteAt(size_t at, uint8_t c) const {
        if (c == 0xC2) return at + 1 < size && (At(at + 1) == 0x85 || At(at + 1) == 0xA0) ? 2 : 0;
        if (at + 2 >= size) return 0;
        const uint8_t b1 = At(at + 1), b2 = At(at + 2);
        if (c == 0xE1) return b1 == 0x9A && b2 == 0x80 ? 3 : 0;
        if (c == 0xE2) {
            if (b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return 3;
            return b1 == 0x81 && b2 == 0x9F ? 3 : 0;
        }
        if (c == 0xE3) return b1 == 0x80 && b2 == 0x80 ? 3 : 0;
        return 0;
    }

    // The byte length of the whole UTF-8 character at `at` (1 for a stray byte), never past the end.
    size_t CharAt(size_t at) const {
        const uint8_t c = At(at);
        const size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 1;
        size_t n = 1;
        while (n < length && at + n < size && (At(at + n) & 0xC0) == 0x80) ++n;
        return n;
    }

    bool BreakAt(size_t at) const {
        switch (text[at]) {
            case '{':
            case '}':
            case '[':
            case ']':
            case ',':
            case ':':
            case '"': return true;
            default: return WhiteAt(at) != 0;
        }
    }

    std::string_view ReadWord() {
        const size_t start = pos;
        while (pos < size && !BreakAt(pos)) ++pos;
        return text.substr(start, pos - start);
    }

    Token NextToken() {
        if (pos < size) {
            const uint8_t lead = At(pos);
            const Token token = Quick.token[lead];
            if (token != Token::None) {
                pos += Quick.taken[lead];
                return token;
            }
        }
        return FullToken();
    }

    // White space, words and the end of the text.
    [[gnu::noinline]] Token FullToken() {
        if (Exhausted()) {
            failed = true;
            return Token::None;
        }
        while (pos < size) {
            const size_t white = WhiteAt(pos);
            if (white == 0) break;
            pos += white;
        }
        if (Exhausted()) return Token::None;
        switch (text[pos]) {
            case '{': return Token::CurlyOpen;
            case '[': return Token::SquaredOpen;
            case '}': ++pos; return Token::CurlyClose;
            case ']': ++pos; return Token::SquaredClose;
            case ',': ++pos; return Token::Comma;
            case '"': return Token::String;
            case ':': return Token::Colon;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9': return Token::Number;
            default: break;
        }
        const std::string_view word = ReadWord();
        if (word == "false") return Token::False;
        if (word == "true") return Token::True;
        if (word == "null") return Token::Null;
        return Token::None;
    }

    // Reads the value the token starts into `into`, a null value: texts are read in place.
    void ParseByToken(Token token, JsonValue& into) {
        // A null value holds nothing to release: containers and texts are built over it in
        // place rather than assigned.
        switch (token) {
            case Token::CurlyOpen: new (&into) JsonValue(ParseObject()); return;
            case Token::SquaredOpen: new (&into) JsonValue(ParseArray()); return;
            case Token::String: {
                Span span;
                if (ScanString(span)) {
                    new (&into) JsonValue(std::string(Content(span)));
                    return;
                }
                new (&into) JsonValue(std::string());
                ReadEscaped(*into.AsString(), span);
                return;
            }
            case Token::Number: into = ParseNumber(); return;
            case Token::True: into = JsonValue(true); return;
            case Token::False: into = JsonValue(false); return;
            default: return;
        }
    }

    bool Enter() {
        if (++depth > MaxDepth) {
            failed = true;
            return false;
        }
        return true;
    }

    // Members and elements gather in one scratch list per depth, so that each container is
    // built once at its final size. A deeper level may grow the outer list, which moves the
    // inner lists but not their elements: a reference to an element stays good meanwhile.
    // They are kept per thread between reads with their room, so that a document read again
    // and again does not grow them anew; a read within a read (none today) takes its own.
    struct Lists {
        std::vector<std::vector<JsonObject::Entry>> members;
        std::vector<std::vector<JsonValue>> elements;
        bool busy = false;
    };
    static Lists& Kept() {
        thread_local Lists kept;
        return kept;
    }
    Lists own;
    Lists& lists = Kept().busy ? own : Kept();
    std::vector<std::vector<JsonObject::Entry>>& members = lists.members;
    std::vector<std::vector<JsonValue>>& elements = lists.elements;

    // Drops what a failed read left and any list grown past the usual sizes.
    void Release() {
        constexpr size_t Largest = 1 << 14;
        for (auto& list : members) {
            if (list.capacity() > Largest) std::vector<JsonObject::Entry>().swap(list);
            else list.clear();
        }
        for (auto& list : elements) {
            if (list.capacity() > Largest) std::vector<JsonValue>().swap(list);
            else list.clear();
        }
        lists.busy = false;
    }

    template <typename T>
    static std::vector<T>& Scratch(std::vector<std::vector<T>>& lists, int32_t level) {
        if (lists.size() <= static_cast<size_t>(level)) lists.resize(static_cast<size_t>(level) + 1);
        return lists[static_cast<size_t>(level)];
    }

    JsonValue ParseObject() {
        if (!Enter()) return {};
        const int32_t level = depth;
        ++pos;  // the "{"
        Scratch(members, level).clear();
        for (;;) {
            const Token token = NextToken();
            if (failed) return {};
            if (token == Token::Comma) continue;
            if (token == Token::None) {
                --depth;
                return {};
            }
            if (token == Token::CurlyClose) {
                --depth;
                auto object = JsonObject::New();
                object->Adopt(members[static_cast<size_t>(level)]);
                return JsonValue(std::move(object));
            }
            Span span;
            JsonObject::Entry* made;
            if (ScanString(span)) {
                made = &members[static_cast<size_t>(level)].emplace_back(
                    std::piecewise_construct, std::forward_as_tuple(text.data() + span.start, span.stop - span.start),
                    std::forward_as_tuple());
            } else {
                made = &members[static_cast<size_t>(level)].emplace_back();
                ReadEscaped(made->first, span);
                if (failed) return {};
            }
            JsonObject::Entry& entry = *made;
            if (NextToken() != Token::Colon || failed) {
                members[static_cast<size_t>(level)].pop_back();
                --depth;
                return {};
            }
            ++pos;  // the ":"
            const Token valueToken = NextToken();
            if (failed) return {};
            ParseByToken(valueToken, entry.second);
            if (failed) return {};
        }
    }

    JsonValue ParseArray() {
        if (!Enter()) return {};
        const int32_t level = depth;
        ++pos;  // the "["
        Scratch(elements, level).clear();
        for (;;) {
            const Token token = NextToken();
            if (failed) return {};
            switch (token) {
                case Token::Comma: continue;
                case Token::None: --depth; return {};
                case Token::SquaredClose: {
                    --depth;
                    auto& scratch = elements[static_cast<size_t>(level)];
                    auto list = std::make_shared<JsonArray>(std::make_move_iterator(scratch.begin()),
                                                            std::make_move_iterator(scratch.end()));
                    scratch.clear();
                    return JsonValue(std::move(list));
                }
                case Token::Colon:
                    // A colon cannot start an element; the array is damaged.
                    ++pos;
                    --depth;
                    return {};
                default: break;
            }
            ParseByToken(token, elements[static_cast<size_t>(level)].emplace_back());
            if (failed) return {};
        }
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Writes a code point's UTF-8 bytes at `to`, which has room for four.
    static char* CodePointTo(char* to, uint32_t code) {
        if (code < 0x80) {
            *to++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *to++ = static_cast<char>(0xC0 | (code >> 6));
            *to++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *to++ = static_cast<char>(0xE0 | (code >> 12));
            *to++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *to++ = static_cast<char>(0xF0 | (code >> 18));
            *to++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *to++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (code & 0x3F));
        }
        return to;
    }

    // One UTF-16 code unit from an escape at `to`, after the text from `begin`; a low surrogate
    // right after a high one joins it.
    static char* UnitTo(char* begin, char* to, uint32_t unit) {
        if (unit >= 0xDC00 && unit <= 0xDFFF && to - begin >= 3) {
            const auto b0 = static_cast<uint8_t>(to[-3]), b1 = static_cast<uint8_t>(to[-2]);
            if (b0 == 0xED && b1 >= 0xA0 && b1 <= 0xAF) {
                const uint32_t high = 0xD000 | ((b1 & 0x3Fu) << 6) | (static_cast<uint8_t>(to[-1]) & 0x3Fu);
                return CodePointTo(to - 3, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            }
        }
        return CodePointTo(to, unit);
    }

    // The position of the first quote or backslash at or after `at`, `size` when there is none.
    size_t StopFrom(size_t at) const {
        constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
        constexpr uint64_t Quotes = Ones * '"', Slashes = Ones * '\\';
        const char* data = text.data();
#if defined(__SSE2__)
        for (; at + 16 <= size; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')))));
            if (mask != 0) return at + static_cast<size_t>(std::countr_zero(mask));
        }
#endif
        // Eight bytes at a time: a byte equal to either stop becomes zero in one of the two words,
        // and the lowest flagged byte of the zero test is always a true one.
        for (; at + 8 <= size; at += 8) {
            uint64_t word;
            std::memcpy(&word, data + at, 8);
            const uint64_t q = word ^ Quotes, b = word ^ Slashes;
            const uint64_t found = (((q - Ones) & ~q) | ((b - Ones) & ~b)) & Highs;
            if (found != 0) {
                if constexpr (std::endian::native == std::endian::little) return at + (std::countr_zero(found) >> 3);
                break;
            }
        }
        while (at < size && data[at] != '"' && data[at] != '\\') ++at;
        return at;
    }

    // The span of a text at `pos` up to its first quote or backslash.
    struct Span {
        size_t start, stop;
    };

    // Scans a text: true, past it, with its whole content in the span when it holds no escape
    // (most texts); false with the span of its first run otherwise, for ReadEscaped.
    bool ScanString(Span& span) {
        if (!Exhausted()) pos += CharAt(pos);  // the opening quote, whatever character it is
        span.start = pos;
        span.stop = StopFrom(pos);
        if (span.stop < size && text[span.stop] == '"') {
            pos = span.stop + 1;
            return true;
        }
        return false;
    }

    std::string_view Content(const Span& span) const { return text.substr(span.start, span.stop - span.start); }

    // Texts with escapes are decoded here first, so that each string is made once at its size.
    std::unique_ptr<char[]> decoded;
    size_t decodedRoom = 0;

    // The decoding buffer with room for `more` bytes past the `length` already written.
    char* Room(size_t length, size_t more) {
        if (length + more > decodedRoom) {
            const size_t room = std::max({length + more, decodedRoom * 2, size_t{256}});
            std::unique_ptr<char[]> grown(new char[room]);
            if (length != 0) std::memcpy(grown.get(), decoded.get(), length);
            decoded = std::move(grown);
            decodedRoom = room;
        }
        return decoded.get();
    }

    // The rest of a text with escapes after ScanString, into `out`, an empty string; on failure
    // `failed` is set and `out` is to be dropped.
    void ReadEscaped(std::string& out, const Span& span) {
        const size_t start = span.start, stop = span.stop;
        // No escape is longer decoded than written, and the runs between them are copied as
        // they are, sixteen bytes at a time where the text has them.
        char* buffer = Room(0, stop - start + 20);
        std::memcpy(buffer, text.data() + start, stop - start);
        size_t length = stop - start;
        pos = stop;
        const char* data = text.data();
        while (pos < size) {
#if defined(__SSE2__)
            if (pos + 16 <= size) {
                buffer = Room(length, 20);
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + length), bytes);
                const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')))));
                if (mask == 0) {
                    pos += 16;
                    length += 16;
                    continue;
                }
                const auto run = static_cast<size_t>(std::countr_zero(mask));
                pos += run;
                length += run;
            } else
#endif
            {
                const size_t from = pos;
                pos = StopFrom(pos);
                // The run, and the escape after it (four bytes at most).
                buffer = Room(length, pos - from + 4);
                std::memcpy(buffer + length, data + from, pos - from);
                length += pos - from;
                if (pos >= size) break;
            }
            char* to = buffer + length;
            if (text[pos++] == '"') {
                out.assign(buffer, length);
                return;
            }
            if (pos >= size) break;
            const char escape = text[pos];
            pos += CharAt(pos);
            switch (escape) {
                case '"':
                case '\\':
                case '/': *to++ = escape; break;
                case 'b': *to++ = '\b'; break;
                case 'f': *to++ = '\f'; break;
                case 'n': *to++ = '\n'; break;
                case 'r': *to++ = '\r'; break;
                case 't': *to++ = '\t'; break;
                case 'u': {
                    if (size - pos < 4) {
                        failed = true;
                        return;
                    }
                    uint32_t unit = 0;
                    for (size_t i = 0; i < 4; ++i) {
                        const int digit = HexDigit(text[pos + i]);
                        if (digit < 0) {
                            failed = true;
                            return;
                        }
                        unit = unit * 16 + static_cast<uint32_t>(digit);
                    }
                    pos += 4;
                    to = UnitTo(buffer, to, unit);
                    break;
                }
                default: break;  // an unknown escape is dropped with its backslash, the whole character
            }
            length = static_cast<size_t>(to - buffer);
        }
        out.assign(buffer, length);
    }

    JsonValue ParseNumber() {
        // The common form first: an integer of at most 18 digits ended by an ASCII break.
        size_t at = pos;
        {
            const bool negative = text[at] == '-';
            if (negative) ++at;
            const size_t digits = at;
            uint64_t value = 0;
            while (at < size && at - digits < 18) {
                const uint8_t c = At(at);
                if (c < '0' || c > '9') break;
                value = value * 10 + (c - '0');
                ++at;
            }
            if (at > digits && (at >= size || Stops.stop[At(at)])) {
                pos = at;
                const auto whole = static_cast<int64_t>(value);
                return JsonValue(negative ? -whole : whole);
            }
        }
        // Then a plain decimal word ended by an ASCII break: its bytes are all of the word. The
        // bytes up to `at` are a sign and digits, which the word takes as they are.
        {
            bool floating = false;
            for (; at < size; ++at) {
                const uint8_t c = At(at);
                if ((c >= '0' && c <= '9') || c == '-' || c == '+') continue;
                if (c == '.' || c == 'e' || c == 'E') {
                    floating = true;
                    continue;
                }
                break;
            }
            if (floating && (at >= size || Stops.stop[At(at)])) {
                const char* first = text.data() + pos;
                const char* last = text.data() + at;
                pos = at;
                double value = 0.0;
                const auto result = std::from_chars(first, last, value, std::chars_format::general);
                if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) value = 0.0;
                return JsonValue(value);
            }
        }
        const size_t start = pos;
        bool floating = false;
        while (pos < size && !BreakAt(pos)) {
            const char c = text[pos++];
            floating = floating || c == '.' || c == 'e' || c == 'E';
        }
        const char* first = text.data() + start;
        const char* last = text.data() + pos;
        if (!floating) {
            int64_t value = 0;
            const auto result = std::from_chars(first, last, value);
            if (result.ec != std::errc() || result.ptr != last) value = 0;
            return JsonValue(value);
        }
        double value = 0.0;
        const auto result = std::from_chars(first, last, value, std::chars_format::general);
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) value = 0.0;
        return JsonValue(value);
    }
};

bool JsonUtils::Json::Parser::Parse(std::string_view text, JsonValue& value) {
    Reader reader(text);
    value = reader.Root();
    if (reader.failed) {
        value = JsonValue();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writer: appends to one buffer, no white space.

namespace {

// A growing byte buffer with unchecked appends after one capacity test per token.
class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { std::free(data); }

    void Ensure(size_t more) {
        if (size + more <= capacity) return;
        size_t next = capacity ? capacity * 2 : 4096;
        while (next < size + more) next *= 2;
        data = static_cast<char*>(std::realloc(data, next));
        if (!data) std::abort();
        capacity = next;
    }
    void Put(char c) {
        Ensure(1);
        data[size++] = c;
    }
    void Put(const char* text, size_t length) {
        Ensure(length);
        std::memcpy(data + size, text, length);
        size += length;
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    // Unchecked forms after Ensure.
    void Raw(char c) { data[size++] = c; }
    void Raw(const char* text, size_t length) {
        std::memcpy(data + size, text, length);
        size += length;
    }
    char* Tail() { return data + size; }
    void Grow(size_t length) { size += length; }
    void SetTail(char* tail) { size = static_cast<size_t>(tail - data); }
    std::string_view View() const { return {data, size}; }
    void Clear() { size = 0; }
    size_t Capacity() const { return capacity; }

private:
    char* data = nullptr;
    size_t size = 0;
    size_t capacity = 0;
};

struct PlainTable {
    bool plain[256] = {};
    constexpr PlainTable() {
        for (int c = 0x20; c <= 0x7E; ++c) plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainTable Plain;

constexpr char HexLower[] = "0123456789abcdef";

bool Continuation(uint8_t c) { return (c & 0xC0) == 0x80; }

// Decodes one UTF-8 character at `at` (lone surrogates allowed, as the reader keeps them);
// an invalid byte reads as U+FFFD of length 1.
uint32_t DecodeAt(std::string_view s, size_t at, size_t& length) {
    const auto c = static_cast<uint8_t>(s[at]);
    const size_t left = s.size() - at;
    auto b = [&](size_t i) { return static_cast<uint8_t>(s[at + i]); };
    if (c >= 0xC2 && c <= 0xDF && left >= 2 && Continuation(b(1))) {
        length = 2;
        return ((c & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    }
    if (c >= 0xE0 && c <= 0xEF && left >= 3 && Continuation(b(1)) && Continuation(b(2)) && !(c == 0xE0 && b(1) < 0xA0)) {
        length = 3;
        return ((c & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    }
    if (c >= 0xF0 && c <= 0xF4 && left >= 4 && Continuation(b(1)) && Continuation(b(2)) && Continuation(b(3)) &&
        !(c == 0xF0 && b(1) < 0x90) && !(c == 0xF4 && b(1) > 0x8F)) {
        length = 4;
        return ((c & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
    }
    length = 1;
    return 0xFFFD;
}

// The end of the run of plain bytes in one word, as a mask of flagged high bits: the lowest
// flagged byte is always a true one.
inline uint64_t Unplain(uint64_t word) {
    constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
    const uint64_t quote = word ^ (Ones * '"'), slash = word ^ (Ones * '\\'), erase = word ^ (Ones * 0x7F);
    return (word | ((word - Ones * 0x20) & ~word) | ((quote - Ones) & ~quote) | ((slash - Ones) & ~slash) |
            ((erase - Ones) & ~erase)) & Highs;
}

// The second byte of the two-byte escapes, 0 where a byte below 0x80 takes the \u form.
struct ShortEscapeTable {
    char second[128] = {};
    constexpr ShortEscapeTable() {
        second[static_cast<uint8_t>('"')] = '"';
        second[static_cast<uint8_t>('\\')] = '\\';
        second[static_cast<uint8_t>('\b')] = 'b';
        second[static_cast<uint8_t>('\t')] = 't';
        second[static_cast<uint8_t>('\n')] = 'n';
        second[static_cast<uint8_t>('\f')] = 'f';
        second[static_cast<uint8_t>('\r')] = 'r';
    }
};
constexpr ShortEscapeTable ShortEscapes;

char* EscapeTo(char* to, uint32_t unit) {
    to[0] = '\\';
    to[1] = 'u';
    to[2] = HexLower[(unit >> 12) & 0xF];
    to[3] = HexLower[(unit >> 8) & 0xF];
    to[4] = HexLower[(unit >> 4) & 0xF];
    to[5] = HexLower[unit & 0xF];
    return to + 6;
}

// Room for a text's written form: six bytes out per byte in at most (\u00XX; a four-byte
// character takes two escapes), the quotes, and a margin for a character that starts before
// the end of a chunk and runs past it.
constexpr size_t Widest = 6, TextMargin = 8;
constexpr size_t TextRoom(size_t size) { return size * Widest + 2 + TextMargin; }

// Writes the bytes of `value` from `at` up to `end` (a character begun before `end` is
// written whole), unchecked: the room is TextRoom of the bytes taken.
char* EscapedTo(char* to, std::string_view value, size_t& position, size_t end) {
    const char* data = value.data();
    size_t at = position;
    while (at < end) {
        // Plain bytes sixteen or eight at a time, stored whole and kept as far as they are plain;
        // the loops leave `at` on a byte that is not plain, or near the end.
        bool stopped = false;
#if defined(__SSE2__)
        while (at + 16 <= end) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            // Signed, so bytes from 0x80 count as below the space too.
            const __m128i odd = _mm_or_si128(
                _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
            const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(odd));
            if (mask != 0) {
                const auto plain = static_cast<size_t>(std::countr_zero(mask));
                at += plain;
                to += plain;
                stopped = true;
                break;
            }
            at += 16;
            to += 16;
        }
#endif
        while (!stopped && std::endian::native == std::endian::little && at + 8 <= end) {
            uint64_t word;
            std::memcpy(&word, data + at, 8);
            const uint64_t found = Unplain(word);
            std::memcpy(to, &word, 8);
            if (found != 0) {
                const auto plain = static_cast<size_t>(std::countr_zero(found) >> 3);
                at += plain;
                to += plain;
                stopped = true;
                break;
            }
            at += 8;
            to += 8;
        }
        if (!stopped) {
            while (at < end && Plain.plain[static_cast<uint8_t>(data[at])]) *to++ = data[at++];
            if (at >= end) break;
        }
        const auto c = static_cast<uint8_t>(data[at]);
        if (c < 0x80) {
            const char second = ShortEscapes.second[c];
            if (second != 0) {
                to[0] = '\\';
                to[1] = second;
                to += 2;
            } else {
                to = EscapeTo(to, c);
            }
            ++at;
            continue;
        }
        size_t length = 1;
        const uint32_t code = DecodeAt(value, at, length);
        at += length;
        if (code >= 0x10000) {
            const uint32_t offset = code - 0x10000;
            to = EscapeTo(to, 0xD800 + (offset >> 10));
            to = EscapeTo(to, 0xDC00 + (offset & 0x3FF));
        } else {
            to = EscapeTo(to, code);
        }
    }
    position = at;
    return to;
}

// A short text whole and quoted, unchecked: the room is TextRoom(value.size()).
char* StringTo(char* to, std::string_view value) {
    *to++ = '"';
    size_t at = 0;
    to = EscapedTo(to, value, at, value.size());
    *to++ = '"';
    return to;
}

// Texts up to this size take their room at once; longer ones a chunk of it at a time.
constexpr size_t TextChunk = 4096;

void PutString(Output& out, std::string_view value) {
    const size_t size = value.size();
    if (size <= TextChunk) {
        out.Ensure(TextRoom(size));
        out.SetTail(StringTo(out.Tail(), value));
        return;
    }
    out.Put('"');
    size_t at = 0;
    while (at < size) {
        const size_t end = std::min(size, at + TextChunk);
        out.Ensure(TextRoom(end - at));
        out.SetTail(EscapedTo(out.Tail(), value, at, end));
    }
    out.Put('"');
}

// Formats digits (no point) with the decimal exponent of the first digit in the general form
// of `precision` significant digits.
void PutGeneral(Output& out, bool negative, std::string_view digits, int exponent, int precision) {
    out.Ensure(64);
    if (negative) out.Raw('-');
    const int count = static_cast<int>(digits.size());
    if (exponent >= precision || exponent < -4) {
        out.Raw(digits[0]);
        if (count > 1) {
            out.Raw('.');
            out.Raw(digits.data() + 1, digits.size() - 1);
        }
        out.Raw('E');
        out.Raw(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.Raw('0');
        const auto result = std::to_chars(out.Tail(), out.Tail() + 8, magnitude);
        out.Grow(static_cast<size_t>(result.ptr - out.Tail()));
    } else if (exponent >= 0) {
        if (count <= exponent + 1) {
            out.Raw(digits.data(), digits.size());
            for (int i = count; i < exponent + 1; ++i) out.Raw('0');
        } else {
            out.Raw(digits.data(), static_cast<size_t>(exponent + 1));
            out.Raw('.');
            out.Raw(digits.data() + exponent + 1, digits.size() - static_cast<size_t>(exponent + 1));
        }
    } else {
        out.Raw("0.", 2);
        for (int i = 0; i < -exponent - 1; ++i) out.Raw('0');
        out.Raw(digits.data(), digits.size());
    }
}

// Splits a scientific text "d.ddde±x" into significant digits (trailing zeros dropped) and exponent.
void SplitScientific(const char* first, const char* last, bool& negative, char* digits, int& count, int& exponent) {
    negative = *first == '-';
    if (negative) ++first;
    // Counted in locals: the digits may alias the outputs, which would put every step through memory.
    int n = 0;
    const char* e = first;
    while (e < last && *e != 'e') {
        const char c = *e++;
        digits[n] = c;
        n += c != '.';
    }
    int power = 0;
    if (e < last) {
        const char* at = e + 1;
        const bool below = *at == '-';
        if (*at == '-' || *at == '+') ++at;
        for (; at < last; ++at) power = power * 10 + (*at - '0');
        if (below) power = -power;
    }
    while (n > 1 && digits[n - 1] == '0') --n;
    count = n;
    exponent = power;
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The longest integer's text, sign included.
constexpr size_t IntegerRoom = 21;

// Up to four digits without a branch on their count: the two pairs are stored as one word
// with the leading zeros shifted out.
char* SmallTo(char* to, uint32_t value) {
    const uint32_t count = 1 + (value >= 10) + (value >= 100) + (value >= 1000);
    uint16_t high, low;
    std::memcpy(&high, DigitPairs + 2 * (value / 100), 2);
    std::memcpy(&low, DigitPairs + 2 * (value % 100), 2);
    uint32_t word = static_cast<uint32_t>(high) | (static_cast<uint32_t>(low) << 16);
    if constexpr (std::endian::native == std::endian::little) {
        word >>= 8 * (4 - count);
    } else {
        word = (static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16)) << (8 * (4 - count));
    }
    std::memcpy(to, &word, 4);
    return to + count;
}

// Decimal digits, two at a time from the end, unchecked: the room is IntegerRoom.
char* UnsignedTo(char* to, uint64_t value) {
    if (value < 10000) return SmallTo(to, static_cast<uint32_t>(value));
    size_t count = 5;
    for (uint64_t bound = 100000; count < 20 && value >= bound; bound *= 10) ++count;
    char* const end = to + count;
    char* at = end;
    while (value >= 100) {
        at -= 2;
        std::memcpy(at, DigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) std::memcpy(at - 2, DigitPairs + 2 * value, 2);
    else at[-1] = static_cast<char>('0' + value);
    return end;
}

template <typename T>
char* IntegerTo(char* to, T value) {
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) {
            *to = '-';
            return UnsignedTo(to + 1, 0 - static_cast<uint64_t>(value));
        }
    }
    return UnsignedTo(to, static_cast<uint64_t>(value));
}

template <typename T>
void PutInteger(Output& out, T value) {
    out.Ensure(IntegerRoom);
    out.SetTail(IntegerTo(out.Tail(), value));
}

constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// The digits of a normal double rounded to `wanted` significant digits (at most 17), given
// the decimal exponent of its first digit, by exact integer arithmetic: the value times a
// power of ten fits 128 bits for the usual magnitudes. False when it does not; the caller then
// takes the library's form.
bool NearestDigits(double value, int wanted, int exponent, char* digits, int& count, int& exponentOut) {
    constexpr uint64_t Tens[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
                                 10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                 100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull};
    const auto bits = std::bit_cast<uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF || wanted < 1 || wanted > 17) return false;
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - biased;  // value = mantissa / 2^shift
    const int scale = wanted - 1 - exponent;  // digits = value * 10^scale, rounded
    if (shift <= 0 || shift >= 128 || scale < 0 || scale > 22) return false;
    using Wide = unsigned __int128;
    const Wide power = scale <= 19 ? Wide{Tens[scale]} : Wide{Tens[19]} * Tens[scale - 19];
    const Wide product = Wide{mantissa} * power;
    Wide whole = product >> shift;
    const Wide rest = product & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    // Ties to even, as the library rounds the exact value.
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    const uint64_t low = Tens[wanted - 1], high = Tens[wanted];
    if (whole < low || whole > high) return false;
    if (whole == high) {
        digits[0] = '1';
        count = 1;
        exponentOut = exponent + 1;
        return true;
    }
    auto left = static_cast<uint64_t>(whole);
    for (int i = wanted - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + left % 10);
        left /= 10;
    }
    int n = wanted;
    while (n > 1 && digits[n - 1] == '0') --n;
    count = n;
    exponentOut = exponent;
    return true;
}

// The written digits of a normal double by the round-trip form's rule (its 15-digit form when
// that reads back, else its 17-digit form) by exact integer arithmetic, without the library's
// shortest search; false outside the magnitudes it covers. A 15-digit form reads back when it
// lies in the double's rounding interval, and at most one point of that grid can.
bool RoundTripDigits(double value, char* digits, int& count, int& exponent, int& precision) {
    constexpr uint64_t Tens[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
                                 10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                 100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull};
    using Wide = unsigned __int128;
    const auto bits = std::bit_cast<uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t mantissa = fraction | (uint64_t{1} << 52);
    const int shift = 1075 - biased;  // value = mantissa / 2^shift
    if (shift <= 0 || shift >= 128) return false;
    // The decade: floor(log10(2^binary)) or one more.
    int decade = ((biased - 1023) * 78913) >> 18;
    int scale = 0;
    Wide product = 0, whole = 0;
    for (int attempt = 0;; ++attempt) {
        scale = 14 - decade;
        if (scale < 0 || scale > 22) return false;
        const Wide power = scale <= 19 ? Wide{Tens[scale]} : Wide{Tens[19]} * Tens[scale - 19];
        product = Wide{mantissa} * power;
        whole = product >> shift;
        if (whole < Tens[15]) break;
        if (attempt > 0) return false;
        ++decade;
    }
    if (whole < Tens[14]) return false;
    const Wide rest = product & ((Wide{1} << shift) - 1);
    const Wide power = scale <= 19 ? Wide{Tens[scale]} : Wide{Tens[19]} * Tens[scale - 19];
    const bool even = (mantissa & 1) == 0;
    // Twice (four times below a power of two, where the gap below is half) the distance to a
    // grid point against the grid's unit scaled alike: inside, or on the edge for an even mantissa.
    auto inside = [&](Wide distance, bool below) {
        const Wide scaled = distance * ((below && fraction == 0 && biased > 1) ? 4 : 2);
        return scaled < power || (scaled == power && even);
    };
    uint64_t chosen = 0;
    bool found = false;
    if (inside(rest, true)) {
        chosen = static_cast<uint64_t>(whole);
        found = true;
    } else if (rest != 0 && inside((Wide{1} << shift) - rest, false)) {
        chosen = static_cast<uint64_t>(whole) + 1;
        found = true;
    }
    if (!found) {
        precision = 17;
        return NearestDigits(value, 17, decade, digits, count, exponent);
    }
    precision = 15;
    if (chosen == Tens[15]) {
        digits[0] = '1';
        count = 1;
        exponent = decade + 1;
        return true;
    }
    for (int i = 14; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + chosen % 10);
        chosen /= 10;
    }
    int n = 15;
    while (n > 1 && digits[n - 1] == '0') --n;
    count = n;
    exponent = decade;
    return true;
}

template <typename T>
void PutRoundTrip(Output& out, T value, int shortPrecision, int longPrecision) {
    if (!std::isfinite(value)) {
        out.Put("null", 4);
        return;
    }
    if (value == 0) {
        // Negative zero reads back as the integer 0 anyway.
        out.Put('0');
        return;
    }
    // A whole number of fewer digits than the short form reads back as itself, written plainly.
    if (std::fabs(value) < Powers[shortPrecision] && std::trunc(value) == value) {
        PutInteger(out, static_cast<int64_t>(value));
        return;
    }
    char buffer[64];
    char digits[40];
    bool negative = false;
    int count = 0, exponent = 0;
    if constexpr (std::is_same_v<T, double>) {
        // A normal double's shortest form of at most 15 digits is the one nearest to it on the
        // 15-digit grid, so it is the short form and reads back; a longer one means the long form.
        if (shortPrecision == 15 && longPrecision == 17 && std::fabs(value) >= std::numeric_limits<double>::min()) {
            int precision = 0;
            if (RoundTripDigits(value, digits, count, exponent, precision)) {
                PutGeneral(out, std::signbit(value), std::string_view(digits, static_cast<size_t>(count)), exponent, precision);
                return;
            }
        }
        if (shortPrecision <= 15 && std::fabs(value) >= std::numeric_limits<double>::min()) {
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
            SplitScientific(buffer, result.ptr, negative, digits, count, exponent);
            const int precision = count > shortPrecision ? longPrecision : shortPrecision;
            // A shortest form of the long form's length is the nearest one on its grid too.
            if (count > shortPrecision && count < longPrecision &&
                !NearestDigits(value, longPrecision, exponent, digits, count, exponent)) {
                result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, longPrecision - 1);
                SplitScientific(buffer, result.ptr, negative, digits, count, exponent);
            }
            PutGeneral(out, negative, std::string_view(digits, static_cast<size_t>(count)), exponent, precision);
            return;
        }
    }
    // The short form when it reads back to the same value, otherwise the long form.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, shortPrecision - 1);
    T back{};
    std::from_chars(buffer, result.ptr, back, std::chars_format::scientific);
    int precision = shortPrecision;
    if (back != value) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, longPrecision - 1);
        precision = longPrecision;
    }
    SplitScientific(buffer, result.ptr, negative, digits, count, exponent);
    PutGeneral(out, negative, std::string_view(digits, static_cast<size_t>(count)), exponent, precision);
}


}  // namespace

namespace {

// The buffer of the Append forms, kept per thread instead of one allocation per value: money
// and time texts append a few values each.
Output& Scratch() {
    thread_local Output out;
    out.Clear();
    return out;
}

}  // namespace

void JsonUtils::Json::Serializer::AppendSingle(std::string& text, float value) {
    Output& out = Scratch();
    PutRoundTrip(out, value, 7, 9);
    text.append(out.View());
}

void JsonUtils::Json::Serializer::AppendDouble(std::string& text, double value) {
    Output& out = Scratch();
    PutRoundTrip(out, value, 15, 17);
    text.append(out.View());
}

void JsonUtils::Json::Serializer::AppendString(std::string& text, std::string_view value) {
    Output& out = Scratch();
    PutString(out, value);
    text.append(out.View());
}

namespace {

class KeptOutput {
public:
    // A buffer this thread wrote with before, its room kept: a profile is written again and
    // again at about the same size, without growing a new buffer (and faulting its pages in)
    // each time. Writers may nest, so each takes its own.
    KeptOutput() = default;
    ~KeptOutput() {
        constexpr size_t Kept = 4;
        constexpr size_t Largest = size_t{16} << 20;
        auto& spare = Spare();
        if (spare.size() < Kept && held->Capacity() <= Largest) spare.push_back(std::move(held));
    }
    KeptOutput(const KeptOutput&) = delete;
    KeptOutput& operator=(const KeptOutput&) = delete;

    std::unique_ptr<Output> held = Take();
    Output& out = *held;

private:
    static std::unique_ptr<Output> Take() {
        auto& spare = Spare();
        if (spare.empty()) return std::make_unique<Output>();
        std::unique_ptr<Output> taken = std::move(spare.back());
        spare.pop_back();
        taken->Clear();
        return taken;
    }
    static std::vector<std::unique_ptr<Output>>& Spare() {
        thread_local std::vector<std::unique_ptr<Output>> spare;
        return spare;
    }
};

}  // namespace

class JsonUtils::Json::Serializer::Writer {
public:
    Writer() : kept(std::make_unique<KeptOutput>()), out(kept->out) {}
    // Appends to another writer's buffer.
    explicit Writer(Output& target) : out(target) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Write(const JsonValue& value, int32_t depth) {
        switch (value.GetKind()) {
            case JsonValue::Kind::Null: out.Put("null", 4); return true;
            case JsonValue::Kind::Boolean:
                if (value.Boolean()) out.Put("true", 4);
                else out.Put("false", 5);
                return true;
            case JsonValue::Kind::Integer: PutInteger(out, *value.AsInteger()); return true;
            case JsonValue::Kind::Unsigned: PutInteger(out, *value.AsUnsigned()); return true;
            case JsonValue::Kind::Single: PutRoundTrip(out, *value.AsSingle(), 7, 9); return true;
            case JsonValue::Kind::Double: PutRoundTrip(out, *value.AsDouble(), 15, 17); return true;
            case JsonValue::Kind::String: PutString(out, *value.AsString()); return true;
            case JsonValue::Kind::Array: return WriteArray(*value.AsArray(), depth + 1);
            case JsonValue::Kind::Object: return WriteObject(*value.AsObject(), depth + 1);
        }
        return false;
    }

    // Null, flags and integers written unchecked after the caller's room check (ScalarRoom);
    // null for any other kind.
    static constexpr size_t ScalarRoom = IntegerRoom;
    static char* ScalarTo(char* to, const JsonValue& value) {
        switch (value.GetKind()) {
            case JsonValue::Kind::Null: std::memcpy(to, "null", 4); return to + 4;
            case JsonValue::Kind::Boolean:
                if (value.Boolean()) {
                    std::memcpy(to, "true", 4);
                    return to + 4;
                }
                std::memcpy(to, "false", 5);
                return to + 5;
            case JsonValue::Kind::Integer: return IntegerTo(to, *value.AsInteger());
            case JsonValue::Kind::Unsigned: return IntegerTo(to, *value.AsUnsigned());
            default: return nullptr;
        }
    }

    bool WriteArray(const JsonArray& list, int32_t depth) {
        if (depth > MaxDepth) return false;
        out.Put('[');
        bool first = true;
        for (const JsonValue& element : list) {
            // One room check for the comma and a scalar.
            out.Ensure(1 + ScalarRoom);
            char* to = out.Tail();
            if (!first) *to++ = ',';
            first = false;
            if (char* end = ScalarTo(to, element)) {
                out.SetTail(end);
                continue;
            }
            out.SetTail(to);
            if (!Write(element, depth)) return false;
        }
        out.Put(']');
        return true;
    }

    bool WriteObject(const JsonObject& map, int32_t depth) {
        if (depth > MaxDepth) return false;
        out.Put('{');
        bool first = true;
        for (const auto& [key, element] : map) {
            if (key.size() > TextChunk) {
                if (!first) out.Put(',');
                PutString(out, key);
                out.Put(':');
            } else {
                // One room check for the comma, the key, its colon and a scalar.
                out.Ensure(1 + TextRoom(key.size()) + 1 + ScalarRoom);
                char* to = out.Tail();
                if (!first) *to++ = ',';
                to = StringTo(to, key);
                *to++ = ':';
                if (char* end = ScalarTo(to, element)) {
                    out.SetTail(end);
                    first = false;
                    continue;
                }
                out.SetTail(to);
            }
            first = false;
            if (!Write(element, depth)) return false;
        }
        out.Put('}');
        return true;
    }

    void Finish(std::string& text) const { text.assign(out.View()); }

private:
    std::unique_ptr<KeptOutput> kept;
    Output& out;
};

// ---------------------------------------------------------------------------------------------

class JsonTextWriter::Buffer : public KeptOutput {};

JsonTextWriter::JsonTextWriter() : buffer(std::make_unique<Buffer>()) {}
JsonTextWriter::~JsonTextWriter() = default;

void JsonTextWriter::Next() {
    if (first.empty()) return;
    if (!first.back()) buffer->out.Put(',');
    first.back() = false;
}

void JsonTextWriter::BeginObject() {
    if (first.size() >= static_cast<size_t>(JsonUtils::Json::Serializer::MaxDepth)) failed = true;
    buffer->out.Put('{');
    first.push_back(true);
}

void JsonTextWriter::EndObject() {
    buffer->out.Put('}');
    if (!first.empty()) first.pop_back();
}

void JsonTextWriter::BeginArray() {
    if (first.size() >= static_cast<size_t>(JsonUtils::Json::Serializer::MaxDepth)) failed = true;
    buffer->out.Put('[');
    first.push_back(true);
}

void JsonTextWriter::EndArray() {
    buffer->out.Put(']');
    if (!first.empty()) first.pop_back();
}

void JsonTextWriter::Key(std::string_view key) {
    Next();
    PutString(buffer->out, key);
    buffer->out.Put(':');
}

void JsonTextWriter::WrittenKey(std::string_view written) {
    // Every field of a record comes here: one room check for the comma and the key.
    Output& out = buffer->out;
    out.Ensure(written.size() + 1);
    if (!first.empty()) {
        if (!first.back()) out.Raw(',');
        first.back() = false;
    }
    // Keys are short: copied in place in fixed-size steps rather than through a library call.
    const char* from = written.data();
    size_t left = written.size();
    char* to = out.Tail();
    out.Grow(left);
    for (; left >= 8; left -= 8, from += 8, to += 8) std::memcpy(to, from, 8);
    if (left & 4) {
        std::memcpy(to, from, 4);
        to += 4;
        from += 4;
    }
    if (left & 2) {
        std::memcpy(to, from, 2);
        to += 2;
        from += 2;
    }
    if (left & 1) *to = *from;
}

void JsonTextWriter::Element() { Next(); }

void JsonTextWriter::Value(const JsonValue& value) {
    JsonUtils::Json::Serializer::Writer writer(buffer->out);
    if (!writer.Write(value, static_cast<int32_t>(first.size()))) failed = true;
}

void JsonTextWriter::Null() { buffer->out.Put("null", 4); }

void JsonTextWriter::Write(bool value) {
    if (value) buffer->out.Put("true", 4);
    else buffer->out.Put("false", 5);
}

void JsonTextWriter::Write(int64_t value) { PutInteger(buffer->out, value); }
void JsonTextWriter::Write(float value) { PutRoundTrip(buffer->out, value, 7, 9); }
void JsonTextWriter::Write(double value) { PutRoundTrip(buffer->out, value, 15, 17); }
void JsonTextWriter::Write(const std::string& value) { PutString(buffer->out, value); }

bool JsonTextWriter::Finish(std::string& text) {
    if (failed) {
        text.clear();
        return false;
    }
    text.assign(buffer->out.View());
    return true;
}

bool JsonUtils::Json::Serializer::Parse(const JsonValue& value, std::string& text) {
    text.clear();
    Writer writer;
    if (!writer.Write(value, 0)) return false;
    writer.Finish(text);
    return true;
}

std::string JsonUtils::Json::Serialize(const JsonValue& value) {
    std::string text;
    Serializer::Parse(value, text);
    return text;
}

JsonValue JsonUtils::Json::Deserialize(std::string_view text) {
    JsonValue value;
    Parser::Parse(text, value);
    return value;
}

// ---------------------------------------------------------------------------------------------

bool JsonUtils::ObjectEncode(const JsonObject& map, std::string& text) {
    text.clear();
    Json::Serializer::Writer writer;
    if (!writer.WriteObject(map, 1)) return false;
    writer.Finish(text);
    return true;
}

std::string JsonUtils::ObjectEncode(const JsonObject& map) {
    std::string text;
    ObjectEncode(map, text);
    return text;
}

bool JsonUtils::ObjectDecode(std::string_view text, std::shared_ptr<JsonObject>& map) {
    JsonValue value;
    const bool ok = Json::Parser::Parse(text, value);
    map = value.AsObject();
    return ok;
}

std::shared_ptr<JsonObject> JsonUtils::ObjectDecode(std::string_view text) {
    std::shared_ptr<JsonObject> map;
    ObjectDecode(text, map);
    return map;
}

bool JsonUtils::ArrayEncode(const JsonArray& list, std::string& text) {
    text.clear();
    Json::Serializer::Writer writer;
    if (!writer.WriteArray(list, 1)) return false;
    writer.Finish(text);
    return true;
}

std::string JsonUtils::ArrayEncode(const JsonArray& list) {
    std::string text;
    ArrayEncode(list, text);
    return text;
}

bool JsonUtils::ArrayDecode(std::string_view text, std::shared_ptr<JsonArray>& list) {
    JsonValue value;
    const bool ok = Json::Parser::Parse(text, value);
    list = value.AsArray();
    return ok;
}

std::shared_ptr<JsonArray> JsonUtils::ArrayDecode(std::string_view text) {
    std::shared_ptr<JsonArray> list;
    ArrayDecode(text, list);
    return list;
}

namespace {

struct VantorEncoders {
    std::mutex lock;
    std::unordered_map<std::type_index, JsonUtils::VantorEncoder> encoders;
};

VantorEncoders& Encoders() {
    static VantorEncoders* encoders = new VantorEncoders();
    return *encoders;
}

}  // namespace

void JsonUtils::VantorRegister(const std::type_info& type, VantorEncoder encoder) {
    auto& all = Encoders();
    std::lock_guard guard(all.lock);
    all.encoders.emplace(std::type_index(type), encoder);
}

bool JsonUtils::VantorObjectEncode(const std::type_info& type, const void* object, std::string& text) {
    text.clear();
    VantorEncoder encoder = nullptr;
    {
        auto& all = Encoders();
        std::lock_guard guard(all.lock);
        const auto found = all.encoders.find(std::type_index(type));
        if (found != all.encoders.end()) encoder = found->second;
    }
    if (encoder == nullptr || object == nullptr) return false;
    if (encoder(object, text)) return true;
    text.clear();
    return false;
}

}  // namespace Quorvik::Engine
