/*
 * Checks one-time codes by computing the expected code for a range of counters around the current
 * time. The ValidateTwoFactor overloads fill in defaults and pass inward, until the last one loops
 * over the counters and compares strings. GenerateCode derives each candidate from an HMAC of the
 * counter.
 */
#include "Runtime/Engine/Values/AuthUtils.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cmath>

namespace Quorvik::Engine {

namespace {

const EVP_MD* DigestFor(int32_t sha) {
    switch (sha) {
        case 1: return EVP_sha256();
        case 2: return EVP_sha512();
        default: return EVP_sha1();
    }
}

}  // namespace

// The defaults allow 5 minutes either way in 30-second steps, which is 10 steps and so 21
// counters.
bool AuthUtils::ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  DateTime now) {
    return ValidateTwoFactor(accountSecretKey, twoFactorCodeFromClient, now, TIME_STEP, TIME_OFFSET);
}

bool AuthUtils::ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  DateTime now, TimeSpan step, TimeSpan offset) {
    return ValidateTwoFactor(accountSecretKey, twoFactorCodeFromClient, now, step, offset, 6, 2);
}

bool AuthUtils::ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  DateTime now, TimeSpan step, TimeSpan offset, int32_t digits, int32_t sha) {
    // Whole steps since the clock's epoch: with a 30-second step, second 59 falls in counter 1.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const int64_t stepSeconds = std::chrono::duration_cast<std::chrono::seconds>(step).count();
    const int64_t counter = stepSeconds == 0 ? 0 : seconds / stepSeconds;
    // A zero step has no window to speak of: only the one counter is tried.
    int32_t offsetSteps = 0;
    if (step.count() != 0) {
        const double steps = std::round(static_cast<double>(offset.count()) / static_cast<double>(step.count()));
        // Clamped before the cast, because converting a double outside the int32_t range is
        // undefined.
        offsetSteps = steps > 1e6 ? 1000000 : (steps < -1e6 ? -1000000 : static_cast<int32_t>(steps));
    }
    return ValidateTwoFactor(DataUtils::FromUTF8(accountSecretKey), twoFactorCodeFromClient, counter, offsetSteps,
                             digits, sha);
}

bool AuthUtils::ValidateTwoFactor(const Bytes& accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  int64_t iterationCounter, int32_t iterationOffset, int32_t digits, int32_t sha) {
    // GenerateCode returns an empty string for a bad digit count, which would equal an empty
    // client code without this check.
    if (twoFactorCodeFromClient.empty() || digits < 1 || digits > 9) return false;
    // Covers both sides of the counter. A negative offset starts above its end, so nothing is
    // tried and the result is false.
    for (int64_t i = -static_cast<int64_t>(iterationOffset); i <= iterationOffset; ++i) {
        if (GenerateCode(accountSecretKey, iterationCounter + i, digits, sha) == twoFactorCodeFromClient) return true;
    }
    return false;
}

std::string AuthUtils::GenerateCode(const Bytes& secret, int64_t iterationCounter, int32_t digits, int32_t sha) {
    if (digits < 1 || digits > 9) return std::string();
    Bytes counter(8);
    auto value = static_cast<uint64_t>(iterationCounter);
    // Writes the counter big-endian, as HOTP requires: counter 1 becomes seven zero bytes and then
    // 1.
    for (int i = 7; i >= 0; --i) {
        counter[static_cast<size_t>(i)] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;
    }
    const Bytes digest = Hmac(sha, secret, counter);
    // The offset is 0 to 15, so the last byte read is at most index 18, inside even the 20 bytes
    // of SHA-1. The 0x7F mask keeps the number to 31 bits.
    const size_t o = digest.back() & 0x0F;
    const uint32_t binary = (uint32_t(digest[o] & 0x7F) << 24) | (uint32_t(digest[o + 1]) << 16) |
                            (uint32_t(digest[o + 2]) << 8) | uint32_t(digest[o + 3]);
    // Nine digits give 1,000,000,000, the largest power of ten that fits in 32 bits.
    uint32_t modulo = 1;
    for (int32_t i = 0; i < digits; ++i) modulo *= 10;
    std::string code = std::to_string(binary % modulo);
    // A remainder of 1234 with six digits becomes 001234.
    return std::string(static_cast<size_t>(digits) - code.size(), '0') + code;
}

Bytes AuthUtils::Hmac(int32_t sha, const Bytes& key, const Bytes& data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    // An empty vector may return a null data pointer, so a valid address with length zero is
    // passed instead.
    static const uint8_t kEmpty = 0;
    HMAC(DigestFor(sha), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
         data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &size);
    out.resize(size);
    return out;
}

Bytes AuthUtils::Sha256(const Bytes& data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    static const uint8_t kEmpty = 0;
    EVP_Digest(data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &size, EVP_sha256(), nullptr);
    out.resize(size);
    return out;
}

}  // namespace Quorvik::Engine
