/*
 * Runs the sheet service from launch to import against a test server. SetUp writes a temporary
 * resource tree with six sheet assets, three settings assets and a database that refers to them,
 * and registers the server's replies. Launch then starts the app at version 2.0 and steps frames
 * until the service reports that it has launched. Tests judge the outcome by server hits, log
 * lines and the imports that CountSettings records. The import switch and stored preferences have
 * to be set between SetUp and Launch, because the launch fetch already depends on them.
 */
#include "Runtime/Engine/Sheet/SheetGlobal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Date/RemoteServiceFixture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;

// A sheet-settings kind that notes each sheet it receives and the frame it came in.
class CountSettings : public SheetSettings {
public:
    struct Import {
        int32_t frame;
        std::string meta;
        std::string firstCell;
    };
    // Shared by all instances so that the order across s1, s2 and s3 can be checked; SetUp clears
    // it, as it would otherwise carry over between tests.
    static inline std::vector<std::pair<std::string, Import>> imports;

    bool SettingsType(std::string& findType) const override {
        // All instances answer to the same lookup name, whatever their asset name is.
        findType = "CountSettings";
        return true;
    }
    void ImportSheet(const SheetTable& table) override {
        std::string first;
        const auto& rows = table.TableSheet();
        // A table without rows or cells is recorded with an empty first cell.
        if (!rows.empty() && !rows[0].empty()) first = rows[0][0];
        imports.push_back({name(), {Vantor::Time::frameCount(), table.Meta().value_or(""), first}});
    }
};
// Registered nowhere: lookups of it fail.
class UnknownSettings : public SheetSettings {};

std::string Fixture(const std::string& name) {
    // Binary mode keeps the bytes of the workbook as they are on platforms that translate line
    // ends.
    std::ifstream in(std::string(TREVALO_FIXTURES) + "/remote/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Describes one sheet asset to be written as JSON; versions is pasted in unquoted, so it must
// itself be valid JSON.
struct Sheet {
    std::string name;
    std::string meta;
    std::string versions;  // JSON list
    std::string type;
    std::string path;
};

class SheetGlobalTest : public RemoteServiceFixture {
protected:
    // Copied into the service when its template is built, so a test must set it before Launch.
    // Being static lets the template lambda read it without a capture.
    static inline bool importSheets = false;

    void SetUp() override {
        RemoteServiceFixture::SetUp();
        SheetGlobal::RegisterTypes();
        Vantor::Type::Register<CountSettings>("CountSettings", "CountSettings", Vantor::Type::Of<SheetSettings>());
        // The registry outlives a single test, so the class is added only once per process.
        if (!Vantor::AssetRegistry::Has("CountSettings")) {
            Vantor::AssetRegistry::Register<CountSettings>("CountSettings", Vantor::AssetFieldTable<CountSettings>());
        }
        CountSettings::imports.clear();
        importSheets = false;
        // The process id and test name keep parallel runs out of each other's directories.
        dir = fs::temp_directory_path() / ("trevalo_sheets_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Sheets");
        // Both star sheets share the meta "*", and at app version 2.0 the one for 1.5 is chosen.
        // The sheet marked 9.0 fits nothing, and an empty version list sets no limit.
        const std::vector<Sheet> sheets = {
            {"star_old", "*", R"(["1.0"])", "Table", "/star_old.csv"},
            {"star_new", "*", R"(["1.5"])", "Table", "/star_new.csv"},
            {"levels", "levels", "[]", "Table", "/levels.csv"},
            {"future", "future", "[]", "Table", "/future.csv"},
            {"book", "book", "[]", "Excel", "/book.xlsx"},
            {"nofit", "nofit", R"(["9.0"])", "Table", "/nofit.csv"},
        };
        std::string refers;
        for (const auto& s : sheets) {
            std::ofstream(dir / "Resources/Sheets" / (s.name + ".json"))
                << R"({"$type": "SheetAsset", "remote": ")" << server.Base() << s.path << R"(", "type": ")" << s.type
                << R"(", "separator": "Comma", "warp": "Line", "version": "PlusMinus", "priority": 5, "meta": ")"
                << s.meta << R"(", "variant": {"packages": [], "platforms": [], "versions": )" << s.versions << "}}";
            // Each reference is put in front of the earlier ones, so nofit ends up first and
            // star_old last.
            refers = "\"Assets/Resources/Sheets/" + s.name + ".asset\"" + (refers.empty() ? "" : ", ") + refers;
        }
        for (const char* name : {"s1", "s2", "s3"}) {
            std::ofstream(dir / "Resources/Sheets" / (std::string(name) + ".json")) << R"({"$type": "CountSettings"})";
        }
        // References of one type are listed from the last to the first.
        std::ofstream(dir / "Resources/Database.json") << R"({
  "$type": "Quorvik.Engine.AppDatabase",
  "recordsResource": [
    {"type": "Quorvik.Engine.SheetGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/SheetGlobal.prefab"]},
    {"type": "CountSettings", "assembly": "", "refers": ["Assets/Resources/Sheets/s3.asset",
      "Assets/Resources/Sheets/s2.asset", "Assets/Resources/Sheets/s1.asset"]},
    {"type": "Quorvik.Engine.SheetAsset", "assembly": "", "refers": [)" + refers + R"(]}
  ]
})";
        // The lengths of these bodies matter: "new,2" with its line end gives the 6 characters
        // expected in the log.
        server.Set("/star_old.csv", {200, "old,1\n", 0});
        server.Set("/star_new.csv", {200, "new,2\n", 0});
        server.Set("/levels.csv", {200, "lvl,3\n", 0});
        // The literal is split after \xB1 because a hex escape would otherwise swallow the
        // following 3. The marked first cell gives the table version 3.0, which is above the app's
        // 2.0.
        server.Set("/future.csv", {200, "\xC2\xB1" "3.0\xC2\xB1,x\nfuture,4\n", 0});
        server.Set("/book.xlsx", {200, Fixture("book.xlsx"), 0});
        Vantor::Resources::SetRoot((dir / "Resources").string());
        // Drops what was loaded under an earlier root, so the assets are read from this test's
        // directory.
        Vantor::Resources::UnloadAll();
        Vantor::Prefs::Open((dir / "prefs.db").string());
    }
    void TearDown() override {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetInfo(App::AppInfo());
        Vantor::Resources::UnloadAll();
        Vantor::Resources::SetRoot("");
        Vantor::Prefs::Close();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        RemoteServiceFixture::TearDown();
        // Removed last, since the preferences database lies inside and has to be closed first.
        fs::remove_all(dir);
    }

    // A run of the app at version 2.0 up to the launched service.
    SheetGlobal* Launch(bool debug) {
        // The order matters: the app info is built from the platform, and the scene launch
        // dereferences the database, so each must be set before the step that uses it.
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.version = "2.0";
        profile.persistentDataPath = dir.string();
        Vantor::Device::SetProfile(profile);
        App::SetPlatform(App::AppPlatform(true, false, debug, false));
        App::SetInfo(App::AppInfo(App::Platform()));
        // The template path matches the SheetGlobal prefab reference in the database, without its
        // folder prefix and extension. Building the object in code lets the switch be set before
        // the service launches.
        Vantor::Templates::Register("Globals/SheetGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SheetGlobal");
            object->AddComponent<SheetGlobal>()->importSheets = importSheets;
            return object;
        });
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        SheetGlobal* service = nullptr;
        EXPECT_TRUE(AppGlobal::TryInstance(service));
        // Steps frames until the launch has finished. The result may still be null if the instance
        // was not found, so callers assert on it before use.
        EXPECT_TRUE(StepUntil([service] { return service && service->IsLaunch(); }));
        return service;
    }
    // Sums the hits on all six sheet paths, so a result of 0 or 1 also rules out requests for the
    // other sheets.
    int Downloads() {
        int total = 0;
        for (const char* path : {"/star_old.csv", "/star_new.csv", "/levels.csv", "/future.csv", "/book.xlsx",
                                 "/nofit.csv"}) {
            total += server.Hits(path);
        }
        return total;
    }
    // Lists what one settings asset received, in order of arrival, as meta and first cell: the new
    // star sheet reads "*=new".
    std::vector<std::string> Received(const std::string& settings) {
        std::vector<std::string> metas;
        for (const auto& [name, import] : CountSettings::imports) {
            if (name == settings) metas.push_back(import.meta + "=" + import.firstCell);
        }
        return metas;
    }

    fs::path dir;
};

TEST_F(SheetGlobalTest, PreLaunchCollectsTheAssetsAndResolvesOneSheetPerMeta) {
    SheetGlobal* service = Launch(true);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->settings.size(), 3u);
    EXPECT_EQ(service->sheets.size(), 6u);
    // The database lists the assets from s3 to s1, while the service reports them from s1 to s3.
    EXPECT_TRUE(Logged("Use settings:3\n---\ns1\ns2\ns3\n---"));
    std::vector<std::string> names;
    for (const auto& asset : SheetGlobal::ResolveRuntime()) names.push_back(asset->name());
    // Six sheets come down to four: star_old loses to star_new, and nofit has no version that
    // fits.
    EXPECT_EQ(names, (std::vector<std::string>{"star_new", "levels", "future", "book"}));
    EXPECT_TRUE(Logged("Can't resolve sheet for meta:<nofit>"));
}

TEST_F(SheetGlobalTest, AReleaseBuildFetchesNothingUnlessForced) {
    SheetGlobal* service = Launch(false);
    ASSERT_NE(service, nullptr);
    Vantor::Player::Step(3);
    EXPECT_EQ(Downloads(), 0);
    std::vector<std::string> lines;
    // The forced run fetches the sheets of all metas, although the launch itself fetched none.
    ASSERT_TRUE(Run(service->LaunchGlobal(true, SheetGlobal::ForceTimeout,
                                          [&lines](const std::string& line) { lines.push_back(line); })));
    EXPECT_EQ(server.Hits("/star_new.csv"), 1);
    EXPECT_EQ(server.Hits("/star_old.csv"), 0);
    EXPECT_EQ(server.Hits("/levels.csv") + server.Hits("/future.csv") + server.Hits("/book.xlsx"), 3);
    // The future sheet was downloaded too, but it is absent here because its table is newer than
    // the app.
    EXPECT_EQ(Received("s1"), (std::vector<std::string>{"*=new", "levels=lvl", "book=a"}));
}

TEST_F(SheetGlobalTest, TheStoredSwitchOffStopsTheLaunchFetch) {
    // Stored before Launch, since the switch is consulted for the launch fetch.
    PlayerPrefsUtils::SetBool(SheetGlobal::DebugKey, false, true);
    ASSERT_NE(Launch(true), nullptr);
    Vantor::Player::Step(3);
    EXPECT_EQ(Downloads(), 0);
}

TEST_F(SheetGlobalTest, TheLaunchFetchesOnlyStarSheetsAndWaitsForThem) {
    SheetGlobal* service = Launch(true);
    ASSERT_NE(service, nullptr);
    // Launched only once the fetch and its imports have ended.
    EXPECT_EQ(Received("s3"), (std::vector<std::string>{"*=new"}));
    EXPECT_EQ(server.Hits("/star_new.csv"), 1);
    // With the import switch off, the launch requests the "*" sheet alone; levels, book and future
    // stay untouched.
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(Logged("star_new:6c"));
    EXPECT_TRUE(Logged("star_new:status<update>"));
}

TEST_F(SheetGlobalTest, ANewerTableIsSkippedAndSettingsTakeSheetsFrameByFrame) {
    importSheets = true;
    ASSERT_NE(Launch(true), nullptr);
    EXPECT_TRUE(Logged("future:status<skip> table<3.0> app<2.0>"));
    EXPECT_TRUE(Logged("future:17c"));  // the two plus-minus signs count one each
    EXPECT_TRUE(Logged("book:status<update>"));
    for (const char* name : {"s1", "s2", "s3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Received(name), (std::vector<std::string>{"*=new", "levels=lvl", "book=a"}));
    }
    // One settings asset a frame, in index order.
    ASSERT_EQ(CountSettings::imports.size(), 9u);
    // The first three entries are one sheet handed to s1, s2 and s3, each a frame after the one
    // before.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(CountSettings::imports[i].first, "s" + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_EQ(CountSettings::imports[i].second.frame, CountSettings::imports[i - 1].second.frame + 1);
        }
    }
}

TEST_F(SheetGlobalTest, DeveloperPageShowsTheSwitchesAndOneWindowPerSheet) {
    SheetGlobal* service = Launch(true);
    ASSERT_NE(service, nullptr);
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    // The page shows the two switches and the button for all sheets, followed by one entry per
    // asset, including those that did not resolve.
    std::vector<std::string> expected{"Import=False", "Fetch<True>", "Force Fetch <ALL>"};
    for (const auto& asset : service->sheets) expected.push_back(asset->name());
    EXPECT_EQ(recorder.PageTexts("Sheets"), expected);
    EXPECT_EQ(recorder.WindowTexts("Sheets", "levels"),
              (std::vector<std::string>{"Meta=levels", "Priority=5", "Force Fetch"}));
    // The switch button stores the opposite of what it shows.
    ASSERT_TRUE(recorder.Click("Sheets", "Fetch<True>"));
    // The default is the opposite of the expected value, so a key that was never stored would fail
    // the check. The same holds for the second click below.
    EXPECT_FALSE(PlayerPrefsUtils::GetBool(SheetGlobal::DebugKey, true));
    EXPECT_EQ(recorder.PageTexts("Sheets")[1], "Fetch<False>");
    ASSERT_TRUE(recorder.Click("Sheets", "Fetch<False>"));
    EXPECT_TRUE(PlayerPrefsUtils::GetBool(SheetGlobal::DebugKey, false));
}

TEST_F(SheetGlobalTest, ForcedFetchesFromThePageRunInAReleaseBuildBehindAPopup) {
    SheetGlobal* service = Launch(false);
    ASSERT_NE(service, nullptr);
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    ASSERT_TRUE(recorder.Click("Sheets", "levels", "Force Fetch"));
    // The popup carries a close callback that works as a poll: it returns true once the fetch is
    // done, and the test steps frames until then.
    auto shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.message);
    EXPECT_EQ(*shown.message, "WAIT....");
    EXPECT_TRUE(StepUntil([&shown] { return shown.close(); }));
    EXPECT_EQ(server.Hits("/levels.csv"), 1);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(Logged("[SheetGlobal]:levels:status<update>"));
    shown.dismiss();

    ASSERT_TRUE(recorder.Click("Sheets", "Force Fetch <ALL>"));
    shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.close);
    // Polled right after the click, before any frame has run, the fetch is still under way.
    EXPECT_FALSE(shown.close());
    EXPECT_TRUE(StepUntil([&shown] { return shown.close(); }));
    EXPECT_EQ(server.Hits("/star_new.csv"), 1);
    // One hit came from the single fetch and one from the fetch of all sheets, so a forced fetch
    // requests the sheet again even if it was loaded before.
    EXPECT_EQ(server.Hits("/levels.csv"), 2);
    EXPECT_TRUE(Logged("[SheetGlobal]:book:status<update>"));
}

TEST_F(SheetGlobalTest, LookupsFindByKindAndCacheTheAnswer) {
    ASSERT_NE(Launch(false), nullptr);
    std::shared_ptr<CountSettings> found;
    // The first lookup takes the first asset in index order and caches it under the kind's name,
    // and the lookups below get that answer.
    ASSERT_TRUE(SheetGlobal::Is<CountSettings>(found));
    EXPECT_EQ(found->name(), "s1");
    // Answered from the cache even though the predicate would refuse s1.
    std::shared_ptr<CountSettings> again;
    ASSERT_TRUE(SheetGlobal::Is<CountSettings>([](const CountSettings& s) { return s.name() == "s2"; }, again));
    EXPECT_EQ(again, found);
    // By name with a predicate: the first accepted one.
    std::shared_ptr<CountSettings> second = SheetGlobal::As<CountSettings>(
        "CountSettings", [](const CountSettings& s) { return s.name() != "s1"; });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "s1");  // the name was cached by the first lookup
    EXPECT_EQ(SheetGlobal::Value<CountSettings>([](const CountSettings& s) { return s.name(); }), "s1");
    EXPECT_EQ(SheetGlobal::As<UnknownSettings>(), nullptr);
    EXPECT_TRUE(Logged("Can't find settings UnknownSettings"));
    // The fallback 3 is returned and the getter, which would give 7, plays no part.
    EXPECT_EQ(SheetGlobal::Value<UnknownSettings>([](const UnknownSettings&) { return 7; }, 3), 3);
}

}  // namespace
}  // namespace Quorvik::Engine
