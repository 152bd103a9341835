#include "Runtime/Engine/Values/DataUtils.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace Quorvik::Engine {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexUpper[] = "0123456789ABCDEF";

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Length of the valid UTF-8 sequence at p, or 0 when it is not one (overlong, surrogate, too large).
size_t Utf8SequenceLength(const uint8_t* p, size_t left) {
    const uint8_t c = p[0];
    if (c < 0x80) return 1;
    size_t n;
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (left < 2 || p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 2; i < n; ++i) {
        if (left <= i || p[i] < 0x80 || p[i] > 0xBF) return 0;
    }
    return n;
}

// Bytes of the maximal invalid subpart at p: each such run becomes one U+FFFD.
size_t Utf8InvalidLength(const uint8_t* p, size_t left) {
    const uint8_t c = p[0];
    size_t n = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; if (c == 0xE0) lo = 0xA0; if (c == 0xED) hi = 0x9F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; if (c == 0xF0) lo = 0x90; if (c == 0xF4) hi = 0x8F; }
    else return 1;
    size_t i = 1;
    if (i < left && p[i] >= lo && p[i] <= hi) {
        ++i;
        while (i < n && i < left && p[i] >= 0x80 && p[i] <= 0xBF) ++i;
    }
    return i;
}

}  // namespace

Bytes DataUtils::FromUTF8(std::string_view s) { return Bytes(s.begin(), s.end()); }

std::string DataUtils::ToUTF8(const Bytes& b) {
    std::string out;
    out.reserve(b.size());
    size_t i = 0;
    while (i < b.size()) {
        const size_t n = Utf8SequenceLength(b.data() + i, b.size() - i);
        if (n > 0) {
            out.append(reinterpret_cast<const char*>(b.data() + i), n);
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            i += Utf8InvalidLength(b.data() + i, b.size() - i);
        }
    }
    return out;
}

CodecResult<std::string> DataUtils::ToUTF8(const Bytes& b, size_t index, size_t count) {
    if (index > b.size() || count > b.size() - index) {
        return CodecResult<std::string>::Failure("index and count must refer to a location within the bytes");
    }
    return CodecResult<std::string>::Success(ToUTF8(Bytes(b.begin() + static_cast<std::ptrdiff_t>(index),
                                                          b.begin() + static_cast<std::ptrdiff_t>(index + count))));
}

std::string DataUtils::ToBase16(const Bytes& b) {
    std::string out;
    out.reserve(b.size() * 2);
    for (uint8_t v : b) {
        out += kHexUpper[v >> 4];
        out += kHexUpper[v & 0x0F];
    }
    return out;
}

CodecResult<Bytes> DataUtils::FromBase16(std::string_view s) {
    if (s.empty()) return CodecResult<Bytes>::Failure("Value cannot be null or empty. (Parameter 's')");
    // Lenient by design: other characters give meaningless nibbles rather than an error.
    auto nibble = [](unsigned char c) -> int {
        if (c < ':') return c - '0';
        if (c < 'a') return c - 55;
        return c - 87;
    };
    Bytes out(s.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = nibble(static_cast<unsigned char>(s[2 * i]));
        const int lo = nibble(static_cast<unsigned char>(s[2 * i + 1]));
        out[i] = static_cast<uint8_t>((hi << 4) + lo);
    }
    return CodecResult<Bytes>::Success(std::move(out));
}

std::string DataUtils::ToBase64(const Bytes& b) {
    std::string out;
    out.reserve((b.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= b.size(); i += 3) {
        const uint32_t v = (uint32_t(b[i]) << 16) | (uint32_t(b[i + 1]) << 8) | b[i + 2];
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
    }
    const size_t rest = b.size() - i;
    if (rest == 1) {
        const uint32_t v = uint32_t(b[i]) << 16;
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = (uint32_t(b[i]) << 16) | (uint32_t(b[i + 1]) << 8);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

CodecResult<Bytes> DataUtils::FromBase64(std::string_view s) {
    static const std::string kFormat =
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.";
    std::string clean;
    clean.reserve(s.size());
    for (char c : s) {
        if (!IsBase64Space(c)) clean += c;
    }
    if (clean.size() % 4 != 0) return CodecResult<Bytes>::Failure(kFormat);
    size_t pad = 0;
    while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < clean.size() - pad; ++i) {
        const int d = Base64Digit(clean[i]);
        if (d < 0) return CodecResult<Bytes>::Failure(kFormat);
        acc = (acc << 6) | static_cast<uint32_t>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return CodecResult<Bytes>::Success(std::move(out));
}

std::string DataUtils::ToUrlBase64(const Bytes& bytes) {
    std::string s = ToBase64(bytes);
    while (!s.empty() && s.back() == '=') s.pop_back();
    for (char& c : s) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return s;
}

CodecResult<Bytes> DataUtils::FromUrlBase64(std::string_view input) {
    std::string s(input);
    for (char& c : s) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
    }
    switch (s.size() % 4) {
        case 2: s += "=="; break;
        case 3: s += "="; break;
        case 1: return CodecResult<Bytes>::Failure("Illegal base64url string!");
        default: break;
    }
    return FromBase64(s);
}

CodecResult<Bytes> DataUtils::ToCompress(const Bytes& bytes) {
    if (bytes.size() > std::numeric_limits<uInt>::max() / 2) return CodecResult<Bytes>::Failure("input too large");
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return CodecResult<Bytes>::Failure("deflate could not start");
    }
    Bytes out(deflateBound(&zs, static_cast<uLong>(bytes.size())));
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const size_t produced = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return CodecResult<Bytes>::Failure("deflate did not finish");
    out.resize(produced);
    return CodecResult<Bytes>::Success(std::move(out));
}

CodecResult<Bytes> DataUtils::FromCompress(const Bytes& bytes, size_t limit) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return CodecResult<Bytes>::Failure("input too large");
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) return CodecResult<Bytes>::Failure("inflate could not start");
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    Bytes out;
    std::array<uint8_t, 16384> chunk{};
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const size_t got = chunk.size() - zs.avail_out;
        if (out.size() + got > limit) {
            inflateEnd(&zs);
            return CodecResult<Bytes>::Failure("inflated data exceeds the size limit");
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        // No input left and no progress: the stream is cut short.
        if (rc == Z_OK && zs.avail_in == 0 && got == 0) {
            rc = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        return CodecResult<Bytes>::Failure(rc == Z_DATA_ERROR ? "the deflate data is corrupt"
                                                              : "the deflate stream ends before its last block");
    }
    return CodecResult<Bytes>::Success(std::move(out));
}

}  // namespace Quorvik::Engine
