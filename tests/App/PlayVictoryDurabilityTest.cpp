#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "tests/App/OfflineRun.h"
#include "tests/Runtime/Engine/ChildProcess.h"

namespace Trevalo {
namespace {

constexpr const char* DirVariable = "TREVALO_VICTORY_DURABILITY_DIR";
constexpr const char* WaitVariable = "TREVALO_VICTORY_DURABILITY_WAIT";
// The first level's win from a new game: its coins and the level it opens.
constexpr const char* Win = "0 1\n2 1\n";

std::filesystem::path PrefsFile(const std::filesystem::path& data) { return data / "persistent" / "prefs.sqlite"; }

// What the store holds of a win: the bank's coins and the progress level; -1 when unread.
struct Booked {
    int32_t coins = -1;
    int64_t level = -1;
    bool operator==(const Booked&) const = default;
};

std::string Describe(const Booked& booked) {
    return "coins " + std::to_string(booked.coins) + " level " + std::to_string(booked.level);
}

Booked FromText(const std::string& text) {
    Booked booked;
    MoneyTypeExtension::Currencies();
    DataTrevalo document;
    if (!document.TryJsonString(text) || !document.bank || !document.statistics) return booked;
    for (const auto& money : document.bank->valuesMoney)
        if (money.Type<MoneyType>() == MoneyType::Coins) booked.coins = money.Precision();
    booked.level = document.statistics->Long("levelsProgression");
    return booked;
}

// The profile row as another reader sees the file: its own read-only connection, which never
// takes the writer's cache or journal for what is committed.
std::string ReadOnlyProfile(const std::filesystem::path& data) {
    std::string text;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(PrefsFile(data).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(row, 1, Quorvik::Engine::StandaloneManager::PrefsProfile, -1, SQLITE_STATIC) == SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW && sqlite3_column_type(row, 0) == SQLITE_TEXT)
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return text;
}

// The script of a win whose Next is pressed `wait` seconds after the popup's buttons went live.
std::string Script(double wait) {
    std::ostringstream script;
    script << Win;
    if (wait > 0) script << "wait " << wait << "\n";
    script << "press ButtonNext\n";
    return script.str();
}

class PlayVictoryDurabilityTest : public OfflineRun {
protected:
    // A saved new game: the level before the win and the bank before its pay.
    Booked Start() {
        EXPECT_NE(RunPlay("quit\n").out.find("level 1"), std::string::npos);
        return FromText(ReadOnlyProfile(data));
    }
};

// Frame by frame from the start of the run to the lobby, what the store holds after each frame.
class PlayVictoryFrameTest : public PlayVictoryDurabilityTest, public ::testing::WithParamInterface<double> {
protected:
    void TearDown() override {
        Quorvik::Engine::GameLauncher::OnGameUpdate().Remove(watch);
        PlayVictoryDurabilityTest::TearDown();
    }
    Vantor::EventHandle watch{};
};

// Waits before Next over one autosave interval: whenever the autosave or the victory step's save
// lands, the store holds the old bank with the old level or the paid bank with the next level,
// never the paid bank with the level still to win (a replay would pay it again).
TEST_P(PlayVictoryFrameTest, TheStoreHoldsTheWinsPayOnlyWithItsLevel) {
    const Booked before = Start();
    ASSERT_GT(before.coins, 0);
    ASSERT_EQ(before.level, 1);
    std::vector<Booked> seen;
    std::string last;
    watch = Quorvik::Engine::GameLauncher::OnGameUpdate().Add([this, &seen, &last] {
        std::string text = ReadOnlyProfile(data);
        if (text == last) return;
        last = std::move(text);
        seen.push_back(FromText(last));
    });
    const PlayRun run = RunPlay(Script(GetParam()) + "quit\n");
    Quorvik::Engine::GameLauncher::OnGameUpdate().Remove(watch);
    ASSERT_NE(run.out.find("Lobby  level 2"), std::string::npos) << run.out;
    const Booked after = FromText(ReadOnlyProfile(data));
    EXPECT_GT(after.coins, before.coins);
    EXPECT_EQ(after.level, before.level + 1);
    ASSERT_FALSE(seen.empty());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("stored state " + std::to_string(i) + " of " + std::to_string(seen.size()));
        EXPECT_TRUE(seen[i] == before || seen[i] == after)
            << Describe(seen[i]) << "; before the win " << Describe(before) << ", after it " << Describe(after);
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, PlayVictoryFrameTest,
                         ::testing::Values(0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Wait" + std::to_string(static_cast<int>(info.param * 10)) + "Tenths";
                         });

// An endless play script: the win with its wait and Next, then time passing in the lobby; the
// marker file appears once Next is read, the victory popup's buttons live.
class Winning : public std::streambuf {
public:
    Winning(std::string lines, std::string marker) : lines(std::move(lines)), marker(std::move(marker)) {}

protected:
    int_type underflow() override {
        if (read < lines.size()) {
            const size_t end = lines.find('\n', read) + 1;
            line = lines.substr(read, end - read);
            read = end;
            if (line.starts_with("press ButtonNext")) std::ofstream(marker) << "1\n";
        } else {
            line = "wait 1\n";
        }
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line.front());
    }

private:
    std::string lines;
    std::string marker;
    std::string line;
    size_t read = 0;
};

// Run only as the child of the test below: wins the saved level and goes on until it is killed.
TEST(PlayVictoryChild, DISABLED_WinsUntilKilled) {
    const char* folder = std::getenv(DirVariable);
    const char* wait = std::getenv(WaitVariable);
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(wait, nullptr);
    const std::filesystem::path data = folder;
    Winning script(Script(std::atof(wait)), (data / "next.log").string());
    std::istream in(&script);
    OfflineRun::PlayAsChild(data, in, 0);
}

// Each part waits its time before Next: one interval of the autosave in steps of half a second.
class PlayVictoryKillTest : public PlayVictoryDurabilityTest, public ::testing::WithParamInterface<int> {
protected:
    // The data folder as the start left it, put back before each kill.
    std::filesystem::path saved = data.string() + "-saved";

    void TearDown() override {
        std::filesystem::remove_all(saved);
        PlayVictoryDurabilityTest::TearDown();
    }
    void Restore() {
        std::filesystem::remove_all(data);
        std::filesystem::copy(saved, data, std::filesystem::copy_options::recursive);
    }
    // The child killed during its victory: at the first commit that holds the pay, as seen by a
    // reader polling the store, or at a random instant after Next.
    void KillOverTheVictory(double wait, bool atPay, std::mt19937& random, const Booked& before) {
        Restore();
        const pid_t child = TestProcess::SpawnSelf("PlayVictoryChild.DISABLED_WinsUntilKilled",
                                                   {std::string(DirVariable) + "=" + data.string(),
                                                    std::string(WaitVariable) + "=" + std::to_string(wait)});
        ASSERT_GT(child, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(data / "next.log"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (atPay) {
            // A read that meets the child's write in progress finds nothing: it polls again.
            for (int32_t coins = before.coins; std::chrono::steady_clock::now() < until &&
                                               (coins == before.coins || coins < 0);)
                coins = FromText(ReadOnlyProfile(data)).coins;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
        }
        ASSERT_TRUE(TestProcess::Kill(child)) << "the child ended on its own";
    }
    // The store as the next start finds it: read-write, so a journal the kill left behind is
    // rolled back first; whole, or an empty state.
    Booked Reopened() {
        sqlite3* db = nullptr;
        bool intact = false;
        if (sqlite3_open_v2(PrefsFile(data).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW)
                intact = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
            sqlite3_finalize(check);
        }
        sqlite3_close(db);
        EXPECT_TRUE(intact);
        return intact ? FromText(ReadOnlyProfile(data)) : Booked();
    }
};

// Killed over the victory, the store holds the win whole or not at all, and a win not kept is
// paid once by its replay.
TEST_P(PlayVictoryKillTest, AKillOverTheVictoryKeepsThePayOnlyWithItsLevel) {
    const Booked before = Start();
    std::filesystem::remove_all(saved);
    std::filesystem::copy(data, saved, std::filesystem::copy_options::recursive);
    ASSERT_NE(RunPlay(Script(0) + "quit\n").out.find("Lobby  level 2"), std::string::npos);
    const Booked paid = FromText(ReadOnlyProfile(data));
    ASSERT_GT(paid.coins, before.coins);
    ASSERT_EQ(paid.level, before.level + 1);
    const double wait = GetParam() * 0.5;
    std::mt19937 random(1020 + GetParam());
    for (const bool atPay : {true, false}) {
        SCOPED_TRACE(atPay ? "killed at the pay's first commit" : "killed at a random instant");
        KillOverTheVictory(wait, atPay, random, before);
        const Booked kept = Reopened();
        EXPECT_TRUE(kept == before || kept == paid)
            << Describe(kept) << "; before the win " << Describe(before) << ", after it " << Describe(paid);
        if (kept != before) continue;
        // The tutorial's end may be kept without the win: the replay may start in the lobby.
        const std::string out = RunPlay("play\n" + Script(0) + "quit\n").out;
        EXPECT_EQ(FromText(ReadOnlyProfile(data)), paid) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, PlayVictoryKillTest, ::testing::Range(0, 11));

}  // namespace
}  // namespace Trevalo
