#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

namespace fs = std::filesystem;
using Quorvik::Engine::StandaloneManager;

// Play over a store that cannot keep what it is given, or that does not read as it was written.
class PlaySavesTest : public OfflineRun {
protected:
    fs::path Folder() const { return data / "persistent"; }
    fs::path File() const { return Folder() / "prefs.sqlite"; }
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
    // The developer log's file of the last run, named by the app's id in the store.
    std::string LogFile() { return ReadAll(Folder() / (Stored("app.info.uid") + ".txt")); }
};

// A store that refuses every write: the error popup of the first save that writes stops play
// at once with one line and status 1, whether the run starts a new game (its first save) or
// loads a stored one (a day later: the autosave writes what the day changed).
TEST_F(PlaySavesTest, SavesThatFailStopPlayWithOneLine) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a stored profile" : "a first start");
        fs::remove_all(data);
        if (stored) {
            ASSERT_EQ(RunPlay("quit\n").status, PlayStatus::Playable);
            ASSERT_FALSE(StoredProfile().empty());
        }
        const std::string before = stored ? StoredProfile() : std::string();
        Vantor::Prefs::Open(File().string());
        Vantor::Prefs::FailSaves(true);  // as a full disk refuses; the run's own Close clears it
        const PlayRun run = RunPlay("wait 10\nquit\n", 0, "2026-01-02T09:00:00Z");
        EXPECT_EQ(run.status, PlayStatus::NoLevel) << run.out << run.err;
        EXPECT_EQ(run.err, "Saves to " + Folder().string() + " fail (disk full)\n") << run.out;
        EXPECT_EQ(run.out.find("Developer popup"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Reloaded"), std::string::npos) << run.out;
        EXPECT_EQ(StoredProfile(), before);
    }
}

// The same once play is under way: the store refuses the save that books a won level.
TEST_F(PlaySavesTest, ASaveThatFailsLaterStopsPlayTheSameWay) {
    ASSERT_EQ(RunPlay("quit\n", 1).status, PlayStatus::Playable);
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'manager.standalone.profile' AND "
        "instr(NEW.value, '\"levelsProgression\":2') > 0 BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    const PlayRun run = RunPlay("0 1\n2 1\npress ButtonNext\nwait 5\nquit\n", 1);
    EXPECT_NE(run.out.find("Completed"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, PlayStatus::NoLevel) << run.out << run.err;
    EXPECT_EQ(run.err, "Saves to " + Folder().string() + " fail (refused by the store)\n") << run.out;
    EXPECT_EQ(Count(run.out, "Developer popup"), 0u) << run.out;
}

// A save refused at any moment of a staged level's taps, its stages' boards, its victory and
// the presses on from there: the error popup's button restarts the game inside that save and
// the quit tears it down after the frame; play reads nothing of the old game again and ends
// with the one line and status 1. The store refuses the profile row once its "timestamp"
// reaches the play clock's start plus the moment: the first twelve seconds, then one moment
// in each later stretch between saves (up to the victory's Skip).
TEST_F(PlaySavesTest, ASaveThatFailsInATapsFramesStopsPlayWithOneLine) {
    static constexpr const char* Win = "4 1\n0 2\n0 4\n4 4\n0 1\n4 1\n0 4\n1 3\n4 0\n4 3\n"
                                       "wait 3\npress ButtonSkip\npress ButtonNext\nwait 5\nquit\n";
    Quorvik::Engine::DateTime start;
    ASSERT_TRUE(PlayClock::TryParseTime(PlayClockStart, start));
    const int64_t from = std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count();
    for (const int64_t seconds : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 19, 21, 26, 31, 36, 41}) {
        SCOPED_TRACE("refused from " + std::to_string(seconds) + " s on");
        fs::remove_all(data);
        ASSERT_EQ(RunPlay("quit\n", 1).status, PlayStatus::Playable);
        std::string save = StoredProfile();
        AtLevel(save, 27, FeaturesBut());
        SeasonOpened(save);
        StoreProfile(save);
        Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'manager.standalone.profile' AND "
            "json_extract(NEW.value, '$.timestamp') >= " + std::to_string(from + seconds) +
            " BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
        const PlayRun run = RunPlay(Win, 27);
        EXPECT_EQ(run.status, PlayStatus::NoLevel) << run.out;
        EXPECT_EQ(run.err, "Saves to " + Folder().string() + " fail (refused by the store)\n") << run.out;
    }
}

// A store cut short is set aside byte for byte; the player is told on the console and in the
// log, and a new game starts.
TEST_F(PlaySavesTest, ACutStoreIsReportedMovedAsideAndANewGameStarts) {
    ASSERT_EQ(RunPlay("0 1\n2 1\nquit\n", 1).status, PlayStatus::Completed);
    ASSERT_GT(fs::file_size(File()), 4096u);
    fs::resize_file(File(), 4096);
    const std::string cut = ReadAll(File());
    const PlayRun run = RunPlay("quit\n");
    const std::regex line("Saves in " + File().string() + R"( unreadable \([^()]+\): moved to )" + File().string() +
                          R"(\.corrupt; a new game starts\n)");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.err, found, line)) << run.err;
    EXPECT_EQ(Count(run.err, "Saves in "), 1u) << run.err;
    EXPECT_EQ(Count(LogFile(), found.str().substr(0, found.str().size() - 1)), 1u) << LogFile();
    EXPECT_EQ(ReadAll(File().string() + ".corrupt"), cut);
    EXPECT_NE(run.out.find("level 1  "), std::string::npos) << run.out;
    EXPECT_EQ(run.status, PlayStatus::Playable);
}

// A profile row whose kind does not match its value is damage: its bytes are kept under the
// backup key and the save is replaced, with the line that says so.
TEST_F(PlaySavesTest, AProfileRowOfAnotherKindIsKeptAndReplaced) {
    const std::string key = StandaloneManager::PrefsProfile;
    const struct {
        const char* name;
        const char* change;
    } cases[] = {
        {"kind 0", "kind = 0"},
        {"kind 7", "kind = 7"},
        {"a blob", "value = CAST(value AS BLOB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        ASSERT_EQ(RunPlay("quit\n").status, PlayStatus::Playable);
        const std::string text = StoredProfile();
        ASSERT_FALSE(text.empty());
        Sql(std::string("UPDATE prefs SET ") + c.change + " WHERE key = '" + key + "'");
        const PlayRun run = RunPlay("quit\n");
        EXPECT_NE(run.out.find("Save replaced by a new profile; the stored save is kept under \"" +
                               std::string(StandaloneManager::PrefsBackup) + "\"\n"),
                  std::string::npos)
            << run.out << run.err;
        EXPECT_EQ(Stored(StandaloneManager::PrefsBackup), text);
        // The new profile's row reads again.
        EXPECT_FALSE(StoredProfile().empty());
    }
}

}  // namespace
}  // namespace Trevalo
