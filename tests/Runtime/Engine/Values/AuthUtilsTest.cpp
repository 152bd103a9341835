/*
 * Checks time-based one-time codes, HMAC and SHA-256 against published vectors and against codes
 * the tests generate themselves. Text secrets and raw byte keys reach the same validation: a time
 * is turned into a step counter, a code is computed for it, and nearby counters are accepted as
 * far as the window allows. Codes built with GenerateCode are fed back to ValidateTwoFactor, so
 * the two must agree on key bytes, digit count and hash number. One test replaces the process-wide
 * game clock and has to put it back before it ends.
 */
#include "Runtime/Engine/Values/AuthUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "Runtime/Engine/Date/Global/DateGlobal.h"

using Quorvik::Engine::AuthUtils;
using Quorvik::Engine::Bytes;
using Quorvik::Engine::DataUtils;

namespace {

// The cast changes whole seconds into the tick unit of TimeSpan, so the DateTime is counted from
// the Unix epoch.
AuthUtils::DateTime At(int64_t unixSeconds) {
    return AuthUtils::DateTime(std::chrono::duration_cast<AuthUtils::TimeSpan>(std::chrono::seconds(unixSeconds)));
}

// Unwraps the decoded value without testing the result, so pass only well-formed, non-empty
// hexadecimal literals.
Bytes Hex(const std::string& text) { return DataUtils::FromBase16(text).Value(); }

}  // namespace

// RFC 6238 Appendix B, 8 digits, validated with no window.
TEST(AuthUtilsTest, AcceptsRfc6238Vectors) {
    // The three secrets are 20, 32 and 64 characters long, the digest sizes of SHA-1, SHA-256 and
    // SHA-512. The RFC codes come out only when each hash is paired with its own secret.
    const std::string sha1 = "12345678901234567890";
    const std::string sha256 = "12345678901234567890123456789012";
    const std::string sha512 = "1234567890123456789012345678901234567890123456789012345678901234";
    // The times probe step boundaries: 1111111109 / 30 gives counter 37037036 and 1111111111 gives
    // 37037037, so two seconds change the code. The last time, 20000000000, does not fit in 32
    // bits, hence the int64_t field. Codes are kept as text because 07081804 would lose its zero
    // as a number.
    const struct { int64_t time; const char* code; int32_t sha; } cases[] = {
        {59, "94287082", 0},          {59, "46119246", 1},          {59, "90693936", 2},
        {1111111109, "07081804", 0},  {1111111109, "68084774", 1},  {1111111109, "25091201", 2},
        {1111111111, "14050471", 0},  {1111111111, "67062674", 1},  {1111111111, "99943326", 2},
        {1234567890, "89005924", 0},  {1234567890, "91819424", 1},  {1234567890, "93441116", 2},
        {2000000000, "69279037", 0},  {2000000000, "90698825", 1},  {2000000000, "38618901", 2},
        {20000000000, "65353130", 0}, {20000000000, "77737706", 1}, {20000000000, "47863826", 2},
    };
    for (const auto& c : cases) {
        // Hash numbers are 0 for SHA-1, 1 for SHA-256 and 2 for SHA-512, the numbering
        // ValidateTwoFactor takes in its last argument.
        const std::string& secret = c.sha == 0 ? sha1 : (c.sha == 1 ? sha256 : sha512);
        EXPECT_TRUE(AuthUtils::ValidateTwoFactor(secret, c.code, At(c.time), AuthUtils::TIME_STEP,
                                                 AuthUtils::TimeSpan(0), 8, c.sha))
            << c.time << " sha " << c.sha;
        // One step later the same code is out of a zero window.
        EXPECT_FALSE(AuthUtils::ValidateTwoFactor(secret, c.code, At(c.time + 30), AuthUtils::TIME_STEP,
                                                  AuthUtils::TimeSpan(0), 8, c.sha))
            << c.time << " sha " << c.sha;
    }
}

// Also pins the other defaults of the short call: codes made with 6 digits and hash 2 must be
// accepted without naming either.
TEST(AuthUtilsTest, DefaultWindowIsTenStepsEachSide) {
    const std::string secret = "launch-secret";
    const Bytes key = DataUtils::FromUTF8(secret);
    const int64_t now = 1767000000;
    // 1767000000 / 30 is exactly 58900000, so the time sits at the very start of a step.
    const int64_t counter = now / 30;
    // Runs two steps past the window on both sides, so a limit that is off by one fails at delta
    // -11 or 11.
    for (int64_t delta = -12; delta <= 12; ++delta) {
        const std::string code = AuthUtils::GenerateCode(key, counter + delta, 6, 2);
        ASSERT_EQ(code.size(), 6u);
        const bool inside = delta >= -10 && delta <= 10;
        EXPECT_EQ(AuthUtils::ValidateTwoFactor(secret, code, At(now)), inside) << delta;
    }
}

// Without a time the code is checked against the game clock: a device an hour slow still takes
// the code of the corrected time and refuses the code of its own.
TEST(AuthUtilsTest, DefaultTimeIsTheGameClock) {
    using Quorvik::Engine::DateGlobal;
    const std::string secret = "launch-secret";
    const Bytes key = DataUtils::FromUTF8(secret);
    const int64_t device = 1767000000;
    DateGlobal::SetDeviceClock([device] { return DateGlobal::Clock::time_point(std::chrono::seconds(device)); });
    // An hour is 120 steps, far beyond the ten-step window. The two codes belong to counters
    // 58900120 and 58900000, so accepting one cannot be explained by tolerance for the other.
    DateGlobal::SetOffset(std::chrono::hours(1));
    const std::string corrected = AuthUtils::GenerateCode(key, (device + 3600) / 30, 6, 2);
    const std::string own = AuthUtils::GenerateCode(key, device / 30, 6, 2);
    // Both answers are taken while the replaced clock is in force and are checked only after it
    // has been restored.
    const bool takesCorrected = AuthUtils::ValidateTwoFactor(secret, corrected);
    const bool takesOwn = AuthUtils::ValidateTwoFactor(secret, own);
    // Offset and device clock are static state shared by the whole process. Left in place, they
    // would shift the time for later tests that use the default clock.
    DateGlobal::SetOffset(DateGlobal::Clock::duration::zero());
    DateGlobal::SetDeviceClock(nullptr);
    EXPECT_TRUE(takesCorrected);
    EXPECT_FALSE(takesOwn);
}

TEST(AuthUtilsTest, CodesAreExactText) {
    const Bytes key = DataUtils::FromUTF8("secret");
    // Find a counter whose code starts with a zero, then check it is not accepted without it.
    for (int64_t counter = 0; counter < 1000; ++counter) {
        // Roughly one code in ten begins with a zero, so the loop normally ends after a few
        // counters; the first hit is enough.
        const std::string code = AuthUtils::GenerateCode(key, counter, 6, 2);
        if (code[0] != '0') continue;
        EXPECT_TRUE(AuthUtils::ValidateTwoFactor(key, code, counter, 0, 6, 2));
        // Five characters with the same numeric value must fail, as must the right digits behind a
        // space. Comparing parsed numbers would let both through.
        EXPECT_FALSE(AuthUtils::ValidateTwoFactor(key, code.substr(1), counter, 0, 6, 2));
        EXPECT_FALSE(AuthUtils::ValidateTwoFactor(key, " " + code, counter, 0, 6, 2));
        return;
    }
    FAIL() << "no code with a leading zero in 1000 counters";
}

TEST(AuthUtilsTest, BadCodesAndOddParametersGiveFalse) {
    const Bytes key = DataUtils::FromUTF8("secret");
    EXPECT_FALSE(AuthUtils::ValidateTwoFactor("secret", ""));
    EXPECT_FALSE(AuthUtils::ValidateTwoFactor("secret", "abcdef"));
    // The digit count is refused at 0 and at 12; the result is false, not an exception.
    EXPECT_FALSE(AuthUtils::ValidateTwoFactor(key, "123456", 5, 0, 0, 2));
    EXPECT_FALSE(AuthUtils::ValidateTwoFactor(key, "123456", 5, 0, 12, 2));
    // A zero step means counter 0 and no window.
    const std::string code0 = AuthUtils::GenerateCode(key, 0, 6, 2);
    // The real time is far from counter 0, so acceptance shows that the zero step bypasses the
    // division by the step length.
    EXPECT_TRUE(AuthUtils::ValidateTwoFactor("secret", code0, At(1767000000), AuthUtils::TimeSpan(0),
                                             AuthUtils::TIME_OFFSET, 6, 2));
}

// RFC 4231 test cases 1-4, 6 and 7.
TEST(AuthUtilsTest, HmacMatchesRfc4231Vectors) {
    // 131 bytes exceed the block size of both hashes, 64 for SHA-256 and 128 for SHA-512, so the
    // key is hashed first in either variant.
    const Bytes key131(131, 0xaa);
    const struct { Bytes key; Bytes data; const char* sha256; const char* sha512; } cases[] = {
        {Bytes(20, 0x0b), DataUtils::FromUTF8("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
         "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
        {DataUtils::FromUTF8("Jefe"), DataUtils::FromUTF8("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
         "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe",
         "fa73b0089d56a284efb0f0756c890be9b1b5dbdd8ee81a3655f83e33b2279d39"
         "bf3e848279a722c806b485a47e67c807b946a337bee8942674278859e13292fb"},
        {Hex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, 0xcd),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b",
         "b0ba465637458c6990e5a8c5f61d4af7e576d97ff94b872de76f8050361ee3db"
         "a91ca5c11aa25eb4d679275cc5788063a5f19741120c4f2de2adebeb10a298dd"},
        {key131, DataUtils::FromUTF8("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54",
         "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f352"
         "6b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"},
        {key131,
         DataUtils::FromUTF8("This is a test using a larger than block-size key and a larger than block-size data. "
                             "The key needs to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2",
         "e37b6a775dc87dbaa4dfa9f96e5e3ffddebd71f8867289865df5a32d20cdc944"
         "b6022cac3c4982b10d5eeb55c3e4de15134676fb6de0446065c97440fa8c6a58"},
    };
    // Counts from zero over the table, not by RFC number: "case 4" in a failure message is RFC
    // test case 6.
    int index = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(AuthUtils::Hmac(1, c.key, c.data), Hex(c.sha256)) << "case " << index;
        EXPECT_EQ(AuthUtils::Hmac(2, c.key, c.data), Hex(c.sha512)) << "case " << index;
        ++index;
    }
}

TEST(AuthUtilsTest, Sha256MatchesFips180Vectors) {
    EXPECT_EQ(AuthUtils::Sha256(DataUtils::FromUTF8("abc")),
              Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Empty input is valid and has a digest of its own.
    EXPECT_EQ(AuthUtils::Sha256(Bytes{}),
              Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}
