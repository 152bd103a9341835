#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Values/CodecResult.h"

namespace Quorvik::Engine {

using Bytes = std::vector<uint8_t>;

// The byte and text codecs every stored or exchanged form shares: UTF-8, hex, Base64,
// URL-safe Base64 and raw deflate. Stateless.
class DataUtils {
public:
    // Inflating outside input stops past this many bytes and fails.
    static constexpr size_t InflateLimit = 64u * 1024u * 1024u;

    static Bytes FromUTF8(std::string_view s);
    // Invalid sequences become U+FFFD, as the platform's decoder does.
    static std::string ToUTF8(const Bytes& b);
    static CodecResult<std::string> ToUTF8(const Bytes& b, size_t index, size_t count);

    static std::string ToBase16(const Bytes& b);
    static CodecResult<Bytes> FromBase16(std::string_view s);

    static std::string ToBase64(const Bytes& b);
    static CodecResult<Bytes> FromBase64(std::string_view s);
    static std::string ToUrlBase64(const Bytes& bytes);
    static CodecResult<Bytes> FromUrlBase64(std::string_view input);

    static CodecResult<Bytes> ToCompress(const Bytes& bytes);
    static CodecResult<Bytes> FromCompress(const Bytes& bytes, size_t limit = InflateLimit);
};

}  // namespace Quorvik::Engine
