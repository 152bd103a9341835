#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <streambuf>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"
#include "tests/Runtime/Engine/ChildProcess.h"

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
class PlaySavesMomentTest : public PlaySavesTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(PlaySavesMomentTest, ASaveThatFailsInATapsFramesStopsPlayWithOneLine) {
    static constexpr const char* Win = "4 1\n0 2\n0 4\n4 4\n0 1\n4 1\n0 4\n1 3\n4 0\n4 3\n"
                                       "wait 3\npress ButtonSkip\npress ButtonNext\nwait 5\nquit\n";
    Quorvik::Engine::DateTime start;
    ASSERT_TRUE(PlayClock::TryParseTime(PlayClockStart, start));
    const int64_t from = std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count();
    ASSERT_EQ(RunPlay("quit\n", 1).status, PlayStatus::Playable);
    std::string save = StoredProfile();
    AtLevel(save, 27, FeaturesBut());
    SeasonOpened(save);
    StoreProfile(save);
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'manager.standalone.profile' AND "
        "json_extract(NEW.value, '$.timestamp') >= " + std::to_string(from + GetParam()) +
        " BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    const PlayRun run = RunPlay(Win, 27);
    EXPECT_EQ(run.status, PlayStatus::NoLevel) << run.out;
    EXPECT_EQ(run.err, "Saves to " + Folder().string() + " fail (refused by the store)\n") << run.out;
}

// A row a moment, each its own test: the whole table is long under the sanitizers.
INSTANTIATE_TEST_SUITE_P(Moments, PlaySavesMomentTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 19, 21, 26, 31, 36, 41),
                         [](const ::testing::TestParamInfo<int64_t>& info) { return "RefusedFrom" + std::to_string(info.param) + "s"; });

// A store cut short is set aside byte for byte; the player is told on the console and in the
// log, and a new game starts.
// A store cut to one byte too: the store library reads it as empty, and would start over it.
TEST_F(PlaySavesTest, ACutStoreIsReportedMovedAsideAndANewGameStarts) {
    for (const std::uintmax_t size : {4096u, 1u}) {
        SCOPED_TRACE("cut to " + std::to_string(size) + " bytes");
        fs::remove_all(data);
        ASSERT_EQ(RunPlay("0 1\n2 1\nquit\n", 1).status, PlayStatus::Completed);
        ASSERT_GT(fs::file_size(File()), 4096u);
        fs::resize_file(File(), size);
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

constexpr const char* ChildDirVariable = "TREVALO_SAVES_CHILD_DIR";
constexpr const char* ChildFdVariable = "TREVALO_SAVES_CHILD_FDS";

// A child run of the tests below, on their data folder, with two pipes: one it tells on, one
// it reads from. The child's ends are passed by number; the test's own stay out of the child.
struct ChildRun {
    pid_t pid = -1;
    int said = -1;   // what the child tells
    int input = -1;  // what the child reads once its script is played; closed, its input ends

    static ChildRun Start(const std::string& test, const fs::path& data) {
        int tell[2], feed[2];
        if (::pipe2(tell, O_CLOEXEC) != 0 || ::pipe2(feed, O_CLOEXEC) != 0) return {};
        ::fcntl(tell[1], F_SETFD, 0);
        ::fcntl(feed[0], F_SETFD, 0);
        ChildRun child;
        child.pid = TestProcess::SpawnSelf(test, {std::string(ChildDirVariable) + "=" + data.string(),
                                                  std::string(ChildFdVariable) + "=" + std::to_string(tell[1]) +
                                                      " " + std::to_string(feed[0])});
        ::close(tell[1]);
        ::close(feed[0]);
        child.said = tell[0];
        child.input = feed[1];
        return child;
    }
    // All the child tells until it closes its end (or ends).
    std::string Said() const {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(said, buffer, sizeof(buffer))) > 0;) text.append(buffer, static_cast<size_t>(n));
        return text;
    }
    // Its input ends; true when it then ended on its own.
    bool End() {
        ::close(input);
        ::close(said);
        int status = 0;
        return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    }
    // As in the child: its ends of the pipes.
    static void Ends(int& tell, int& feed) {
        const char* fds = std::getenv(ChildFdVariable);
        tell = feed = -1;
        if (fds != nullptr) std::sscanf(fds, "%d %d", &tell, &feed);
    }
};

// A script, then a hold: once every line is read, one byte goes down `tell` and the run reads
// on from `feed` until it closes.
class ThenHold : public std::streambuf {
public:
    ThenHold(std::string script, int tell, int feed) : script(std::move(script)), tell(tell), feed(feed) {}

protected:
    int_type underflow() override {
        if (!given) {
            given = true;
            setg(script.data(), script.data(), script.data() + script.size());
            return traits_type::to_int_type(script.front());
        }
        if (tell >= 0) {
            const char byte = 1;
            if (::write(tell, &byte, 1) != 1) return traits_type::eof();
            ::close(tell);
            tell = -1;
        }
        const ssize_t n = ::read(feed, buffer, sizeof(buffer));
        if (n <= 0) return traits_type::eof();
        setg(buffer, buffer, buffer + n);
        return traits_type::to_int_type(buffer[0]);
    }

private:
    std::string script;
    int tell;
    int feed;
    bool given = false;
    char buffer[256];
};

// Run only as the child of the tests below: wins level 1 and holds at a wait until its input ends.
TEST(PlaySavesChild, DISABLED_WinsAndHolds) {
    const char* folder = std::getenv(ChildDirVariable);
    ASSERT_NE(folder, nullptr);
    int tell = -1, feed = -1;
    ChildRun::Ends(tell, feed);
    ASSERT_GE(feed, 0);
    ThenHold script("0 1\n2 1\npress ButtonNext\nwait 1\n", tell, feed);
    std::istream in(&script);
    OfflineRun::PlayAsChild(folder, in);
}

// Run only as the child of the test below: plays the saved game as an unprivileged user, and
// tells its status and errors ("refused" when the system does not let it drop).
class PlaySavesNobody : public PlaySavesTest {
protected:
    void TearDown() override {
        data = fs::temp_directory_path() / ("trevalo-saves-child-" + std::to_string(::getpid()));  // the test's own
        PlaySavesTest::TearDown();
    }
};

TEST_F(PlaySavesNobody, DISABLED_PlaysTheSave) {
    const char* folder = std::getenv(ChildDirVariable);
    ASSERT_NE(folder, nullptr);
    int tell = -1, feed = -1;
    ChildRun::Ends(tell, feed);
    ASSERT_GE(tell, 0);
    data = folder;
    std::string said = "refused";
    if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
        const PlayRun run = RunPlay("quit\n");
        said = std::to_string(run.status) + "\n" + run.err;
    }
    ASSERT_EQ(::write(tell, said.data(), said.size()), static_cast<ssize_t>(said.size()));
}

// A store the player may not open is not damage: it stays in its place, byte for byte, the run
// says so and stops at its first save; once the player may open it, the save plays on.
TEST_F(PlaySavesTest, AStoreThePlayerMayNotOpenIsLeftInPlace) {
    ASSERT_EQ(RunPlay("0 1\n2 1\npress ButtonNext\nquit\n", 1).status, PlayStatus::Completed);
    const std::string bytes = ReadAll(File());
    for (const auto& entry : fs::recursive_directory_iterator(data)) ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
    fs::permissions(File(), fs::perms::none);
    ChildRun child = ChildRun::Start("PlaySavesNobody.DISABLED_PlaysTheSave", data);
    ASSERT_GT(child.pid, 0);
    const std::string said = child.Said();
    EXPECT_TRUE(child.End());
    if (said == "refused") GTEST_SKIP() << "the system refuses to drop to an unprivileged user";
    const std::string reason = "unable to open database file";
    const std::string line = "Saves in " + File().string() + " cannot be opened (" + reason + "): nothing of this run can be saved";
    EXPECT_EQ(said, std::to_string(PlayStatus::NoLevel) + "\n" + line + "\nSaves to " + Folder().string() + " fail (" + reason + ")\n");
    // The line is in the log of the run too.
    std::size_t logged = 0;
    for (const auto& entry : fs::directory_iterator(Folder()))
        if (entry.path().extension() == ".txt") logged += Count(ReadAll(entry.path()), line);
    EXPECT_EQ(logged, 1u);
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadAll(File()) == bytes) << "the store's bytes changed";
    const PlayRun run = RunPlay("quit\n");
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Lobby  level 2"), std::string::npos) << run.out;
}

// Two runs on one folder: while the first holds it, the second tells who does, writes nothing
// to the store and stops at its first save; what the first saved is what the store keeps.
TEST_F(PlaySavesTest, ASecondRunOnAHeldFolderSaysSoAndWritesNothing) {
    ChildRun holder = ChildRun::Start("PlaySavesChild.DISABLED_WinsAndHolds", data);
    ASSERT_GT(holder.pid, 0);
    ASSERT_EQ(holder.Said(), "\x01") << "the first run ended before its hold";
    // Every file of the folder but the runs' own logs: the store and the SDKs' queues.
    const auto files = [this] {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : fs::recursive_directory_iterator(Folder()))
            if (entry.is_regular_file() && entry.path().extension() != ".txt") bytes[entry.path().string()] = ReadAll(entry.path());
        return bytes;
    };
    const std::string held = ReadAll(File());
    const auto before = files();
    const PlayRun second = RunPlay("quit\n");
    const std::string reason = "held by pid " + std::to_string(holder.pid);
    EXPECT_EQ(second.err, "Saves in " + File().string() + " in use by another process (" + reason +
                              "): nothing of this run can be saved\nSaves to " + Folder().string() + " fail (" + reason + ")\n");
    EXPECT_EQ(second.status, PlayStatus::NoLevel) << second.out;
    EXPECT_TRUE(ReadAll(File()) == held) << "the second run wrote to the store";
    EXPECT_TRUE(files() == before) << "the second run wrote to the folder";
    EXPECT_TRUE(holder.End());
    const PlayRun next = RunPlay("quit\n");
    EXPECT_EQ(next.err, "");
    EXPECT_NE(next.out.find("Lobby  level 2"), std::string::npos) << next.out;
}

// The claim is the holder's lock, not its file: a run killed while it holds the folder leaves
// the file with its pid, and the next start plays the save as the killed run left it.
TEST_F(PlaySavesTest, AClaimLeftByAKilledRunHoldsNothing) {
    ChildRun holder = ChildRun::Start("PlaySavesChild.DISABLED_WinsAndHolds", data);
    ASSERT_GT(holder.pid, 0);
    ASSERT_EQ(holder.Said(), "\x01") << "the first run ended before its hold";
    ASSERT_TRUE(TestProcess::Kill(holder.pid));
    ::close(holder.input);
    ::close(holder.said);
    EXPECT_EQ(ReadAll(File().string() + ".lock"), std::to_string(holder.pid) + "\n");
    const PlayRun next = RunPlay("quit\n");
    EXPECT_EQ(next.err, "");
    EXPECT_EQ(next.status, PlayStatus::Playable);
    EXPECT_NE(next.out.find("Lobby  level 2"), std::string::npos) << next.out;
}

}  // namespace
}  // namespace Trevalo
