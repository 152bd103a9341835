#include "Vantor/Prefs/Prefs.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Vantor/Debug/Debug.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The text a forked child wrote down its pipe before it ended, and how it ended. `body` gets
// the write end; the child ends when it returns.
struct Child {
    pid_t pid = -1;
    int read = -1;
    int hold = -1;  // the child blocks on the other end until this closes (or it is killed)

    static Child Start(const std::function<std::string()>& body) {
        int out[2], in[2];
        if (::pipe(out) != 0 || ::pipe(in) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(out[0]);
            ::close(in[1]);
            const std::string text = body();
            const bool written = ::write(out[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::close(out[1]);
            char byte = 0;
            while (::read(in[0], &byte, 1) > 0) {
            }
            _exit(written ? 0 : 1);
        }
        ::close(out[1]);
        ::close(in[0]);
        return {pid, out[0], in[1]};
    }
    // What the body returned: read until the child closes its end, after the body.
    std::string Said() const {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(read, buffer, sizeof(buffer))) > 0;) text.append(buffer, static_cast<size_t>(n));
        return text;
    }
    // Lets the child end (or kills it); its wait status.
    int End(bool kill = false) {
        if (kill) ::kill(pid, SIGKILL);
        ::close(hold);
        ::close(read);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

// As the unprivileged user, in the child: false when the system refuses the drop.
bool DropToNobody() { return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0; }

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.db";
        Debug::SetConsoleWriter([](const std::string&) {});
        logId = Debug::AddThreaded([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        Prefs::Close();
        Debug::RemoveThreaded(logId);
        Debug::SetConsoleWriter(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    fs::path file;
    std::vector<std::string> errors;
    uint64_t logId = 0;
};

TEST_F(PrefsTest, SavedValuesSurviveReopenWithTheirKinds) {
    const std::string hostile = "k'); DROP TABLE prefs; --";
    Prefs::Open(file.string());
    Prefs::SetInt("min", std::numeric_limits<int32_t>::min());
    Prefs::SetInt("max", std::numeric_limits<int32_t>::max());
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Prefs::SetString("text", "h\xC3\xA9llo\n\"quoted\"");
    Prefs::SetString("empty", "");
    Prefs::SetString(hostile, "'; DELETE FROM prefs; --");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("min"));

    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::File(), file.string());
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1.0f)));
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("text"), "h\xC3\xA9llo\n\"quoted\"");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString(hostile), "'; DELETE FROM prefs; --");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, ReadingAnotherKindGivesTheDefault) {
    Prefs::Open(file.string());
    Prefs::SetInt("i", 7);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "12");
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
    // A key holds one kind at a time: writing another kind replaces it, also on disk.
    Prefs::SetString("i", "now text");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsTest, OnlySavedChangesAndDeletesReachTheFile) {
    Prefs::Open(file.string());
    Prefs::SetInt("kept", 1);
    Prefs::SetInt("deleted", 2);
    Prefs::SetInt("changed", 3);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("deleted");
    Prefs::SetInt("changed", 4);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 5);
    Prefs::SetInt("kept", 6);
    Prefs::DeleteKey("changed");
    Prefs::Open(file.string());  // reopening drops what was set since the last Save
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_EQ(Prefs::GetInt("changed"), 4);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));

    Prefs::DeleteAll();
    Prefs::SetString("after", "x");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(file.string());
    EXPECT_FALSE(Prefs::HasKey("kept"));
    EXPECT_FALSE(Prefs::HasKey("changed"));
    EXPECT_EQ(Prefs::GetString("after"), "x");
}

// A set to the value a key already holds leaves nothing to write; any other (another kind, a
// float of other bits) must still reach the file. A failing store tells the two apart.
TEST_F(PrefsTest, SettingTheStoredValueAgainLeavesNothingToSave) {
    const struct {
        const char* name;
        void (*set)();
        bool writes;
    } cases[] = {
        {"same int", [] { Prefs::SetInt("i", 7); }, false},
        {"same float", [] { Prefs::SetFloat("f", 0.0f); }, false},
        {"same text", [] { Prefs::SetString("s", "x"); }, false},
        {"other int", [] { Prefs::SetInt("i", 8); }, true},
        {"negative zero", [] { Prefs::SetFloat("f", -0.0f); }, true},
        {"other kind", [] { Prefs::SetFloat("i", 7.0f); }, true},
        {"changed and back", [] { Prefs::SetInt("i", 9); Prefs::SetInt("i", 7); }, true},
    };
    for (const auto& c : cases) {
        Prefs::Open(file.string());
        Prefs::SetInt("i", 7);
        Prefs::SetFloat("f", 0.0f);
        Prefs::SetString("s", "x");
        ASSERT_TRUE(Prefs::Save());
        Prefs::FailSaves(true);
        c.set();
        EXPECT_EQ(Prefs::Save(), !c.writes) << c.name;
        Prefs::FailSaves(false);
        ASSERT_TRUE(Prefs::Save()) << c.name;
        Prefs::Open(file.string());
        if (std::string(c.name) == "negative zero") {
            EXPECT_TRUE(std::signbit(Prefs::GetFloat("f", 1.0f)));
        }
        if (std::string(c.name) == "changed and back") {
            EXPECT_EQ(Prefs::GetInt("i"), 7);
        }
    }
}

TEST_F(PrefsTest, StoppedProcessLosesOnlyWhatWasSetAfterItsLastSave) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs::Open(file.string());
        Prefs::SetInt("saved", 11);
        Prefs::SetString("name", "first");
        bool ok = Prefs::Save();
        Prefs::SetInt("unsaved", 12);
        Prefs::SetString("name", "second");
        _exit(ok ? 0 : 1);  // stops without Close or Save
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::GetInt("saved"), 11);
    EXPECT_EQ(Prefs::GetString("name"), "first");
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, BadFileIsLoggedMovedAsideAndReplacedByAnEmptyStore) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& f) { WriteAll(f, std::string("not a database\0\x01\x02", 17) + std::string(4096, 'x')); }},
        {"truncated header", [](const fs::path& f) { WriteAll(f, "SQLite format 3"); }},
        {"foreign schema", [](const fs::path& f) { Sql(f, "CREATE TABLE other (a, b); INSERT INTO other VALUES (1, 2)"); }},
        {"prefs without value column", [](const fs::path& f) { Sql(f, "CREATE TABLE prefs (key TEXT, kind INTEGER)"); }},
        // Saves would add a second row for a key.
        {"prefs without a unique key", [](const fs::path& f) {
             Sql(f, "CREATE TABLE prefs (key TEXT, kind INTEGER NOT NULL, value); INSERT INTO prefs VALUES ('b', 0, 1)");
         }},
        {"prefs keyed on two columns", [](const fs::path& f) {
             Sql(f, "CREATE TABLE prefs (key TEXT, kind INTEGER NOT NULL, value, PRIMARY KEY (key, kind))");
         }},
        {"a directory", [](const fs::path& f) { fs::create_directory(f); WriteAll(f / "inside", "kept"); }},
        // The store library reads it as empty, and would write over it.
        {"one byte", [](const fs::path& f) { WriteAll(f, "S"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove_all(file, ec);
        fs::remove_all(file.string() + ".corrupt", ec);
        errors.clear();
        c.make(file);
        bool wasDir = fs::is_directory(file);
        std::string before = wasDir ? "" : ReadAll(file);

        Prefs::Open(file.string());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_FALSE(Prefs::HasKey("a"));
        // Nothing lost: the old file is kept beside, byte for byte.
        fs::path aside = file.string() + ".corrupt";
        ASSERT_TRUE(fs::exists(aside));
        if (wasDir) EXPECT_EQ(ReadAll(aside / "inside"), "kept");
        else EXPECT_EQ(ReadAll(aside), before);
        // The fresh store works and persists.
        Prefs::SetInt("a", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Open(file.string());
        EXPECT_EQ(Prefs::GetInt("a"), 1);
        Prefs::Close();
    }
}

// A first save killed mid-write leaves a short file and its journal: the open's rollback makes
// it an empty store, with nothing set aside.
TEST_F(PrefsTest, AShortFileWithItsJournalIsLeftToTheRollback) {
    WriteAll(file, "S");
    WriteAll(file.string() + "-journal", std::string(512, '\0'));
    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::Refused().kind, Prefs::Refusal::Kind::None) << Prefs::Refused().line;
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
}

// A store the process may not open is the player's all the same: it stays where it is, byte for
// byte, and the run keeps nothing, saying why; once it may, the store reads again.
TEST_F(PrefsTest, AStoreThatCannotBeOpenedIsLeftInPlace) {
    Prefs::Open(file.string());
    Prefs::SetInt("saved", 7);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    const std::string before = ReadAll(file);
    ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    Child child = Child::Start([this] {
        if (!DropToNobody()) return std::string("refused");
        errors.clear();
        Prefs::Open(file.string());
        const Prefs::Refusal refused = Prefs::Refused();
        Prefs::SetInt("new", 1);
        const bool saved = Prefs::Save();
        return std::to_string(static_cast<int>(refused.kind)) + "|" + refused.reason + "|" + refused.line + "|" +
               std::to_string(errors.size()) + "|" + (errors.empty() ? "" : errors[0]) + "|" + (saved ? "saved" : "unsaved") +
               "|" + Prefs::SaveError() + "|" + std::to_string(Prefs::GetInt("saved"));
    });
    ASSERT_GT(child.pid, 0);
    const std::string said = child.Said();
    child.End();
    if (said == "refused") GTEST_SKIP() << "the system refuses to drop to an unprivileged user";
    const std::string reason = "unable to open database file";
    const std::string line = "Prefs: cannot open " + file.string() + " (" + reason + "); using memory only";
    EXPECT_EQ(said, std::to_string(static_cast<int>(Prefs::Refusal::Kind::Unopenable)) + "|" + reason + "|" + line + "|1|" +
                        line + "|unsaved|" + reason + "|0");
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    EXPECT_TRUE(ReadAll(file) == before) << "the store's bytes changed";
    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::GetInt("saved"), 7);
    EXPECT_FALSE(Prefs::HasKey("new"));
}

// While one process has the store open, another's Open leaves it alone: it reads nothing and
// saves nothing, and names the holder. Whether the holder ends or is killed, its claim goes.
TEST_F(PrefsTest, AStoreOpenInAnotherProcessIsLeftAlone) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the holder killed" : "the holder ends");
        Prefs::Close();
        std::error_code ec;
        fs::remove(file, ec);
        Child holder = Child::Start([this] {
            Prefs::Open(file.string());
            Prefs::SetInt("holder", 1);
            return std::string(Prefs::Save() ? "saved" : "unsaved");
        });
        ASSERT_GT(holder.pid, 0);
        ASSERT_EQ(holder.Said(), "saved");
        errors.clear();
        Prefs::Open(file.string());
        const Prefs::Refusal refused = Prefs::Refused();
        const std::string reason = "held by pid " + std::to_string(holder.pid);
        EXPECT_EQ(refused.kind, Prefs::Refusal::Kind::InUse);
        EXPECT_EQ(refused.reason, reason);
        EXPECT_EQ(refused.line, "Prefs: " + file.string() + " is in use (" + reason + "); using memory only");
        EXPECT_EQ(errors, std::vector<std::string>{refused.line});
        EXPECT_FALSE(Prefs::HasKey("holder"));
        Prefs::SetInt("other", 2);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(Prefs::SaveError(), reason);

        const int status = holder.End(killed);
        EXPECT_EQ(killed ? WIFSIGNALED(status) : WIFEXITED(status), true) << status;
        // A killed holder's pid stays in the claim file, which holds nothing now.
        if (killed) {
            EXPECT_EQ(ReadAll(file.string() + ".lock"), std::to_string(holder.pid) + "\n");
        }
        Prefs::Open(file.string());
        EXPECT_EQ(Prefs::Refused().kind, Prefs::Refusal::Kind::None) << Prefs::Refused().line;
        EXPECT_EQ(Prefs::GetInt("holder"), 1);
        EXPECT_FALSE(Prefs::HasKey("other"));
    }
}

// Where no claim file can be made the store opens as it would, without a claim to tell.
TEST_F(PrefsTest, AStoreWithoutAClaimFileOpensAsBefore) {
    fs::create_directory(file.string() + ".lock");
    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::Refused().kind, Prefs::Refusal::Kind::None);
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, SecondBadFileDoesNotOverwriteTheFirstOneSetAside) {
    WriteAll(file, std::string(600, 'A'));
    Prefs::Open(file.string());
    Prefs::Close();
    WriteAll(file, std::string(600, 'B'));
    Prefs::Open(file.string());
    EXPECT_EQ(ReadAll(file.string() + ".corrupt"), std::string(600, 'A'));
    EXPECT_EQ(ReadAll(file.string() + ".corrupt.1"), std::string(600, 'B'));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsTest, RowsOfUnknownKindAreSkippedAndTheRestIsRead) {
    Sql(file,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES ('good', 0, 5), ('odd kind', 9, 1), ('int as text', 0, 'x'),"
        "('too big', 0, 5000000000), ('f', 1, 1.5)");
    Prefs::Open(file.string());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Prefs::GetInt("good"), 5);
    EXPECT_EQ(Prefs::GetFloat("f"), 1.5f);
    EXPECT_FALSE(Prefs::HasKey("odd kind"));
    EXPECT_FALSE(Prefs::HasKey("int as text"));
    EXPECT_FALSE(Prefs::HasKey("too big"));
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
}

TEST_F(PrefsTest, AFailedSaveLogsTheStoresOwnError) {
    Prefs::Open(file.string());
    Sql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("(refused by the store)"), std::string::npos) << errors[0];
    EXPECT_EQ(Prefs::GetInt("a"), 1);  // still held, for the next save
}

TEST_F(PrefsTest, UnopenedStoreWorksInMemoryOnly) {
    Prefs::Close();
    Prefs::SetInt("a", 3);
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    EXPECT_FALSE(Prefs::Save());
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::File().empty());
}

TEST_F(PrefsTest, MissingFolderGivesMemoryStoreAndALogLine) {
    Prefs::Open((dir / "no" / "such" / "prefs.db").string());
    ASSERT_EQ(errors.size(), 1u);
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Prefs::Save());
    // Nothing was there to set aside: the store could not be made, and saves say why.
    const Prefs::Refusal refused = Prefs::Refused();
    EXPECT_EQ(refused.kind, Prefs::Refusal::Kind::MemoryOnly);
    EXPECT_TRUE(refused.aside.empty());
    EXPECT_EQ(refused.line, errors[0]);
    EXPECT_EQ(errors[0].find("cannot move"), std::string::npos) << errors[0];
    EXPECT_FALSE(refused.reason.empty());
    EXPECT_EQ(Prefs::SaveError(), refused.reason);
}

// What Open could not use is told apart, with where an unreadable file went; a clean open
// (and Close) leaves nothing to tell.
TEST_F(PrefsTest, OpenTellsWhatItCouldNotUse) {
    using Kind = Prefs::Refusal::Kind;
    WriteAll(file, std::string(4096, 'x'));
    Prefs::Open(file.string());
    Prefs::Refusal refused = Prefs::Refused();
    EXPECT_EQ(refused.kind, Kind::SetAside);
    EXPECT_EQ(refused.aside, file.string() + ".corrupt");
    EXPECT_FALSE(refused.reason.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(refused.line, errors[0]);
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::SaveError().empty());

    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::Refused().kind, Kind::None);
    EXPECT_TRUE(Prefs::Refused().line.empty());

    Prefs::Open((dir / "no" / "prefs.db").string());
    EXPECT_EQ(Prefs::Refused().kind, Kind::MemoryOnly);
    Prefs::Close();
    EXPECT_EQ(Prefs::Refused().kind, Kind::None);
}

// Why a save failed, in the store's words, until one writes.
TEST_F(PrefsTest, SaveErrorNamesTheLastFailure) {
    Prefs::Open(file.string());
    Prefs::SetInt("a", 1);
    Prefs::FailSaves(true);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveError(), "disk full");
    Prefs::FailSaves(false);
    Sql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveError(), "refused by the store");
    Sql(file, "DROP TRIGGER refuse");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::SaveError().empty());
}

// A row whose value does not read as its kind reads as absent, but its bytes stay known and in
// the file until the key is written or deleted; a revert reads the key as the file holds it.
TEST_F(PrefsTest, RowsOfAnotherKindKeepTheirBytesUntilReplaced) {
    Sql(file,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES ('text as int', 0, '{\"a\":1}'), ('blob', 2, CAST('bytes' AS BLOB)),"
        "('kind 7', 7, 'seven'), ('too big', 0, 5000000000), ('good', 2, 'g')");
    Prefs::Open(file.string());
    const struct {
        const char* key;
        const char* bytes;
    } rows[] = {{"text as int", "{\"a\":1}"}, {"blob", "bytes"}, {"kind 7", "seven"}, {"too big", "5000000000"}};
    for (const auto& row : rows) {
        std::string bytes;
        EXPECT_FALSE(Prefs::HasKey(row.key)) << row.key;
        ASSERT_TRUE(Prefs::TryUnreadable(row.key, bytes)) << row.key;
        EXPECT_EQ(bytes, row.bytes) << row.key;
    }
    std::string bytes;
    EXPECT_FALSE(Prefs::TryUnreadable("good", bytes));
    EXPECT_FALSE(Prefs::TryUnreadable("missing", bytes));

    // Written, deleted, or written and reverted: the file holds what the store says.
    Prefs::SetString("text as int", "replaced");
    Prefs::DeleteKey("blob");
    Prefs::SetString("kind 7", "unsaved");
    Prefs::Revert("kind 7");
    EXPECT_FALSE(Prefs::HasKey("kind 7"));
    Prefs::SetString("good", "changed");
    Prefs::Revert("good");
    EXPECT_EQ(Prefs::GetString("good"), "g");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(file.string());
    EXPECT_EQ(Prefs::GetString("text as int"), "replaced");
    EXPECT_FALSE(Prefs::TryUnreadable("text as int", bytes));
    EXPECT_FALSE(Prefs::TryUnreadable("blob", bytes));
    ASSERT_TRUE(Prefs::TryUnreadable("kind 7", bytes));
    EXPECT_EQ(bytes, "seven");
    EXPECT_EQ(Prefs::GetString("good"), "g");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::TryUnreadable("kind 7", bytes));
}

}  // namespace
}  // namespace Vantor
