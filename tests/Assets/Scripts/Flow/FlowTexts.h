/*
 * Gives the interface text tests a launched engine with real language tables. A test calls Launch
 * first, which builds a private resources folder, writes a database naming the assets to be found,
 * registers types and prefab templates, and steps the player until localisation is ready. TearDown
 * undoes the global state in turn and deletes the folder. Log lines are collected through a
 * listener in between, and Logged searches them.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"

namespace FlowTests {

// The shipped language tables and, unless left out, the shipped GUI and localisation settings,
// under a resources folder of the test's own; the settings and localisation services launched
// on an English device, the developer log recorded.
class FlowTexts : public ::testing::Test {
protected:
    // gui: the GUI settings asset's text in place of the shipped one.
    void Launch(bool settings, const std::string& gui = std::string()) {
        namespace fs = std::filesystem;
        using namespace Quorvik::Engine;
        // Starts from an empty player, whatever ran earlier in the process. Launch returns void
        // because the ASSERT macros need it; a failed one leaves Launch only, and the calling test
        // body goes on.
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests that run at the same time in
        // separate folders. A folder left by an earlier run under the same name is removed next.
        dir = fs::temp_directory_path() /
              ("trevalo_flow_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Settings");
        // The source tree is only read. Everything is copied, so the replacement GUI text below
        // overwrites the copy and not the shipped asset.
        const fs::path source = fs::path(TREVALO_SOURCE_DIR) / "Assets/Resources";
        fs::copy(source / "Locales", dir / "Resources/Locales", fs::copy_options::recursive);
        for (const char* name : {"GUISettings.json", "LocalisationSettings.json"})
            fs::copy(source / "Settings" / name, dir / "Resources/Settings" / name);
        if (!gui.empty()) std::ofstream(dir / "Resources/Settings/GUISettings.json", std::ios::trunc) << gui;
        std::string records =
            R"({"type": "Quorvik.Engine.SettingGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/SettingGlobal.prefab"]},
    {"type": "Quorvik.Engine.LocaleGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/LocaleGlobal.prefab"]},
    {"type": "Quorvik.Engine.LocaleAsset", "assembly": "",
     "refers": ["Assets/Resources/Locales/LocaleFrench.asset", "Assets/Resources/Locales/LocaleEnglish.asset"]})";
        // The settings files are copied in either case; without these records the database does
        // not list them, and that is what makes them absent for a test with settings false.
        if (settings)
            records += R"(,
    {"type": "GUISettings", "assembly": "", "refers": ["Assets/Resources/Settings/GUISettings.asset"]},
    {"type": "LocalisationSettings", "assembly": "", "refers": ["Assets/Resources/Settings/LocalisationSettings.asset"]})";
        std::ofstream(dir / "Resources/Database.json")
            << R"({"$type": "Quorvik.Engine.AppDatabase", "recordsResource": [)" << records << "]}";
        Vantor::Resources::SetRoot((dir / "Resources").string());
        // Unloading after the root has changed drops resources cached from an earlier folder.
        Vantor::Resources::UnloadAll();
        Vantor::Prefs::Open((dir / "prefs.db").string());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        // The callback captures this, so TearDown has to remove it before the fixture is
        // destroyed.
        listener = Vantor::Debug::AddThreaded(
            [this](const std::string& text, const std::string&, Vantor::LogType) { lines.push_back(text); });
        // Types are registered before the database launches, since its records refer to them by
        // name.
        GameSettings::RegisterTypes();
        MoneyTypeExtension::Currencies();
        SettingGlobal::RegisterTypes();
        LocaleGlobal::RegisterTypes();
        // Set first, because the developer log, the app info and the database are all launched
        // from App::Platform().
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
        // These paths match the prefab paths in the records above, less the folder prefix and
        // extension; the functions build in code what a prefab would hold.
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        Vantor::Templates::Register("Globals/LocaleGlobal", [] {
            auto* object = Vantor::SceneObject::Create("LocaleGlobal");
            object->AddComponent<LocaleGlobal>();
            return object;
        });
        auto profile = Vantor::DeviceProfile::Defaults();
        // Fixes the device language, so the expected English texts do not depend on the machine
        // running the test.
        profile.systemLanguage = "English";
        profile.persistentDataPath = dir.string();
        Vantor::Device::SetProfile(profile);
        App::SetInfo(App::AppInfo(App::Platform()));
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        LocaleGlobal* locale = nullptr;
        ASSERT_TRUE(AppGlobal::TryInstance(locale));
        // Stops at the first frame on which the service reports its launch, after ten at most, so
        // a stuck launch fails the assertion below instead of hanging.
        for (int frame = 0; !locale->IsLaunch() && frame < 10; ++frame) Vantor::Player::Step(1);
        ASSERT_TRUE(locale->IsLaunch());
        ASSERT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
        // Drops what the launch itself logged, so Logged answers for the test's own lines.
        lines.clear();
    }
    void TearDown() override {
        using namespace Quorvik::Engine;
        // Goes first, so nothing logged during the teardown reaches the list.
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Player::Reset();
        LocaleGlobal::Reset();
        Dev::Shutdown();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetInfo(App::AppInfo());
        App::SetPlatform(App::AppPlatform());
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::Resources::UnloadAll();
        // The preferences file lies inside the test's folder, so it is closed before the folder is
        // deleted.
        Vantor::Prefs::Close();
        Vantor::Resources::SetRoot("");
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        // dir stays empty when a test never called Launch, and then there is nothing to delete.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // Matches any part of a line, so a prefix or suffix added by the log does not matter.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path dir;
    uint64_t listener = 0;
    std::vector<std::string> lines;
};

}  // namespace FlowTests
