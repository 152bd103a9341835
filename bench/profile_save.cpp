// Saving the profile: NetworkManager.SaveUser of the game's own profile (ProfileTrevalo, read
// from the saved-profile fixture grown to about 256 KB with board players, season events and
// hard-mode levels) through the standalone storage into a committed prefs file, against a bare
// SQLite commit of the same bytes (one INSERT OR REPLACE, the store's own settings, the same
// folder). The save's time covers the text, both keys and the commit, with the main-thread
// queue pumped until the callback runs; it prints the save / commit ratio. Each save starts
// with the workers idle: a worker and the relay rest 10 ms after every action they move, so
// saves back to back would time that rest (whatever of it the bare commit leaves) instead of
// the save, and the ratio would follow the disk's speed. The game saves seconds apart. A second benchmark
// takes the text step alone (ToRaw, the path every save takes) in turns with the engine's JSON
// writer writing the same document from its tree of values, and prints both in MB/s.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"

namespace {

using namespace Quorvik::Engine;

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(TREVALO_FIXTURES) + "/profile/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

JsonObject& At(JsonObject& object, const char* key) { return *object.Find(key)->AsObject(); }
JsonArray& List(JsonObject& object, const char* key) { return *object.Find(key)->AsArray(); }

// `count` copies of the list's first element, each told apart by its field `key` (a text when
// `text`, a number otherwise).
void Grow(JsonArray& list, size_t count, const char* key, bool text) {
    const JsonObject first = *list.front().AsObject();
    list.clear();
    for (size_t i = 0; i < count; ++i) {
        auto element = std::make_shared<JsonObject>(first);
        if (text) element->Set(key, std::string(key) + "-" + std::to_string(i));
        else element->Set(key, static_cast<int64_t>(i + 1));
        list.push_back(element);
    }
}

// The fixture with long boards, many passed season events and hard-mode levels: a played profile.
std::string GrownDocument() {
    const std::shared_ptr<JsonObject> root = JsonUtils::ObjectDecode(Fixture("document.json"));
    Grow(List(At(At(*root, "leaderboard"), "leaderBoard"), "users"), 700, "uid", true);
    Grow(List(At(At(*root, "race"), "board"), "users"), 700, "uid", true);
    JsonArray& events = List(At(*root, "seasons"), "passedEvents");
    Grow(List(*events.front().AsObject(), "goals"), 6, "identifier", true);
    Grow(List(At(*events.front().AsObject(), "board"), "users"), 25, "uid", true);
    Grow(events, 40, "identifier", true);
    Grow(List(At(*root, "quests"), "levelsHard"), 300, "number", false);
    Grow(List(At(*root, "hardmode"), "levelsBasic"), 300, "number", false);
    return JsonUtils::ObjectEncode(*root);
}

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

// Past the 10 ms a worker and the relay rest after each action.
constexpr auto WorkerRest = std::chrono::milliseconds(12);

double Seconds(std::chrono::steady_clock::duration span) { return std::chrono::duration<double>(span).count(); }

// The settings registry over the profile fixtures' asset index, launched as start-up launches it.
void LaunchScene() {
    GameSettings::RegisterTypes();
    MoneyTypeExtension::Currencies();
    SettingGlobal::RegisterTypes();
    Vantor::Player::Reset();
    Vantor::MainThread::Bind();
    Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/profile/Resources");
    Vantor::Resources::UnloadAll();
    Vantor::Templates::Register("Globals/SettingGlobal", [] {
        auto* object = Vantor::SceneObject::Create("SettingGlobal");
        object->AddComponent<SettingGlobal>();
        return object;
    });
    App::SetDatabase(AppDatabase::Launch(App::Platform()));
    App::SetScene(App::AppScene::Launch(*App::Database()));
    Vantor::Player::Step(3);
}

void BM_SaveUserAgainstBareCommit(benchmark::State& state) {
    Folder folder;
    Vantor::Prefs::Open((folder.dir / "prefs.sqlite").string());
    LaunchScene();
    App::SetInfo(App::AppInfo(App::Platform()));
    Vantor::CancellationTokenSource exit;
    Async::Launch(App::Platform(), exit.Token());
    auto* holder = Vantor::SceneObject::Create("GameLauncher");
    holder->AddComponent<GameLauncher>();
    auto* parent = Vantor::SceneObject::Create("Managers");
    GameLauncher::Launcher()->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
    Vantor::SceneObject::Create("Network", parent->transform())->AddComponent<NetworkManager>();
    Vantor::SceneObject::Create("Standalone", parent->transform())->AddComponent<StandaloneManager>();
    holder->SetActive(false);
    holder->SetActive(true);  // finds the managers under the parent
    NetworkManager* network = GameLauncher::Manager<NetworkManager>();

    auto profile = std::make_shared<ProfileTrevalo>();
    profile->FromRaw(GrownDocument());
    ProfileStatistics* statistics = profile->Segment<ProfileStatistics>();
    const std::string text = profile->ToRaw().value_or("");
    // Skipped, the loop below does not run.
    if (profile->HasError() || !statistics || text.empty())
        state.SkipWithError(profile->Errors().empty() ? "the profile did not read" : profile->Errors()[0].c_str());
    BareStore bare((folder.dir / "bare.sqlite").string());

    std::chrono::steady_clock::duration save{}, commit{};
    bool failed = false;
    for (auto _ : state) {
        statistics->CarsMoved(statistics->CarsMoved() + 1);  // the text changes, as a played profile's does
        std::this_thread::sleep_for(WorkerRest);
        auto start = std::chrono::steady_clock::now();
        bool done = false;
        network->SaveUser("bench", profile, true, [&] { done = true; });
        while (!done) Vantor::MainThread::Drain();
        save += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        failed = !bare.Commit(text) || failed;
        commit += std::chrono::steady_clock::now() - start;
    }
    if (failed || network == nullptr) state.SkipWithError("a commit failed");
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["saveUser_ms"] = Seconds(save) * 1000.0 / n;
    state.counters["bareCommit_ms"] = Seconds(commit) * 1000.0 / n;
    state.counters["ratio"] = Seconds(save) / Seconds(commit);
    std::printf("SaveUser / bare commit = %.2f (%.3f ms / %.3f ms, %zu bytes)\n", Seconds(save) / Seconds(commit),
                Seconds(save) * 1000.0 / n, Seconds(commit) * 1000.0 / n, text.size());

    exit.Cancel();
    Vantor::Player::Reset();
    Async::Reset();
    Vantor::MainThread::Drain();
    App::SetScene(nullptr);
    App::SetDatabase(nullptr);
    Vantor::Resources::UnloadAll();
    Vantor::Prefs::Close();
    App::SetInfo(App::AppInfo());
}
BENCHMARK(BM_SaveUserAgainstBareCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text step alone, taken in turns with the engine's writer on the same document so that a
// busy machine slows both alike.
void BM_ProfileTextAgainstEngineWriter(benchmark::State& state) {
    Folder folder;
    Vantor::Prefs::Open((folder.dir / "prefs.sqlite").string());
    LaunchScene();
    auto profile = std::make_shared<ProfileTrevalo>();
    profile->FromRaw(GrownDocument());
    const std::string text = profile->ToRaw().value_or("");
    if (profile->HasError() || text.empty()) state.SkipWithError("the profile did not read");
    const std::shared_ptr<JsonObject> tree = JsonUtils::ObjectDecode(text);
    std::chrono::steady_clock::duration raw{}, writer{};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(profile->ToRaw());
        raw += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(JsonUtils::ObjectEncode(*tree));
        writer += std::chrono::steady_clock::now() - start;
    }
    const double megabytes = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["toRaw_MBps"] = megabytes / Seconds(raw);
    state.counters["writer_MBps"] = megabytes / Seconds(writer);
    state.counters["ratio"] = Seconds(writer) / Seconds(raw);
    std::printf("profile text (ToRaw) %.0f MB/s, engine JSON writer on the same document %.0f MB/s (%.2fx)\n",
                megabytes / Seconds(raw), megabytes / Seconds(writer), Seconds(writer) / Seconds(raw));

    Vantor::Player::Reset();
    App::SetScene(nullptr);
    App::SetDatabase(nullptr);
    Vantor::Resources::UnloadAll();
    Vantor::Prefs::Close();
}
BENCHMARK(BM_ProfileTextAgainstEngineWriter)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
