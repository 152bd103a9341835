#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"

namespace SettingTests {

using namespace Quorvik::Engine;

// A payload whose mode and version each test sets.
struct Tunable : SettingValue, SettingAsset::ImportBundleJsonOf<Tunable> {
    static constexpr const char* FullTypeName = "ProgressSettings+ProgressConfigJson";
    static inline SettingType mode = SettingType::MemorySync;
    static inline int32_t version = 0;

    int32_t level = 0;
    std::string name;
    float speed = 0.0f;

    SettingType Type() const override { return mode; }
    int32_t Version() const override { return version; }
    static void JsonFields(JsonAttribute::Table<Tunable>& table) {
        table.Json("level", &Tunable::level);
        table.Json("name", &Tunable::name);
        table.Json("speed", &Tunable::speed);
    }
};

// A payload that no import source can fill.
struct Plain : SettingValue {
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialSettings+GUI";
    int32_t count = 0;
    static void JsonFields(JsonAttribute::Table<Plain>& table) { table.Json("count", &Plain::count); }
};

// Rows of sheet lines: "level,name" parses; a line whose first cell is "bad" fails after
// writing its name, so a failed import that leaked would show.
struct Row : SettingValue, SettingAsset::ImportBundleJsonOf<Row>, SettingAsset::IImportSheetTableLine,
             SettingAsset::IImportSheetTableArray {
    static constexpr const char* FullTypeName = "Level2Setup";
    int32_t level = 0;
    std::string name;
    std::string head;

    bool TryParse(const std::string& json) override {
        if (json.find("\"fail\"") != std::string::npos) {
            name = "partial";
            return false;
        }
        return JsonUtils::VantorObjectDecode(json, *this);
    }
    bool TryParse(const Line& line, const std::string& at, int32_t) override {
        if (line.size() < 2) return false;
        name = line[1];
        if (line[0] == "bad") return false;
        level = std::stoi(line[0]);
        head = at;
        return true;
    }
    bool TryParse(const Table& table, const std::string& at) override {
        if (table.empty() || table[0].size() < 2 || table[0][0] == "bad") return false;
        level = static_cast<int32_t>(table.size());
        name = table[0][1];
        head = at;
        return true;
    }
    static void JsonFields(JsonAttribute::Table<Row>& table) {
        table.Json("level", &Row::level);
        table.Json("name", &Row::name);
    }
};

// The settings asset of the tests, as the game declares one.
class ProgressSettings : public SettingAsset {
public:
    SettingValue::Object<Tunable> progressConfig;
    SettingValue::Array<Row> rewardRows;
    SettingValue::Object<Plain> plainValue;

protected:
    void SettingsMembers(Members& members) override {
        members.emplace_back("progressConfig", &progressConfig);
        members.emplace_back("rewardRows", &rewardRows);
        members.emplace_back("plainValue", &plainValue);
        SettingAsset::SettingsMembers(members);
    }
};

// A subclass adding one field: its own members come before the base class's.
class StoreSettings : public ProgressSettings {
public:
    SettingValue::Object<Row> offerRow;

protected:
    void SettingsMembers(Members& members) override {
        members.emplace_back("offerRow", &offerRow);
        ProgressSettings::SettingsMembers(members);
    }
};

// Registers the test types under the names the asset files and codes use.
inline void RegisterTypes() {
    static const bool once = [] {
        SettingValue::Register<Tunable>();
        SettingValue::Register<Plain>();
        SettingValue::Register<Row>();
        SettingAsset::Register<ProgressSettings>("ProgressSettings", "ProgressSettings");
        SettingAsset::Register<StoreSettings, ProgressSettings>("StoreSettings", "StoreSettings");
        SettingGlobal::RegisterTypes();
        BundleGlobal::RegisterTypes();
        return true;
    }();
    (void)once;
}

// A bundle source with fixed texts.
class FixedBundle : public ISettingBundle {
public:
    FixedBundle(std::string source, int32_t priority, std::vector<std::pair<std::string, std::string>> texts)
        : source(std::move(source)), priority(priority), texts(std::move(texts)) {}
    std::string SourceBundle() const override { return source; }
    int32_t PriorityBundle() const override { return priority; }
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        for (const auto& [k, v] : texts) {
            if (k == key) {
                json = v;
                return true;
            }
        }
        return false;
    }

private:
    std::string source;
    int32_t priority;
    std::vector<std::pair<std::string, std::string>> texts;
};

// A fresh preferences store in a temporary file for each test.
class PrefsFile {
public:
    PrefsFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        file = std::filesystem::temp_directory_path() /
               ("settings-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() + ".db");
        std::filesystem::remove(file);
        Vantor::Prefs::Open(file.string());
    }
    ~PrefsFile() {
        Vantor::Prefs::Close();
        std::filesystem::remove(file);
    }
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    // A new run: what was saved survives, anything else is gone.
    void Reopen() const {
        Vantor::Prefs::Close();
        Vantor::Prefs::Open(file.string());
    }

    std::filesystem::path file;
};

inline std::string Fixtures() { return std::string(TREVALO_FIXTURES) + "/settings"; }

// The application object with the settings registry and the bundle service, launched from the
// fixtures' asset index the way the start-up hooks launch it.
class GlobalScene {
public:
    static inline bool importBundles = false;

    GlobalScene() {
        RegisterTypes();
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::Resources::SetRoot(Fixtures() + "/Resources");
        Vantor::Resources::UnloadAll();
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        Vantor::Templates::Register("Globals/BundleGlobal", [] {
            auto* object = Vantor::SceneObject::Create("BundleGlobal");
            object->AddComponent<BundleGlobal>()->importBundles = importBundles;
            return object;
        });
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
    }
    ~GlobalScene() {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::UnloadAll();
        importBundles = false;
    }
    GlobalScene(const GlobalScene&) = delete;
    GlobalScene& operator=(const GlobalScene&) = delete;

    // The first frame runs every service's pre-launch step; the launches follow.
    static void Frames(int32_t count) { Vantor::Player::Step(count); }
};

}  // namespace SettingTests
