#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Runtime/Engine/Values/CodecResult.h"
#include "Runtime/Engine/Values/DataUtils.h"

namespace Quorvik::Engine {

// Text encryption under a hexadecimal key: Base64 of a fresh 16-byte vector followed by the
// AES-CBC (PKCS#7) ciphertext of the UTF-8 text. The key length picks AES-128, -192 or -256.
class AesUtils {
public:
    static constexpr size_t BufferSize = 16;

    static CodecResult<std::string> Encode(std::string_view payload, std::string_view key);
    static CodecResult<std::string> Decode(std::string_view payload, std::string_view key);

    // The cipher step alone: AES-CBC with PKCS#7 under raw key bytes (16, 24 or 32) and a 16-byte vector.
    static CodecResult<Bytes> EncodeBytes(const Bytes& plain, const Bytes& key, const Bytes& iv);
    static CodecResult<Bytes> DecodeBytes(const Bytes& cipher, const Bytes& key, const Bytes& iv);
};

}  // namespace Quorvik::Engine
