/*
 * Wraps the engine's SHA-256 and HMAC helpers to return lower-case hex, and builds random GUIDs in
 * the same notation.
 */
#include "Pelvane/Core/Crypto.h"

#include <openssl/rand.h>

#include <random>

#include "Runtime/Engine/Values/AuthUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"

namespace Pelvane {
namespace {

using Quorvik::Engine::Bytes;

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Lowers only A to F, so digits pass through unchanged.
std::string LowerHex(const Bytes& bytes) {
    std::string text = Quorvik::Engine::DataUtils::ToBase16(bytes);
    for (char& c : text)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string Crypto::Sha256Hex(std::string_view bytes) { return LowerHex(Quorvik::Engine::AuthUtils::Sha256(Of(bytes))); }

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view message) {
    return LowerHex(Quorvik::Engine::AuthUtils::Hmac(1, Of(key), Of(message)));
}

std::string Crypto::NewGuid() {
    Bytes bytes(16);
    // RAND_bytes returns 1 on success; otherwise every byte is drawn again from random_device.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes) b = static_cast<uint8_t>(device());
    }
    // Marks a version 4 GUID with the standard variant: byte 6 of 0xAB becomes 0x4B, byte 8 of
    // 0xFF becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = LowerHex(bytes);
    // Cuts the 32 digits into groups of 8, 4, 4, 4 and 12, giving 36 characters.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace Pelvane
