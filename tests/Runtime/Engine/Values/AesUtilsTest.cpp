/*
 * Checks AES in CBC mode on two levels. EncodeBytes and DecodeBytes take the key and the vector as
 * bytes and are compared with published vectors. Encode and Decode work on text with a hex key,
 * and their wire form is Base64 over the vector followed by the ciphertext. Failures are expected
 * as results that test false, not as exceptions.
 */
#include "Runtime/Engine/Values/AesUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Runtime/Engine/Values/DataUtils.h"

using Quorvik::Engine::AesUtils;
using Quorvik::Engine::Bytes;
using Quorvik::Engine::DataUtils;

namespace {

Bytes Hex(const char* text) { return DataUtils::FromBase16(text).Value(); }

std::string ReadText(const char* name) {
    // Opened as binary so that line endings reach the test unchanged.
    std::ifstream in(std::filesystem::path(TREVALO_FIXTURES) / "codecs" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* kIv = "000102030405060708090a0b0c0d0e0f";
const char* kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* kKey128 = "2b7e151628aed2a6abf7158809cf4f3c";
const char* kKey256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";

}  // namespace

// NIST SP 800-38A F.2.1/F.2.2 (AES-128), F.2.3/F.2.4 (AES-192), F.2.5/F.2.6 (AES-256). The
// published ciphertext is unpadded; PKCS#7 adds one block after it.
TEST(AesUtilsTest, CbcMatchesNistVectors) {
    // The key length selects the variant: 16, 24 or 32 bytes.
    const struct { const char* key; const char* cipher; } cases[] = {
        {kKey128, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                  "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
                  "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                  "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {kKey256, "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                  "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const auto& c : cases) {
        auto cipher = AesUtils::EncodeBytes(Hex(kPlain), Hex(c.key), Hex(kIv));
        ASSERT_TRUE(cipher) << c.key;
        // The plaintext is exactly four blocks, 64 bytes. Padding still adds a whole block in that
        // case, hence 80.
        ASSERT_EQ(cipher.Value().size(), 80u);
        // Only the first 64 bytes can be compared, since the published text has no padding block.
        EXPECT_EQ(Bytes(cipher.Value().begin(), cipher.Value().begin() + 64), Hex(c.cipher)) << c.key;
        auto plain = AesUtils::DecodeBytes(cipher.Value(), Hex(c.key), Hex(kIv));
        ASSERT_TRUE(plain) << c.key;
        EXPECT_EQ(plain.Value(), Hex(kPlain));
        // The unpadded published ciphertext ends in a 0x10 plaintext byte, which is no valid padding
        // only by luck of the last block; it must at least never crash and never give the plaintext.
        auto bare = AesUtils::DecodeBytes(Hex(c.cipher), Hex(c.key), Hex(kIv));
        if (bare) {
            EXPECT_NE(bare.Value(), Hex(kPlain));
        }
    }
}

TEST(AesUtilsTest, EncodeDrawsAFreshVectorEachTime) {
    const std::string payload = "{\"promo\":\"spring\",\"coins\":500}";
    auto a = AesUtils::Encode(payload, kKey128);
    auto b = AesUtils::Encode(payload, kKey128);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // The same text and key must give different output, because the vector is drawn anew for every
    // call.
    EXPECT_NE(a.Value(), b.Value());
    for (const auto* text : {&a.Value(), &b.Value()}) {
        // Decode needs no vector argument, as it reads the vector from the front of the data.
        auto back = AesUtils::Decode(*text, kKey128);
        ASSERT_TRUE(back);
        EXPECT_EQ(back.Value(), payload);
    }
    auto wire = DataUtils::FromBase64(a.Value());
    ASSERT_TRUE(wire);
    // 16 bytes of vector, then the 30-byte payload padded to 32.
    EXPECT_EQ(wire.Value().size(), 16u + 32u);
}

TEST(AesUtilsTest, DecodesTextEncryptedByOpenSslCommandLine) {
    std::string wire = ReadText("aes_openssl_cli.b64");
    while (!wire.empty() && (wire.back() == '\n' || wire.back() == '\r')) wire.pop_back();
    // The trailing line break of the file is gone by now, so Decode gets the bare Base64 text.
    auto back = AesUtils::Decode(wire, kKey256);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), ReadText("aes_plain.txt"));
}

TEST(AesUtilsTest, DecodeSkipsLeadingByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark. The last escape ends before "hello"
    // because h is no hex digit.
    const Bytes withBom = DataUtils::FromUTF8("\xEF\xBB\xBFhello");
    auto cipher = AesUtils::EncodeBytes(withBom, Hex(kKey128), Hex(kIv));
    ASSERT_TRUE(cipher);
    // EncodeBytes returns the ciphertext alone, so the vector is put in front by hand to get the
    // form that Decode reads.
    Bytes wire = Hex(kIv);
    wire.insert(wire.end(), cipher.Value().begin(), cipher.Value().end());
    auto back = AesUtils::Decode(DataUtils::ToBase64(wire), kKey128);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Value(), "hello");
}

TEST(AesUtilsTest, FailuresAreResults) {
    // The valid text is made first, so that the two later failures on it can only come from the
    // key.
    auto good = AesUtils::Encode("payload", kKey128);
    ASSERT_TRUE(good);
    EXPECT_FALSE(AesUtils::Encode("payload", "00112233"));              // 4-byte key
    EXPECT_FALSE(AesUtils::Encode("payload", ""));
    EXPECT_FALSE(AesUtils::Decode("not base64!", kKey128));
    EXPECT_FALSE(AesUtils::Decode(DataUtils::ToBase64(Bytes(15, 1)), kKey128));  // shorter than the vector
    EXPECT_FALSE(AesUtils::Decode(DataUtils::ToBase64(Bytes(16, 1)), kKey128));  // vector, no ciphertext
    EXPECT_FALSE(AesUtils::Decode(good.Value(), "00112233"));
    EXPECT_FALSE(AesUtils::Decode(good.Value(), "ffeeddccbbaa99887766554433221100"));  // wrong key: padding
    EXPECT_FALSE(AesUtils::DecodeBytes(Bytes(17, 0), Hex(kKey128), Hex(kIv)));        // not whole blocks
}
