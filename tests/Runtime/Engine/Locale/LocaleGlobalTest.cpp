/*
 * Launches the locale service on copies of the shipped language assets and checks which language
 * it picks, stores and shows. Each test gets its own temporary folder for resources and
 * preferences, while the app, device, log and web settings are process-wide and are put back in
 * TearDown. A launch sets the device profile, then the app info, the database and the scene, and
 * plays frames until the service reports that it is up. Remote tables come from a local HTTP
 * server through the real web transport, so those tests wait in real time as well as in frames.
 */
#include "Runtime/Engine/Locale/LocaleGlobal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;
// What a lookup returns when it has no text to give: before launch, for an unknown key or for a
// blank one.
constexpr const char* Marker = "|*|=|*|";

// The shipped language assets under a resources folder of the test's own, with an index that
// names them and the service.
class LocaleGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // The process id and the test name keep runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("trevalo_locale_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early may have left this folder behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources");
        // The assets are copied because RemoteEnglish writes into the folder, and the source tree
        // must stay as it is.
        fs::copy(fs::path(TREVALO_SOURCE_DIR) / "Assets/Resources/Locales", dir / "Resources/Locales",
                 fs::copy_options::recursive);
        // French is listed before English, so a test that ends in English does not get it by being
        // first in this index.
        std::ofstream(dir / "Resources/Database.json") << R"({
  "$type": "Quorvik.Engine.AppDatabase",
  "recordsResource": [
    {"type": "Quorvik.Engine.LocaleGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/LocaleGlobal.prefab"]},
    {"type": "Quorvik.Engine.LocaleAsset", "assembly": "",
     "refers": ["Assets/Resources/Locales/LocaleFrench.asset", "Assets/Resources/Locales/LocaleEnglish.asset"]}
  ]
})";
        Vantor::Resources::SetRoot((dir / "Resources").string());
        // The preferences live in the test's folder: they last across several launches in one test
        // but never reach the next test.
        Vantor::Prefs::Open((dir / "prefs.db").string());
        // The console is silenced; the listener below still gets each line for the tests to
        // search.
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        listener = Vantor::Debug::AddThreaded(
            [this](const std::string& text, const std::string&, Vantor::LogType) { lines.push_back(text); });
        LocaleGlobal::RegisterTypes();
        // The platform comes first, because the developer tools below and the later launches are
        // built from it.
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
    }
    void TearDown() override {
        // The listener holds `this` and has to go before the fixture does; the resets below may
        // still log.
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Player::Reset();
        LocaleGlobal::Reset();
        Dev::Shutdown();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetInfo(App::AppInfo());
        App::SetPlatform(App::AppPlatform());
        Vantor::Debug::SetConsoleWriter(nullptr);
        // The preferences file lies in `dir`, so it is closed before the folder is removed.
        Vantor::Prefs::Close();
        Vantor::Resources::SetRoot("");
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        Vantor::WebTransport::Set(nullptr);
        fs::remove_all(dir);
    }

    // A fresh run of the app on a device of that language, up to the launched service.
    LocaleGlobal* Launch(const std::string& deviceLanguage) {
        // Clearing the player and the service makes a second call in the same test act like a new
        // start of the app. The preferences are left alone, so a language stored by the first run
        // is found by the second.
        Vantor::Player::Reset();
        LocaleGlobal::Reset();
        // The name is the prefab's path from the index without "Assets/Resources/" and the
        // extension. The template stands for that prefab and builds the object in code.
        Vantor::Templates::Register("Globals/LocaleGlobal", [] {
            auto* object = Vantor::SceneObject::Create("LocaleGlobal");
            object->AddComponent<LocaleGlobal>();
            return object;
        });
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.systemLanguage = deviceLanguage;
        profile.persistentDataPath = dir.string();
        // The device language has to be in place before the app info and the service are created.
        Vantor::Device::SetProfile(profile);
        App::SetInfo(App::AppInfo(App::Platform()));
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        // The scene is launched from the database, so the database must be set by now.
        App::SetScene(App::AppScene::Launch(*App::Database()));
        LocaleGlobal* service = nullptr;
        EXPECT_TRUE(AppGlobal::TryInstance(service));
        for (int frame = 0; service && !service->IsLaunch() && frame < 10; ++frame) Vantor::Player::Step(1);
        // A function that returns a value cannot use the ASSERT macros, so a failure is noted here
        // and a possibly null service goes back. That is why the callers assert the result.
        EXPECT_TRUE(service && service->IsLaunch());
        return service;
    }
    // The English asset's remote table on the local server, and the real web stack.
    void RemoteEnglish(const std::string& address) {
        // Call this before the launch, so that the service finds the new description. The address
        // is placed between two raw strings; the source still names the shipped English text, so
        // the remote table adds to a table that is already there.
        std::ofstream(dir / "Resources/Locales/LocaleEnglish.json") << R"({"$type": "LocaleAsset", "remote": ")" << address
                                                                     << R"(", "source": "Locales/Texts/english", "language": "English", "additional": [],
  "type": "Table", "separator": "Comma", "warp": "Line", "version": "PlusMinus",
  "variant": {"packages": [], "platforms": [], "versions": []}})";
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
    }
    // Plays frames until `done` holds; the bound only keeps a broken run from hanging.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is real time, not frames, because the server answers on its own threads. The
        // short sleep gives them time between frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The condition is asked once more, so one that came true in the last frame before the
        // limit still counts.
        return done();
    }
    int Count(const std::string& text) const {
        int count = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds 1.
        for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path dir;
    uint64_t listener = 0;
    std::vector<std::string> lines;
};

TEST_F(LocaleGlobalTest, ADeviceInTheSecondLanguageStoresAndShowsIt) {
    EXPECT_EQ(LocaleExtension::ExtLocale("button_cancel"), Marker);  // before launch
    ASSERT_NE(Launch("French"), nullptr);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::French);
    // The choice is stored as the language's name.
    EXPECT_EQ(PlayerPrefsUtils::GetString(LocaleGlobal::LOCALIZATION_LANGUAGE, ""), "French");
    EXPECT_EQ(LocaleExtension::ExtLocale("button_cancel"), "Annuler");
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the "a" of "ais" would become part of the escape. The "e" of "essayez" below needs
    // the same.
    EXPECT_EQ(LocaleExtension::ExtLocale("locale_name"), "Fran\xC3\xA7" "ais");
    EXPECT_EQ(LocaleExtension::ExtLocale("level_complete"), "Niveau termin\xC3\xA9 !\nBien jou\xC3\xA9.");
    EXPECT_EQ(LocaleExtension::ExtLocale("no_internet"), "Pas de connexion, r\xC3\xA9" "essayez plus tard.");
    EXPECT_EQ(LocaleExtension::ExtLocale("missing_key"), Marker);
    EXPECT_EQ(LocaleExtension::ExtLocaleOrKey("missing_key"), "missing_key");
    // A blank key is no use as a text, so here even the variant that falls back to the key returns
    // the marker.
    EXPECT_EQ(LocaleExtension::ExtLocaleOrKey(" "), Marker);
    EXPECT_TRUE(Logged("Select localisation = French"));

    // The choice sticks when the device language changes later.
    ASSERT_NE(Launch("German"), nullptr);
    // The stored French wins over the new device language. German is not among the shipped assets
    // either, yet the result is not the English fallback.
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::French);
    EXPECT_EQ(LocaleExtension::ExtLocale("button_cancel"), "Annuler");
}

TEST_F(LocaleGlobalTest, DeveloperPageTogglesTheFetchSwitchAndChangesTheLanguage) {
    LocaleGlobal* service = Launch("French");
    ASSERT_NE(service, nullptr);
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    std::vector<std::string> expected{"Fetch<True>", "Force Fetch <ALL>"};
    // The expected rows come from the service's own lists, so the page must show the assets and
    // languages in that order.
    for (const auto& asset : service->locales) expected.push_back("Force Fetch <" + asset->name() + ">");
    for (SystemLanguage language : service->allSupport) expected.push_back(EnumUtils::Name(language));
    // Two fixed rows, two assets and two languages make 6. Without this check, empty lists would
    // still match a page that shows too little.
    ASSERT_GE(expected.size(), 6u);
    EXPECT_EQ(recorder.PageTexts("Locales"), expected);
    ASSERT_TRUE(recorder.Click("Locales", "Fetch<True>"));
    // The default of -1 tells a stored 0 from a switch that was never written.
    EXPECT_EQ(Vantor::Prefs::GetInt("global.locale.debug", -1), 0);
    EXPECT_EQ(recorder.PageTexts("Locales")[0], "Fetch<False>");
    ASSERT_TRUE(recorder.Click("Locales", "English"));
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
    EXPECT_EQ(PlayerPrefsUtils::GetString(LocaleGlobal::LOCALIZATION_LANGUAGE, ""), "English");
}

// After launch a debug build refreshes each table from its remote copy in place, without a change
// event; a forced fetch from the page does the same and then raises the change a frame later.
TEST_F(LocaleGlobalTest, RemoteTablesExtendTheTablesAndAForcedFetchRaisesTheChange) {
    LocalServer server;
    ASSERT_FALSE(server.Base().empty());
    server.Set("/english.csv", {200, "button_ok,Okay\nremote_only,Fresh\n", 0});
    RemoteEnglish(server.Base() + "/english.csv");
    int changes = 0;
    // The handler is added before the launch so that it counts the event of the first selection;
    // the service reset inside Launch leaves it in place. It refers to a local and is removed at
    // the end of the test.
    auto handle = LocaleGlobal::OnLanguageChanged.Add([&changes] { ++changes; });
    LocaleGlobal* service = Launch("English");
    ASSERT_NE(service, nullptr);
    // This line marks the end of the launch's fetch, so hits and texts are read after it.
    ASSERT_TRUE(StepUntil([this] { return Logged("[LocaleGlobal]:Use fetches:"); }));
    EXPECT_EQ(server.Hits("/english.csv"), 1);
    EXPECT_EQ(LocaleExtension::ExtLocale("remote_only"), "Fresh");
    EXPECT_EQ(LocaleExtension::ExtLocale("button_ok"), "Okay");
    EXPECT_EQ(LocaleExtension::ExtLocale("button_cancel"), "Cancel");  // extended, not replaced
    // Taken after the refresh, so it already includes the new remote key.
    const int keys = LocaleGlobal::Table().Count();
    // The body has 33 characters: 15 in the first line and 18 in the second, line breaks included.
    EXPECT_TRUE(Logged("LocaleEnglish:33c"));
    EXPECT_TRUE(Logged("LocaleEnglish:status<update>"));
    // The key count grows by one: button_ok was there and just gets a new text, while remote_only
    // is new.
    EXPECT_TRUE(Logged("LocaleEnglish:(English, []):" + std::to_string(keys - 1) + "-" + std::to_string(keys)));
    EXPECT_EQ(changes, 1);  // the selection's only

    // The new answer differs from the first, so "Fine" can come only from the forced fetch.
    server.Set("/english.csv", {200, "button_ok,Fine\n", 0});
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    ASSERT_TRUE(recorder.Click("Locales", "Force Fetch <LocaleEnglish>"));
    auto shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.message);
    EXPECT_EQ(*shown.message, "WAIT....");
    // The popup's close function is polled and turns true when the fetch is over, so the wait
    // message stays up until then.
    ASSERT_TRUE(StepUntil([&shown] { return shown.close(); }));
    EXPECT_EQ(LocaleExtension::ExtLocale("button_ok"), "Fine");
    // The table is new but the event is still due; it comes with the next frame. Listeners that
    // read texts in the handler thus find the finished table.
    EXPECT_EQ(changes, 1);
    Vantor::Player::Step(1);
    EXPECT_EQ(changes, 2);
    shown.dismiss();

    ASSERT_TRUE(recorder.Click("Locales", "Force Fetch <ALL>"));
    shown = Dev::Menu()->PopupRaw();
    // The function is checked before the loop calls it, since calling an empty one would throw.
    ASSERT_TRUE(shown.close);
    ASSERT_TRUE(StepUntil([&shown] { return shown.close(); }));
    // Three requests: the launch, the fetch of the one asset and the fetch of all, where English
    // is the asset with this address.
    EXPECT_EQ(server.Hits("/english.csv"), 3);
    EXPECT_EQ(Count("[LocaleGlobal]:Use fetches:"), 2);
    LocaleGlobal::OnLanguageChanged.Remove(handle);
}

// Each request of the launch's fetch ends at fetchLocalesTimeout; the table stays as it was.
TEST_F(LocaleGlobalTest, ASlowRemoteTableTimesOutAndChangesNothing) {
    LocalServer server;
    // The answer is held for 2000 ms while the timeout set below is 1 second, so the request ends
    // first.
    server.Set("/english.csv", {200, "button_ok,Late\n", 2000});
    RemoteEnglish(server.Base() + "/english.csv");
    // The steps of Launch are repeated here because the timeout has to be set on the component as
    // the template creates it, before the service starts its fetch.
    Vantor::Player::Reset();
    LocaleGlobal::Reset();
    Vantor::Templates::Register("Globals/LocaleGlobal", [] {
        auto* object = Vantor::SceneObject::Create("LocaleGlobal");
        object->AddComponent<LocaleGlobal>()->fetchLocalesTimeout = 1;
        return object;
    });
    App::SetDatabase(AppDatabase::Launch(App::Platform()));
    App::SetInfo(App::AppInfo(App::Platform()));
    App::SetScene(App::AppScene::Launch(*App::Database()));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(StepUntil([this] { return Logged("[LocaleGlobal]:Use fetches:"); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Nothing of the late answer is used: no characters are counted, the table is skipped and
    // button_ok keeps its shipped text.
    EXPECT_TRUE(Logged("LocaleEnglish:0c"));
    EXPECT_TRUE(Logged("LocaleEnglish:status<skip>"));
    EXPECT_EQ(LocaleExtension::ExtLocale("button_ok"), "OK");
}

// Outside debug builds, or with the switch off, the launch fetches nothing.
TEST_F(LocaleGlobalTest, TheLaunchFetchNeedsADebugBuildAndTheSwitch) {
    LocalServer server;
    server.Set("/english.csv", {200, "button_ok,Okay\n", 0});
    RemoteEnglish(server.Base() + "/english.csv");
    // Writes the same value as a click on the page's fetch switch, before the launch reads it.
    Vantor::Prefs::SetInt("global.locale.debug", 0);
    ASSERT_NE(Launch("English"), nullptr);
    // The line is logged even when nothing was fetched, so waiting for it makes the zero hits
    // below mean "skipped" and not "too early".
    ASSERT_TRUE(StepUntil([this] { return Logged("[LocaleGlobal]:Use fetches:"); }));
    EXPECT_EQ(server.Hits("/english.csv"), 0);
    EXPECT_EQ(LocaleExtension::ExtLocale("button_ok"), "OK");
}

TEST_F(LocaleGlobalTest, AnUnsupportedDeviceFallsBackToEnglish) {
    ASSERT_NE(Launch("Japanese"), nullptr);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
    EXPECT_EQ(LocaleExtension::ExtLocale("button_cancel"), "Cancel");
    // The fallback is stored like a real choice, so the next launch finds English as the stored
    // language.
    EXPECT_EQ(PlayerPrefsUtils::GetString(LocaleGlobal::LOCALIZATION_LANGUAGE, ""), "English");
    std::vector<SystemLanguage> support;
    ASSERT_TRUE(LocaleGlobal::Support(support));
    EXPECT_EQ(support.size(), 2u);
    EXPECT_NE(std::find(support.begin(), support.end(), SystemLanguage::French), support.end());
}

TEST_F(LocaleGlobalTest, ChangingTheLanguageStoresItAndRaisesTheEventAFrameLater) {
    ASSERT_NE(Launch("English"), nullptr);
    // The launch's own selection raises an event a frame later. Two frames let it pass before the
    // handler is added, so `raised` counts the changes made below.
    Vantor::Player::Step(2);
    int raised = 0;
    const auto handle = LocaleGlobal::OnLanguageChanged.Add([&raised] { ++raised; });
    LocaleGlobal::Change(SystemLanguage::French);
    // Text and stored name change within the call; just the event waits for the next frame.
    EXPECT_EQ(LocaleExtension::ExtLocale("shop_title"), "Boutique");
    EXPECT_EQ(PlayerPrefsUtils::GetString(LocaleGlobal::LOCALIZATION_LANGUAGE, ""), "French");
    EXPECT_EQ(raised, 0);
    Vantor::Player::Step(1);
    EXPECT_EQ(raised, 1);
    // More frames must not raise it again.
    Vantor::Player::Step(2);
    EXPECT_EQ(raised, 1);
    // Neither call may raise an event or touch the table: the first asks for the current language,
    // the second for one without an asset.
    LocaleGlobal::Change(SystemLanguage::French);  // already in use
    LocaleGlobal::Change(SystemLanguage::German);  // not supported
    Vantor::Player::Step(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::French);
    LocaleGlobal::OnLanguageChanged.Remove(handle);
}

// The choice rule over hand-made supports: (device or stored language, assets' languages with
// their additional ones) to the chosen language.
TEST_F(LocaleGlobalTest, LanguageChoice) {
    struct Case {
        const char* stored;
        const char* device;
        // Each entry is an asset's main language with the additional ones it also serves.
        std::vector<std::pair<SystemLanguage, std::vector<SystemLanguage>>> assets;
        SystemLanguage chosen;
    };
    using L = SystemLanguage;
    // A supported stored name wins. With none stored, the device language is looked up, and
    // Portuguese leads to English because the English asset lists it. If that finds nothing, the
    // choice is a supported language, here Spanish, or English when there is none. A stored German
    // without an asset gives English even though the device's French is available.
    const std::vector<Case> cases = {
        {"", "French", {{L::English, {}}, {L::French, {}}}, L::French},
        {"", "Portuguese", {{L::English, {L::Portuguese}}}, L::English},
        {"", "Japanese", {{L::Spanish, {}}}, L::Spanish},
        {"", "Japanese", {}, L::English},
        {"German", "French", {{L::English, {}}, {L::French, {}}}, L::English},  // no longer supported
        {"English", "French", {{L::English, {}}, {L::French, {}}}, L::English},
        {"15", "French", {{L::German, {}}, {L::French, {}}}, L::French},  // a number is no stored name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + "/" + c.device);
        // Removes the service of the previous case, so each case starts with empty lists.
        Vantor::Player::Reset();
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.systemLanguage = c.device;
        profile.persistentDataPath = dir.string();
        Vantor::Device::SetProfile(profile);
        App::SetInfo(App::AppInfo(App::Platform()));
        if (std::string(c.stored).empty()) {
            // An empty stored name stands for a first run, so the key is deleted rather than set
            // to an empty text.
            PlayerPrefsUtils::DeleteKey(LocaleGlobal::LOCALIZATION_LANGUAGE);
        } else {
            PlayerPrefsUtils::SetString(LocaleGlobal::LOCALIZATION_LANGUAGE, c.stored);
        }
        // The service is not launched, so its lists hold just what the case puts in.
        auto* service = Vantor::SceneObject::Create("LocaleGlobal")->AddComponent<LocaleGlobal>();
        for (const auto& [language, additional] : c.assets) {
            service->allSupport.push_back(language);
            service->allLanguages[language] = language;
            // An additional language points to the asset's main one: with {English, {Portuguese}},
            // both Portuguese and English map to English.
            for (auto extra : additional) service->allLanguages[extra] = language;
        }
        EXPECT_EQ(service->LastLanguage(), c.chosen);
        // Asking for the language also stores the answer, so an outdated "German" or the "15" is
        // replaced by the name of the chosen one.
        EXPECT_EQ(PlayerPrefsUtils::GetString(LocaleGlobal::LOCALIZATION_LANGUAGE, ""), EnumUtils::Name(c.chosen));
    }
}

// The service has no assets here. Selecting still installs a table that carries the requested
// language but no texts, so Language() answers and lookups give the marker instead of failing.
TEST_F(LocaleGlobalTest, NoTableForTheChoiceInstallsAnEmptyOne) {
    auto* service = Vantor::SceneObject::Create("LocaleGlobal")->AddComponent<LocaleGlobal>();
    service->SelectLanguage(SystemLanguage::English);
    EXPECT_TRUE(Logged("Not contain localisation = English"));
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
    EXPECT_EQ(LocaleExtension::ExtLocale("button_ok"), Marker);
}

}  // namespace
}  // namespace Quorvik::Engine
