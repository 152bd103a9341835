/*
 * Tests the byte and text codecs: Base64 and its URL form, Base16, UTF-8 decoding and raw deflate.
 * Decoders that can fail return a result that converts to bool and carries either a value or an
 * error, so the tests check it before using the value. Compression is checked against itself and
 * against Python's zlib in both directions, because a round trip alone would miss a mistake shared
 * by both sides. The Python checks read a pair of fixture files holding the same content packed
 * and plain.
 */
#include "Runtime/Engine/Values/DataUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>

using Quorvik::Engine::Bytes;
using Quorvik::Engine::DataUtils;

namespace {

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened yields empty bytes, not an error.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// TREVALO_FIXTURES has to be defined at compile time as a path.
const std::filesystem::path kFixtures = std::filesystem::path(TREVALO_FIXTURES) / "codecs";

}  // namespace

TEST(DataUtilsTest, Base64MatchesRfc4648Vectors) {
    const struct { const char* plain; const char* encoded; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataUtils::ToBase64(DataUtils::FromUTF8(c.plain)), c.encoded) << c.plain;
        auto back = DataUtils::FromBase64(c.encoded);
        ASSERT_TRUE(back) << c.encoded;
        EXPECT_EQ(back.Value(), DataUtils::FromUTF8(c.plain)) << c.encoded;
    }
}

TEST(DataUtilsTest, Base64RejectsMalformedText) {
    // Covers missing, surplus and misplaced padding, foreign characters, and text continuing after
    // the padding. A failure leaves the value empty and gives an error text.
    for (const char* bad : {"Zg=", "Zg", "Z===", "%%%%", "Zm9v!", "Zg==Zg==", "=Zg="}) {
        auto r = DataUtils::FromBase64(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_TRUE(r.Value().empty()) << bad;
        EXPECT_FALSE(r.Error().empty()) << bad;
    }
    // Line breaks inside the text are skipped, not counted as foreign characters.
    auto spaced = DataUtils::FromBase64("Zm9v\r\nYmFy");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(DataUtils::ToUTF8(spaced.Value()), "foobar");
}

TEST(DataUtilsTest, UrlBase64SwapsAlphabetAndDropsPadding) {
    // These 24 bits split into the six-bit values 62, 63, 62 and 63, exactly the two symbols that
    // differ between the alphabets.
    const Bytes bytes{251, 255, 191};
    EXPECT_EQ(DataUtils::ToBase64(bytes), "+/+/");
    EXPECT_EQ(DataUtils::ToUrlBase64(bytes), "-_-_");
    auto back = DataUtils::FromUrlBase64("-_-_");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Value(), bytes);

    EXPECT_EQ(DataUtils::ToUrlBase64(DataUtils::FromUTF8("f")), "Zg");
    EXPECT_EQ(DataUtils::ToUrlBase64(DataUtils::FromUTF8("fo")), "Zm8");
    for (const char* text : {"Zg", "Zm8"}) {
        auto r = DataUtils::FromUrlBase64(text);
        ASSERT_TRUE(r) << text;
    }
    // A single left-over character holds six bits, too few for a byte, so no missing padding can
    // explain this length.
    EXPECT_FALSE(DataUtils::FromUrlBase64("Zm9vY"));  // length 1 mod 4
    EXPECT_FALSE(DataUtils::FromUrlBase64("Zm*v"));
}

TEST(DataUtilsTest, Base16ReadsEitherCaseAndIgnoresOddTail) {
    // The last text has an unpaired digit, which is dropped: 0F1 still gives the one byte 15.
    for (const char* text : {"0f", "0F", "0F1"}) {
        auto r = DataUtils::FromBase16(text);
        ASSERT_TRUE(r) << text;
        EXPECT_EQ(r.Value(), Bytes{15}) << text;
    }
    // One digit decodes to no bytes and succeeds, while the empty string below is a failure.
    auto one = DataUtils::FromBase16("a");
    ASSERT_TRUE(one);
    EXPECT_TRUE(one.Value().empty());
    EXPECT_FALSE(DataUtils::FromBase16(""));
    EXPECT_EQ(DataUtils::ToBase16(Bytes{10, 255}), "0AFF");
    EXPECT_EQ(DataUtils::ToBase16(Bytes{}), "");
}

TEST(DataUtilsTest, Utf8DecodingReplacesInvalidSequences) {
    EXPECT_EQ(DataUtils::ToUTF8(Bytes{0x61, 0xC3, 0xA9}), "a\xC3\xA9");
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the \xBD escape.
    EXPECT_EQ(DataUtils::ToUTF8(Bytes{0x61, 0xFF, 0x62}), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(DataUtils::ToUTF8(Bytes{0xE2, 0x82}), "\xEF\xBF\xBD");          // cut sequence
    // A0 cannot follow ED, so each of the three bytes is replaced separately, while the cut
    // sequence above was a valid beginning and gets one replacement.
    EXPECT_EQ(DataUtils::ToUTF8(Bytes{0xED, 0xA0, 0x80}), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
    // The arguments are start and count. Start 1 with count 2 gives "bc"; below, the same start in
    // a one-byte input runs past the end and fails.
    auto range = DataUtils::ToUTF8(Bytes{0x61, 0x62, 0x63}, 1, 2);
    ASSERT_TRUE(range);
    EXPECT_EQ(range.Value(), "bc");
    EXPECT_FALSE(DataUtils::ToUTF8(Bytes{0x61}, 1, 1));
}

TEST(DataUtilsTest, CompressRoundTripsIncludingEmpty) {
    // Empty input must pack to a non-empty stream, since FromCompress refuses zero bytes.
    for (const std::string& text : {std::string(), std::string("a"), std::string(100000, 'z'),
                                   std::string("{\"cells\":[\"a|1|2\"]}")}) {
        auto packed = DataUtils::ToCompress(DataUtils::FromUTF8(text));
        ASSERT_TRUE(packed);
        auto back = DataUtils::FromCompress(packed.Value());
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(DataUtils::ToUTF8(back.Value()), text);
    }
}

TEST(DataUtilsTest, InflatesRawDeflateWrittenByPython) {
    const Bytes packed = ReadFile(kFixtures / "python_raw_deflate.bin");
    const Bytes expected = ReadFile(kFixtures / "python_raw_deflate.txt");
    // Separates a missing or empty fixture from a real decoding failure.
    ASSERT_FALSE(packed.empty());
    auto back = DataUtils::FromCompress(packed);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), expected);
}

TEST(DataUtilsTest, PythonInflatesOurRawDeflate) {
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("trevalo_deflate_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Bytes plain = ReadFile(kFixtures / "python_raw_deflate.txt");
    auto packed = DataUtils::ToCompress(plain);
    ASSERT_TRUE(packed);
    WriteFile(dir / "in.bin", packed.Value());
    // The window argument -15 tells zlib to expect raw deflate without header or checksum. The
    // quotes around the paths keep a space in the temporary directory from splitting them.
    const std::string cmd = "python3 -c \"import sys,zlib; d=open(sys.argv[1],'rb').read(); "
                            "open(sys.argv[2],'wb').write(zlib.decompress(d,-15))\" '" +
                            (dir / "in.bin").string() + "' '" + (dir / "out.txt").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ReadFile(dir / "out.txt"), plain);
    std::filesystem::remove_all(dir);
}

TEST(DataUtilsTest, InflateFailsOnTruncatedOrCorruptStreams) {
    const Bytes packed = ReadFile(kFixtures / "python_raw_deflate.bin");
    // More than four bytes are needed so that the cuts of 1 and 3 leave something to decode and
    // the half cut is not zero.
    ASSERT_GT(packed.size(), 4u);
    for (size_t cut : {size_t(1), size_t(3), packed.size() / 2}) {
        Bytes truncated(packed.begin(), packed.end() - static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(DataUtils::FromCompress(truncated)) << "cut " << cut;
    }
    EXPECT_FALSE(DataUtils::FromCompress(Bytes{}));
    // The low three bits of the first byte announce a final block of type 3, which deflate
    // reserves, so decoding fails at once.
    EXPECT_FALSE(DataUtils::FromCompress(Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(DataUtilsTest, InflateStopsAtTheSizeLimit) {
    // A mebibyte of zeros packs to under 8192 bytes, so a small input can ask for a very large
    // output; the limit applies to the output size.
    const Bytes plain(1 << 20, 0);
    auto packed = DataUtils::ToCompress(plain);
    ASSERT_TRUE(packed);
    EXPECT_LT(packed.Value().size(), 8192u);
    auto limited = DataUtils::FromCompress(packed.Value(), 1000);
    EXPECT_FALSE(limited);
    EXPECT_TRUE(limited.Value().empty());
    // The limit is inclusive: an output of exactly that size succeeds.
    auto exact = DataUtils::FromCompress(packed.Value(), plain.size());
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact.Value().size(), plain.size());
}
