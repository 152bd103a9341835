#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Values/DataUtils.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// Time-based one-time codes (HOTP truncation over an HMAC of the step counter) that lock the
// developer options of the launch link, plus the hash primitives they stand on.
class AuthUtils {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using DateTime = Quorvik::Engine::DateTime;

    static constexpr TimeSpan TIME_STEP = std::chrono::seconds(30);
    static constexpr TimeSpan TIME_OFFSET = std::chrono::minutes(5);

    // sha: 1 HMAC-SHA256, 2 HMAC-SHA512, anything else HMAC-SHA1.
    static bool ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient);
    static bool ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  DateTime now);
    static bool ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  DateTime now, TimeSpan step, TimeSpan offset);
    static bool ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  DateTime now, TimeSpan step, TimeSpan offset, int32_t digits, int32_t sha);
    static bool ValidateTwoFactor(const Bytes& accountSecretKey, std::string_view twoFactorCodeFromClient,
                                  int64_t iterationCounter, int32_t iterationOffset, int32_t digits, int32_t sha);

    // The code of one counter, digits long with leading zeros; empty for digits outside 1 to 9.
    static std::string GenerateCode(const Bytes& secret, int64_t iterationCounter, int32_t digits, int32_t sha);

    static Bytes Hmac(int32_t sha, const Bytes& key, const Bytes& data);
    static Bytes Sha256(const Bytes& data);
};

}  // namespace Quorvik::Engine
