// Saving the profile: NetworkManager.SaveUser of a 256 KB document through the standalone
// storage into a committed prefs file, against a bare SQLite commit of the same bytes (one
// INSERT OR REPLACE, the store's own settings, the same folder). The save's time covers the
// text, both keys and the commit, with the main-thread queue pumped until the callback runs.
// The text step alone (ToRaw: records to text) is set beside the engine's JSON writer writing
// the same document from its tree of values, in MB/s.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/NetworkManager.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Prefs/Prefs.h"

namespace {

using namespace Quorvik::Engine;

class DataEntry : public JsonClass<DataEntry> {
public:
    DataEntry() : JsonClass(false) {}
    DataEntry(int32_t id, std::string name, double score) : JsonClass(true), id(id), name(std::move(name)), score(score) {}
    int32_t id = 0;
    std::string name;
    double score = 0.0;
    static void JsonFields(JsonAttribute::Table<DataEntry>& table) {
        table.Json("id", &DataEntry::id);
        table.Json("name", &DataEntry::name);
        table.Json("score", &DataEntry::score);
    }
};

class DataBench : public JsonClass<DataBench> {
public:
    DataBench() : JsonClass(false) {}
    explicit DataBench(bool valid) : JsonClass(valid) {}
    std::string uid, name;
    int64_t timestamp = 0;
    std::string version, category;
    std::vector<std::shared_ptr<DataEntry>> entries;
    static void JsonFields(JsonAttribute::Table<DataBench>& table) {
        table.Json("uid", &DataBench::uid);
        table.Json("name", &DataBench::name);
        table.Json("timestamp", &DataBench::timestamp);
        table.Json("version", &DataBench::version);
        table.Json("category", &DataBench::category);
        table.Json("entries", &DataBench::entries);
    }
};

// A root whose one section is a list of records, written afresh at every save.
class BenchProfile : public ProfileUser<DataBench> {
public:
    std::vector<std::shared_ptr<DataEntry>> entries;
    void FromData(const std::shared_ptr<DataBench>& data) override {
        entries = data->entries;
        ProfileUser<>::Init(StackLog::Empty(), data->uid, data->name, data->version, data->timestamp, data->category, {});
    }
    std::shared_ptr<DataBench> ToData() const override {
        auto data = std::make_shared<DataBench>(true);
        data->uid = uid;
        data->name = name;
        data->timestamp = timestamp;
        data->version = version;
        data->category = category;
        data->entries.reserve(entries.size());
        for (const auto& entry : entries) data->entries.push_back(std::make_shared<DataEntry>(entry->id, entry->name, entry->score));
        return data;
    }
};

struct Folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("trevalo_bench_save_" + std::to_string(::getpid()));
    Folder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Folder() { std::filesystem::remove_all(dir); }
};

// The bare commit, opened and written the way the prefs store does it.
class BareStore {
public:
    explicit BareStore(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(db, 2000);
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr);
    }
    ~BareStore() { sqlite3_close(db); }
    bool Commit(const std::string& text) {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, "manager.standalone.profile", -1, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 2, 2);
        sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
        return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* db = nullptr;
};

double Seconds(std::chrono::steady_clock::duration span) { return std::chrono::duration<double>(span).count(); }

void BM_SaveUserAgainstBareCommit(benchmark::State& state) {
    Folder folder;
    Vantor::Player::Reset();
    Vantor::MainThread::Bind();
    App::SetInfo(App::AppInfo(App::Platform()));
    Vantor::CancellationTokenSource exit;
    Async::Launch(App::Platform(), exit.Token());
    Vantor::Prefs::Open((folder.dir / "prefs.sqlite").string());
    auto* holder = Vantor::SceneObject::Create("GameLauncher");
    holder->AddComponent<GameLauncher>();
    auto* parent = Vantor::SceneObject::Create("Managers");
    GameLauncher::Launcher()->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
    Vantor::SceneObject::Create("Network", parent->transform())->AddComponent<NetworkManager>();
    Vantor::SceneObject::Create("Standalone", parent->transform())->AddComponent<StandaloneManager>();
    holder->SetActive(false);
    holder->SetActive(true);  // finds the managers under the parent
    NetworkManager* network = GameLauncher::Manager<NetworkManager>();

    auto profile = std::make_shared<BenchProfile>();
    profile->ProfileUser<>::Init("bench", "Bench", "1.0.0", 1767225600, "");
    for (int32_t i = 0; i < 3150; ++i)
        profile->entries.push_back(std::make_shared<DataEntry>(i, "entry-" + std::string(40, static_cast<char>('a' + i % 26)), i * 0.25));
    const std::string text = *profile->ToRaw();
    BareStore bare((folder.dir / "bare.sqlite").string());

    const std::shared_ptr<JsonObject> tree = JsonUtils::ObjectDecode(text);
    std::chrono::steady_clock::duration save{}, commit{}, raw{}, writer{};
    bool failed = false;
    for (auto _ : state) {
        profile->entries[0]->id += 1;  // the text changes, as a played profile's does
        auto start = std::chrono::steady_clock::now();
        bool done = false;
        network->SaveUser("bench", profile, true, [&] { done = true; });
        while (!done) Vantor::MainThread::Drain();
        save += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        failed = !bare.Commit(text) || failed;
        commit += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(profile->ToRaw());
        raw += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(JsonUtils::ObjectEncode(*tree));
        writer += std::chrono::steady_clock::now() - start;
    }
    if (failed || network == nullptr) state.SkipWithError("a commit failed");
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["saveUser_ms"] = Seconds(save) * 1000.0 / n;
    state.counters["bareCommit_ms"] = Seconds(commit) * 1000.0 / n;
    state.counters["toRaw_ms"] = Seconds(raw) * 1000.0 / n;
    state.counters["ratio"] = Seconds(save) / Seconds(commit);
    std::printf("SaveUser / bare commit = %.2f (%.3f ms / %.3f ms, %zu bytes)\n", Seconds(save) / Seconds(commit),
                Seconds(save) * 1000.0 / n, Seconds(commit) * 1000.0 / n, text.size());
    const double megabytes = static_cast<double>(text.size()) * n / 1e6;
    state.counters["toRaw_MBps"] = megabytes / Seconds(raw);
    state.counters["writer_MBps"] = megabytes / Seconds(writer);
    std::printf("profile text (ToRaw) %.0f MB/s, engine JSON writer on the same document %.0f MB/s (%.2fx)\n",
                megabytes / Seconds(raw), megabytes / Seconds(writer), Seconds(writer) / Seconds(raw));

    exit.Cancel();
    Vantor::Player::Reset();
    Async::Reset();
    Vantor::MainThread::Drain();
    Vantor::Prefs::Close();
    App::SetInfo(App::AppInfo());
}
BENCHMARK(BM_SaveUserAgainstBareCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
