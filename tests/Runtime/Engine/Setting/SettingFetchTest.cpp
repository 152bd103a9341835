/*
 * Exercises one settings field through an import: CanRuntime admits an offer by mode and priority,
 * the JSON import changes the run-time value, and TryRuntime records the source and, in the Prefs
 * modes, stores a record under the code. Readers get the built object until a source has been
 * accepted, and the run-time value afterwards. Restarts are played by closing and reopening the
 * preferences file and making a new field, and once by a forked process. The payload's mode and
 * version are static members shared by all fields, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"
#include "tests/Runtime/Engine/Async/AsyncLaunched.h"

namespace SettingTests {
namespace {

using Source = SettingFetch::Source;
// Serves both as the code a field is offered under and as the key its record is stored under, so
// tests can read or plant that record directly.
const std::string Code = "progress_settings_progress_config_json";

// The preferences store is a member, so it is already open when SetUp runs and closes only after
// TearDown.
class SettingFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration happens once per process behind a static, so repeating it for each test
        // costs nothing.
        RegisterTypes();
        Tunable::mode = SettingType::MemorySync;
        Tunable::version = 0;
    }
    void TearDown() override {
        // The statics outlive the test, so a mode or version left behind would change how later
        // tests admit offers.
        Tunable::mode = SettingType::MemorySync;
        Tunable::version = 0;
    }
    // One import as an asset runs it: admission, the run-time change, then the bookkeeping.
    static bool Offer(SettingValue::Object<Tunable>& field, int32_t priority, int32_t level,
                      const std::string& source = "Source") {
        // Admission must come first: the import below changes the run-time value at once, so a
        // refused offer has to stop before it.
        if (!field.CanRuntime(Code, priority)) return false;
        // Only level is in the text, for example {"level":7}; name and speed are left out.
        if (!field.ImportRuntimeBundleJsonAsObject("{\"level\":" + std::to_string(level) + "}")) return false;
        return field.TryRuntime(Code, priority, source);
    }
    PrefsFile prefs;
};

TEST_F(SettingFetchTest, ModesAdmitByRankAndReadersGetTheRunTimeValueOnceActive) {
    struct Case {
        SettingType mode;
        std::vector<int32_t> offers;
        std::vector<bool> admitted;
    };
    // With the built source at priority 0, MemorySync takes an offer that equals or beats the last
    // accepted one, MemoryRetain only a higher one, and MemoryLock just the first. That is why -5
    // fails in the first two and passes in the third. In the Prefs modes the built 0 does not hold
    // back a first offer of -5. Built, and a value outside the enumeration, refuse the offer.
    const Case cases[] = {
        {SettingType::MemorySync, {101, 1001, 101, 1001}, {true, true, false, true}},
        {SettingType::MemoryRetain, {101, 1001, 101, 1001}, {true, true, false, false}},
        {SettingType::MemoryLock, {101, 1001, 5000}, {true, false, false}},
        {SettingType::MemorySync, {-5}, {false}},
        {SettingType::MemoryRetain, {-5}, {false}},
        {SettingType::MemoryLock, {-5}, {true}},
        {SettingType::PrefsSync, {-5, -5, -6}, {true, true, false}},
        {SettingType::PrefsRetain, {-5, -5}, {true, false}},
        {SettingType::PrefsLock, {-5, 1001}, {true, false}},
        {SettingType::Built, {1001}, {false}},
        {static_cast<SettingType>(7), {1001}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The cases share one code, so a stored record would leak into the next: the -5 kept by
        // the PrefsSync case would make PrefsRetain refuse its first -5.
        Vantor::Prefs::DeleteAll();
        Tunable::mode = c.mode;
        SettingValue::Object<Tunable> field;
        int32_t expected = 0;
        for (std::size_t i = 0; i < c.offers.size(); ++i) {
            // Each offer carries its position plus one as level, so the level read at the end
            // tells which offer won.
            EXPECT_EQ(Offer(field, c.offers[i], static_cast<int32_t>(i + 1)), c.admitted[i]) << "offer " << i;
            if (c.admitted[i]) expected = static_cast<int32_t>(i + 1);
        }
        // The last admitted offer must be in effect: the first case admits levels 1, 2 and 4 and
        // ends at 4, the second ends at 2. Where nothing was admitted the built level 0 remains.
        EXPECT_EQ(field.Value(Code).level, expected);
    }
}

TEST_F(SettingFetchTest, FreshFieldReadsBuiltAndListsTheBuiltSourceThenEachAccepted) {
    SettingValue::Object<Tunable> field;
    Tunable* value = nullptr;
    EXPECT_TRUE(field.TryValue(Code, value));
    // Comparing addresses shows that the reader gets the built object itself and not a copy of it.
    EXPECT_EQ(value, &field.ValueBuilt());
    EXPECT_FALSE(field.SyncRuntime());
    EXPECT_FALSE(field.PrefsRuntime());
    ASSERT_TRUE(Offer(field, 1001, 7, "FirebaseServer"));
    EXPECT_EQ(field.SourcesRuntime(), (std::vector<Source>{{"Built", 0, 0}, {"FirebaseServer", 1001, 0}}));
    EXPECT_TRUE(field.SyncRuntime());
    EXPECT_EQ(field.Value(Code).level, 7);
    EXPECT_EQ(field.ValueBuilt().level, 0);  // the built value never changes
}

TEST_F(SettingFetchTest, BuiltModeReadsBuiltAndAModeOutsideTheEnumerationReadsBuiltAsFalse) {
    Tunable::mode = SettingType::Built;
    SettingValue::Object<Tunable> built;
    Tunable* value = nullptr;
    EXPECT_TRUE(built.TryValue(Code, value));
    EXPECT_FALSE(built.TryRuntime(Code, 1, "x"));
    // Unlike Built, which answers true, an unknown mode answers false but still points the caller
    // at the built value, so the pointer is usable either way.
    Tunable::mode = static_cast<SettingType>(-1);
    SettingValue::Object<Tunable> odd;
    EXPECT_FALSE(odd.TryValue(Code, value));
    EXPECT_EQ(value, &odd.ValueBuilt());
}

TEST_F(SettingFetchTest, PrefsRetainValueSurvivesARestartListedWithItsPrefix) {
    Tunable::mode = SettingType::PrefsRetain;
    {
        SettingValue::Object<Tunable> field;
        ASSERT_TRUE(Offer(field, 1001, 42, "FirebaseServer"));
    }
    const std::string stored = Vantor::Prefs::GetString(Code);
    // Searching backwards from position 0 makes this a prefix test. The name is stored without the
    // PREFS- prefix, which appears only when a later run lists the source.
    EXPECT_EQ(stored.rfind("{\"source\":{\"name\":\"FirebaseServer\",\"priority\":1001,\"grade\":0},\"json\":\"", 0), 0u)
        << stored;
    prefs.Reopen();
    SettingValue::Object<Tunable> next;
    EXPECT_EQ(next.Value(Code).level, 42);
    EXPECT_EQ(next.SourcesRuntime(), (std::vector<Source>{{"Built", 0, 0}, {"PREFS-FirebaseServer", 1001, 0}}));
    EXPECT_TRUE(next.PrefsRuntime());
    // The stored priority still counts after the restart, so under PrefsRetain 1001 is refused as
    // equal and 1002 is taken.
    EXPECT_FALSE(Offer(next, 1001, 43));
    EXPECT_TRUE(Offer(next, 1002, 44, "PelvaneManager"));
    prefs.Reopen();
    SettingValue::Object<Tunable> third;
    EXPECT_EQ(third.Value(Code).level, 44);
    EXPECT_EQ(third.SourcesRuntime().back(), (Source{"PREFS-PelvaneManager", 1002, 0}));
}

TEST_F(SettingFetchTest, PrefsLockKeepsTheFirstValueInEveryLaterRunUntilItsKeyIsDeleted) {
    Tunable::mode = SettingType::PrefsLock;
    {
        SettingValue::Object<Tunable> field;
        ASSERT_TRUE(Offer(field, 1, 1));
    }
    // Two later runs are needed to show that a refused offer does not disturb the stored record
    // either.
    for (int run = 0; run < 2; ++run) {
        prefs.Reopen();
        SettingValue::Object<Tunable> field;
        // Nothing has read the value yet, so admission by itself must take the stored record into
        // account.
        EXPECT_FALSE(Offer(field, 100000, 2));
        EXPECT_EQ(field.Value(Code).level, 1);
    }
    PlayerPrefsUtils::DeleteKey(Code);
    prefs.Reopen();
    SettingValue::Object<Tunable> field;
    // With the key gone the lock is open again, and even priority 0 is enough.
    EXPECT_TRUE(Offer(field, 0, 3));
    EXPECT_EQ(field.Value(Code).level, 3);
}

TEST_F(SettingFetchTest, ARaisedVersionOutranksAValueStoredAtTheSamePriority) {
    Tunable::mode = SettingType::PrefsRetain;
    {
        SettingValue::Object<Tunable> field;
        ASSERT_TRUE(Offer(field, 1001, 1));
    }
    prefs.Reopen();
    Tunable::version = 1;
    SettingValue::Object<Tunable> field;
    // PrefsRetain would refuse a second 1001, but the stored record has grade 0 and the offer now
    // carries version 1 as its grade, which breaks the tie.
    EXPECT_TRUE(Offer(field, 1001, 2));
    EXPECT_EQ(field.SourcesRuntime().back(), (Source{"Source", 1001, 1}));
}

TEST_F(SettingFetchTest, DamagedRecordsCountAsNothingStoredAndAreReplacedByTheNextImport) {
    struct Case {
        const char* name;
        std::string stored;
    };
    const Case cases[] = {
        {"not JSON", "not json at all"},
        {"wrong member kind", "{\"source\":5,\"json\":\"{}\"}"},
        // The record reads but its payload does not: it must not half-fill the value.
        {"damaged payload", "{\"source\":{\"name\":\"Old\",\"priority\":9,\"grade\":0},\"json\":\"{\\\"level\\\":\\\"x\\\",\\\"name\\\":\\\"half\\\"}\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tunable::mode = SettingType::PrefsLock;
        // Also overwrites the good record that the previous case's import left under the same key.
        Vantor::Prefs::SetString(Code, c.stored);
        SettingValue::Object<Tunable> field;
        const Tunable& value = field.Value(Code);
        EXPECT_EQ(&value, &field.ValueBuilt());
        // The third record holds a readable name, "half", next to a level of the wrong kind; an
        // empty name shows that none of it got through.
        EXPECT_EQ(value.name, "");
        EXPECT_FALSE(field.PrefsRuntime());
        // PrefsLock refuses offers once a record counts, so taking priority 1, below the 9 written
        // in the third record, proves that the damaged one was ignored.
        EXPECT_TRUE(Offer(field, 1, 5));
        EXPECT_EQ(field.Value(Code).level, 5);
        SettingFetch::Record record;
        EXPECT_TRUE(JsonUtils::VantorObjectDecode(Vantor::Prefs::GetString(Code), record));
        EXPECT_EQ(record.source, (Source{"Source", 1, 0}));
    }
}

TEST_F(SettingFetchTest, LocalAndGlobalCodesStoreTwoRecordsAndALaterRunLoadsTheFirstAsked) {
    Tunable::mode = SettingType::PrefsSync;
    const std::string global = "progress_settings.progress_config";
    {
        SettingValue::Object<Tunable> field;
        // The three steps are spelled out because Offer is tied to one code. PrefsSync lets the
        // second code in at the same priority 10.
        ASSERT_TRUE(field.CanRuntime(Code, 10));
        ASSERT_TRUE(field.ImportRuntimeBundleJsonAsObject("{\"level\":1}"));
        ASSERT_TRUE(field.TryRuntime(Code, 10, "A"));
        ASSERT_TRUE(field.CanRuntime(global, 10));
        ASSERT_TRUE(field.ImportRuntimeBundleJsonAsObject("{\"level\":2}"));
        ASSERT_TRUE(field.TryRuntime(global, 10, "B"));
    }
    EXPECT_TRUE(Vantor::Prefs::HasKey(Code));
    EXPECT_TRUE(Vantor::Prefs::HasKey(global));
    prefs.Reopen();
    SettingValue::Object<Tunable> field;
    EXPECT_EQ(field.Value(Code).level, 1);
    EXPECT_EQ(field.Value(global).level, 1);  // loaded once, under the first code asked
    // The built source and the one loaded record; asking for the global code did not add the
    // second record.
    EXPECT_EQ(field.SourcesRuntime().size(), 2u);
}

TEST_F(SettingFetchTest, FailedImportLeavesTheRunTimeValueUntouched) {
    SettingValue::Object<Row> object;
    ASSERT_TRUE(object.ImportRuntimeBundleJsonAsObject("{\"name\":\"kept\"}"));
    // Row writes "partial" into its name before it reports failure, so the old name survives only
    // if the parse did not work on the live value.
    EXPECT_FALSE(object.ImportRuntimeBundleJsonAsObject("{\"name\":\"fail\"}"));
    EXPECT_EQ(object.ValueRuntime().name, "kept");

    SettingValue::Array<Row> list;
    ASSERT_TRUE(list.ImportRuntimeBundleJsonAsArray("[{\"level\":1},{\"level\":2}]"));
    // The first row parses and the second fails; the list must be replaced as a whole or not at
    // all, so both old rows stay.
    EXPECT_FALSE(list.ImportRuntimeBundleJsonAsArray("[{\"level\":3},{\"name\":\"fail\"}]"));
    ASSERT_EQ(list.ValueRuntime().size(), 2u);
    EXPECT_EQ(list.ValueRuntime()[1].level, 2);
}

TEST_F(SettingFetchTest, RunTimeValueStartsAsADeepCopyOfTheBuiltValue) {
    SettingValue::Array<Row> list;
    // Dereferencing the unique_ptr gives an lvalue string that lives until the end of the full
    // expression, long enough for the call.
    ASSERT_TRUE(list.ReadAsset(nlohmann::ordered_json::parse(R"({"built":[{"level":4,"name":"a"}],
        "builtSource":{"name":"Sheet","priority":3,"grade":0}})"),
                               *std::make_unique<std::string>()));
    EXPECT_EQ(list.SourceBuilt(), (Source{"Sheet", 3, 0}));
    ASSERT_EQ(list.ValueRuntime().size(), 1u);
    // Editing the run-time row must not reach the built row, which a shared or shallow copy would
    // allow.
    list.ValueRuntime()[0].level = 9;
    EXPECT_EQ(list.ValueBuilt()[0].level, 4);
    // The rows are wrapped in an object under "array", and Row's head is missing because its field
    // table does not list it.
    EXPECT_EQ(list.SerializeBuiltJson(), "{\"array\":[{\"level\":4,\"name\":\"a\"}]}");
}

// A setting accepted from a remote source and persisted by one process is read back by the
// next process with its source listed under the stored name.
TEST_F(SettingFetchTest, RemoteValuePersistedByOneProcessIsReadByTheNext) {
    Tunable::mode = SettingType::PrefsRetain;
    const std::string file = prefs.file.string();
    // Closed before the fork so that parent and child do not share one open store; each opens the
    // file for itself.
    Vantor::Prefs::Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Vantor::Prefs::Open(file);
        SettingValue::Object<Tunable> field;
        bool ok = field.CanRuntime(Code, 1001) &&
                  field.ImportRuntimeBundleJsonAsObject("{\"level\":77,\"name\":\"remote\",\"speed\":1.5}") &&
                  field.TryRuntime(Code, 1001, "FirebaseServer");
        // Leaving here also keeps the child out of the fixture's teardown, where the PrefsFile
        // destructor would delete the file the parent reads next.
        _exit(ok ? 0 : 1);  // no Close: only what the import saved may survive
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The exit code is the child's only report, since failures noted in its copy of the test state
    // would not reach the parent.
    ASSERT_EQ(WEXITSTATUS(status), 0);

    Vantor::Prefs::Open(file);
    SettingValue::Object<Tunable> field;
    const Tunable& value = field.Value(Code);
    EXPECT_EQ(value.level, 77);
    EXPECT_EQ(value.name, "remote");
    EXPECT_EQ(value.speed, 1.5f);
    EXPECT_EQ(field.SourcesRuntime(), (std::vector<Source>{{"Built", 0, 0}, {"PREFS-FirebaseServer", 1001, 0}}));
    EXPECT_FALSE(field.CanRuntime(Code, 1001));
    EXPECT_TRUE(field.CanRuntime(Code, 1002));
}

TEST_F(SettingFetchTest, DeveloperPushRecordsTheEditedPayloadInDebugBuildsOnly) {
    Quorvik::Engine::AsyncLaunched async;
    Quorvik::Engine::DevCapture capture;  // a debug build
    SettingValue::Object<Tunable> field;
    ASSERT_TRUE(Offer(field, 1001, 1, "FirebaseServer"));
    Tunable* value = nullptr;
    // An import has been accepted, so this points at the run-time value and the edit below changes
    // it in place.
    ASSERT_TRUE(field.TryValue(Code, value));
    value->level = 9;
    value->Fetch("Dev_OnDebug:396");
    // The push takes the given name but keeps the priority 1001 of the source accepted before it;
    // without a name it is listed as "---".
    EXPECT_EQ(field.SourcesRuntime().back(), (Source{"Dev_OnDebug:396", 1001, 0}));
    value->Fetch();
    EXPECT_EQ(field.SourcesRuntime().back().name, "---");
    // A push from another thread is recorded on the main thread.
    std::thread([value] { value->Fetch("worker"); }).join();
    ASSERT_TRUE(Quorvik::Engine::AsyncLaunched::Relayed());
    // The thread has ended, yet its push is only queued: the list changes when the main thread
    // drains its queue.
    EXPECT_EQ(field.SourcesRuntime().back().name, "---");
    Vantor::MainThread::Drain();
    EXPECT_EQ(field.SourcesRuntime().back().name, "worker");

    App::SetPlatform(App::AppPlatform());  // release
    SettingValue::Object<Tunable> release;
    ASSERT_TRUE(release.TryValue(Code, value));
    value->Fetch("x");
    // Only the built source is listed, so the push in a release build left no entry.
    EXPECT_EQ(release.SourcesRuntime().size(), 1u);
}

}  // namespace
}  // namespace SettingTests
