/*
 * Pins the stored form of preferences, which matters because values saved earlier must still be
 * readable. PlayerPrefsUtils writes typed values, and the tests look at the same key through
 * Vantor::Prefs to see the raw integer or text, or plant a damaged one there. PrefsValue is tested
 * on top as a handle bound to one key. The store is process-wide state: the fixture opens it on a
 * fresh directory for each test, and Reopen shows what reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Runtime/Engine/Helpers/LogCapture.h"

using Quorvik::Engine::PlayerPrefsUtils;
using Quorvik::Engine::PrefsValue;
using Quorvik::Engine::TimeSpan;

namespace PrefsTypes {
enum class Quality : int32_t { Low = 0, Medium = 1, High = 2 };
// The members are separate bits, so 5 stands for Audio and Music together.
enum class Switch : int32_t { None = 0, Audio = 1, Haptics = 2, Music = 4 };

// The defaults are unlike the values the tests store, so a field that was filled in can be told
// from one that was read.
struct TrackType {
    std::string key = "none";
    std::string value = "unset";
    int32_t count = 3;
    float share = 0.1f;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<TrackType>& table) {
        table.Json("key", &TrackType::key);
        table.Json("value", &TrackType::value);
        table.Json("count", &TrackType::count);
        table.Json("share", &TrackType::share);
    }
};
}  // namespace PrefsTypes

namespace Quorvik::Engine {
// The names listed here are the stored text, so renaming one makes older entries unreadable. A
// specialization has to be declared before the first use that would instantiate the template.
template <>
struct EnumNames<PrefsTypes::Quality> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<PrefsTypes::Quality> Members[] = {{PrefsTypes::Quality::Low, "Low"},
                                                                  {PrefsTypes::Quality::Medium, "Medium"},
                                                                  {PrefsTypes::Quality::High, "High"}};
};
template <>
struct EnumNames<PrefsTypes::Switch> {
    // With Flags on, a combined value is written as its member names joined by a comma and a
    // blank.
    static constexpr bool Flags = true;
    static constexpr EnumMember<PrefsTypes::Switch> Members[] = {{PrefsTypes::Switch::None, "None"},
                                                                 {PrefsTypes::Switch::Audio, "Audio"},
                                                                 {PrefsTypes::Switch::Haptics, "Haptics"},
                                                                 {PrefsTypes::Switch::Music, "Music"}};
};
}  // namespace Quorvik::Engine

using namespace PrefsTypes;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run in parallel processes out of each
        // other's store.
        dir_ = std::filesystem::temp_directory_path() /
               ("trevalo_prefs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Vantor::Prefs::Open((dir_ / "prefs.db").string());
    }
    void TearDown() override {
        // The store is closed before its directory is deleted, so nothing holds or writes the
        // database file by then.
        Vantor::Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    // A restart: what was not saved is gone.
    void Reopen() {
        Vantor::Prefs::Close();
        Vantor::Prefs::Open((dir_ / "prefs.db").string());
    }

    std::filesystem::path dir_;
};

TEST_F(PrefsTest, BoolStoredForm) {
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("b", true));
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("b"));
    PlayerPrefsUtils::SetBool("b", false);
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("b", true));
    EXPECT_EQ(Vantor::Prefs::GetInt("b", -5), 0);
    PlayerPrefsUtils::SetBool("b", true);
    EXPECT_EQ(Vantor::Prefs::GetInt("b", -5), 1);
    // Only a stored 1 reads as true and 1010 yields the caller's default. The other integers here
    // read as false, even when the default is true.
    const struct { int32_t stored; bool defaultValue; bool read; } cases[] = {
        {1, false, true}, {0, true, false}, {2, true, false}, {-1, true, false}, {1010, true, true}, {1010, false, false},
    };
    for (const auto& c : cases) {
        Vantor::Prefs::SetInt("raw", c.stored);
        EXPECT_EQ(PlayerPrefsUtils::GetBool("raw", c.defaultValue), c.read) << c.stored;
    }
}

TEST_F(PrefsTest, TimeSpanStoredForm) {
    // Time is stored as text in whole milliseconds of 10,000 ticks, cut toward zero: 15000 ticks
    // become "1" and read back as 10000, and -27000 become "-2".
    const struct { int64_t ticks; const char* stored; int64_t readTicks; } cases[] = {
        {15000, "1", 10000}, {-27000, "-2", -20000}, {900000000, "90000", 900000000}, {9999, "0", 0},
    };
    for (const auto& c : cases) {
        PlayerPrefsUtils::SetTime("t", TimeSpan(c.ticks));
        EXPECT_EQ(Vantor::Prefs::GetString("t"), c.stored) << c.ticks;
        EXPECT_EQ(PlayerPrefsUtils::GetTime("t").count(), c.readTicks) << c.ticks;
    }
    const TimeSpan fallback = std::chrono::seconds(7);
    EXPECT_EQ(PlayerPrefsUtils::GetTime("missing", fallback), fallback);
    Vantor::Prefs::SetString("t", "90000");
    EXPECT_EQ(PlayerPrefsUtils::GetTime("t", fallback), std::chrono::seconds(90));

    LogCapture log;
    // The long number is a valid 64-bit integer, but as milliseconds it would overflow once
    // multiplied into ticks. It counts as damaged, like text that is not a whole number, and each
    // such read logs one warning and returns the fallback.
    for (const char* damaged : {"abc", "1.5", "9223372036854775807", "12x"}) {
        Vantor::Prefs::SetString("t", damaged);
        EXPECT_EQ(PlayerPrefsUtils::GetTime("t", fallback), fallback) << damaged;
    }
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[0].text.find("key<t>:damaged<abc>"), std::string::npos);
    EXPECT_EQ(log.lines[0].type, Vantor::LogType::Warning);
}

TEST_F(PrefsTest, EnumStoredForm) {
    PlayerPrefsUtils::SetEnum("q", Quality::High);
    EXPECT_EQ(Vantor::Prefs::GetString("q"), "High");
    EXPECT_EQ(PlayerPrefsUtils::GetEnum("q", Quality::Low), Quality::High);
    PlayerPrefsUtils::SetEnum("s", static_cast<Switch>(5));
    EXPECT_EQ(Vantor::Prefs::GetString("s"), "Audio, Music");
    EXPECT_EQ(PlayerPrefsUtils::GetEnum<Switch>("s"), static_cast<Switch>(5));
    // A number in place of a name is accepted, so "1" reads as Medium.
    Vantor::Prefs::SetString("q", "1");
    EXPECT_EQ(PlayerPrefsUtils::GetEnum("q", Quality::Low), Quality::Medium);
    EXPECT_EQ(PlayerPrefsUtils::GetEnum("none", Quality::Medium), Quality::Medium);
    LogCapture log;
    // Names are matched with their case, so "high" is unknown and gives the default plus one log
    // line.
    Vantor::Prefs::SetString("q", "high");
    EXPECT_EQ(PlayerPrefsUtils::GetEnum("q", Quality::Medium), Quality::Medium);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(PrefsTest, ObjectStoredForm) {
    // The initializer leaves out share, which keeps its default 0.1 and appears so in the stored
    // text.
    TrackType record{"att", "granted", 9};
    PlayerPrefsUtils::SetObject("track", record);
    // The engine's own writer: fields in table order, floats in their shortest form.
    EXPECT_EQ(Vantor::Prefs::GetString("track"), R"({"key":"att","value":"granted","count":9,"share":0.1})");
    const TrackType back = PlayerPrefsUtils::GetObject<TrackType>("track");
    EXPECT_EQ(back.key, "att");
    EXPECT_EQ(back.count, 9);

    // Fields missing from the stored text take the type's own defaults, so adding a field does not
    // invalidate older entries.
    Vantor::Prefs::SetString("track", R"({"key":"idfa"})");
    const TrackType partial = PlayerPrefsUtils::GetObject<TrackType>("track");
    EXPECT_EQ(partial.key, "idfa");
    EXPECT_EQ(partial.value, "unset");
    EXPECT_EQ(partial.count, 3);

    TrackType out{"x", "y", 1};
    // A missing key returns false and still overwrites out with a default object: "x" becomes
    // "none". An empty stored text counts as present and gives the defaults with true.
    EXPECT_FALSE(PlayerPrefsUtils::TryObject("missing", out));
    EXPECT_EQ(out.key, "none");
    Vantor::Prefs::SetString("empty", "");
    EXPECT_TRUE(PlayerPrefsUtils::TryObject("empty", out));
    EXPECT_EQ(out.value, "unset");

    LogCapture log;
    const TrackType fallback{"f", "f", 0};
    // An array and null are valid JSON but not objects, so they are treated like broken text:
    // fallback and one log line each.
    for (const char* damaged : {"{bad", "[1,2]", "null"}) {
        Vantor::Prefs::SetString("track", damaged);
        EXPECT_EQ(PlayerPrefsUtils::GetObject("track", fallback).key, "f") << damaged;
    }
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsStoredAsReplacementCharacters) {
    LogCapture log;
    // The byte FF never occurs in UTF-8. It is stored as the escape for U+FFFD and reads back as
    // the three bytes EF BF BD, so the original byte is lost and the text stays valid.
    PlayerPrefsUtils::SetObject("track", TrackType{"a\xFF", "ok", 1, 2.5f});
    EXPECT_EQ(Vantor::Prefs::GetString("track"), R"({"key":"a\ufffd","value":"ok","count":1,"share":2.5})");
    EXPECT_EQ(PlayerPrefsUtils::GetObject<TrackType>("track").key, "a\xEF\xBF\xBD");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("key <track>"), std::string::npos);
    // The value's log text goes through the same writer.
    const auto track = PrefsValue<>::Object<TrackType>("PVS_track", nullptr, nullptr, true);
    // C3 starts a two-byte character that never ends, and it becomes a single replacement
    // character. Logging is switched on here, so the bad text also passes through the log line.
    track.Value(TrackType{"\xC3", "v", 1, 0.5f});
    EXPECT_EQ(track.Value().key, "\xEF\xBF\xBD");
}

TEST_F(PrefsTest, SaveImmediatelyDecidesDurability) {
    PlayerPrefsUtils::SetInt("kept", 5);
    PlayerPrefsUtils::SetString("text", "a|b");
    PlayerPrefsUtils::SetFloat("f", 0.25f);
    PlayerPrefsUtils::SetInt("lost", 6, false);  // the store saves every change at once, so last
    Reopen();
    EXPECT_EQ(PlayerPrefsUtils::GetInt("kept"), 5);
    EXPECT_FALSE(PlayerPrefsUtils::HasKey("lost"));
    EXPECT_EQ(PlayerPrefsUtils::GetInt("lost", -1), -1);
    EXPECT_EQ(PlayerPrefsUtils::GetString("text"), "a|b");
    EXPECT_EQ(PlayerPrefsUtils::GetFloat("f"), 0.25f);
    // Deletions are saved without a separate call as well, which the second Reopen shows.
    PlayerPrefsUtils::DeleteKey("kept");
    Reopen();
    EXPECT_FALSE(PlayerPrefsUtils::HasKey("kept"));
    PlayerPrefsUtils::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefsUtils::HasKey("text"));
}

TEST_F(PrefsTest, PrefsValueReadsWritesAndDeletes) {
    const auto flag = PrefsValue<>::Bool("global.sheet.debug");
    EXPECT_FALSE(flag.Value());
    flag.Value(true);
    Reopen();
    EXPECT_TRUE(flag.Value());
    EXPECT_TRUE(flag.Has());
    // A handle keeps the key and not the value, so a delete through the copy is seen by the
    // original.
    const auto copy = flag;
    copy.Delete();
    EXPECT_FALSE(flag.Has());
    EXPECT_FALSE(flag.Value());

    const auto span = PrefsValue<>::TimeSpan("global.link.time");
    span.Value(TimeSpan(15000));
    // Reading gives 10000 and not the 15000 just written, so the value comes from the stored
    // milliseconds and not from a cache.
    EXPECT_EQ(span.Value(), TimeSpan(10000));
    const auto count = PrefsValue<>::Int("count");
    count.Set(4, false);
    Reopen();
    EXPECT_EQ(count.Value(), 0);

    const auto track = PrefsValue<>::Object<TrackType>("PVS_track");
    track.Value(TrackType{"k", "v", 1});
    EXPECT_EQ(track.Value().value, "v");

    // Built directly with two null arguments, the handle has no way to write or read: the write is
    // ignored and Get returns its fallback.
    const PrefsValue<std::string> bare("bare", nullptr, nullptr, false);
    bare.Value("ignored");
    EXPECT_FALSE(bare.Has());
    EXPECT_EQ(bare.Get("fallback"), "fallback");
}

TEST_F(PrefsTest, PrefsValueLogsBeforeStoring) {
    LogCapture log;
    // Starts at a count the log will not reach, so a setter that never ran would fail the check.
    // The setter records the count before it stores, which proves that the set line is written
    // first.
    size_t linesAtStore = 99;
    const auto value = PrefsValue<>::Int(
        "k", nullptr, [&](const std::string& key, const int32_t& v, bool save) {
            linesAtStore = log.lines.size();
            PlayerPrefsUtils::SetInt(key, v, save);
        },
        true);
    value.Value(5);
    EXPECT_EQ(linesAtStore, 1u);
    ASSERT_GE(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "[PrefsValue]:key<k>:set<5>");
    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(log.lines.back().text, "[PrefsValue]:key<k>:get<5>");
    value.Delete();
    EXPECT_EQ(log.lines.back().text, "[PrefsValue]:key<k>:delete");
    // Logging is off unless asked for, so this write must leave the line count as it was.
    const auto quiet = PrefsValue<>::Float("f");
    const size_t before = log.lines.size();
    quiet.Value(1.5f);
    EXPECT_EQ(log.lines.size(), before);
}
