/*
 * Boots the program on its own resources and checks from the log that the services come up in the
 * right order. SetUp replaces the outside world with a temporary folder, a made-up device and a
 * scripted web transport, then hangs a listener on the log that fills two lists: the lines as they
 * come, and those that count as errors. The launch test calls App::Boot, steps the player by hand
 * and compares the positions of lines. The boot leaves global state behind, so TearDown has to put
 * it back before another test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/Global/LinkGlobal.h"
#include "Runtime/Engine/Date/Global/LocationGlobal.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Locale/LocaleTable.h"
#include "Runtime/Engine/Pools/PoolGlobal.h"
#include "Runtime/Engine/Quality/QualityGlobal.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetGlobal.h"
#include "Runtime/Engine/Touch/TouchGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"

namespace Quorvik::Engine {
namespace {

// The names serve as type names, after the "Quorvik.Engine." prefix, and as the end of the
// services' log lines. Both tests look things up by name, so the order here carries no meaning;
// the creation order is checked apart, through the DevGlobal text.
const char* const Services[] = {"AsyncGlobal",  "DateGlobal",  "SettingGlobal",  "BundleGlobal", "LocaleGlobal", "SheetGlobal",
                                "LinkGlobal",   "LocationGlobal", "PoolGlobal", "AudioGlobal", "QualityGlobal", "TouchGlobal",
                                "PushGlobal", "EventGlobal", "DevGlobal"};

// The program's own resources on the virtual clock, the clock server answered in process.
class BootAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // The process id and the test name keep tests that run side by side out of each other's
        // preferences. An aborted run may have left the folder behind, so it is cleared before
        // use.
        dir = std::filesystem::temp_directory_path() /
              ("trevalo_boot_assets_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.persistentDataPath = dir.string();
        // The launch test reads the developer log, and without a debug build there is none.
        profile.isDebugBuild = true;
        // Comes back at the end of the launch test as the language of the locale table.
        profile.systemLanguage = "English";
        Vantor::Device::SetProfile(profile);
        Vantor::Prefs::Open((dir / "prefs.db").string());
        Vantor::Resources::SetRoot(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources");
        web = std::make_shared<Vantor::FakeWebTransport>();
        // The date header of this reply is what lets the clock sync pass without a network.
        web->Script("", DateGlobal::ServerGoogle,
                    Vantor::FakeWebTransport::Reply(200, "", {{"date", "Sat, 26 Dec 2026 10:00:00 GMT"}}));
        Vantor::WebTransport::Set(web);
        // Keeps the log off the test output; the listener below still gets the lines.
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        // Captures this, so it must be gone before the fixture is. TearDown removes it first.
        listener = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            lines.push_back(text);
            // The index also lists the game's settings and the integrations' settings and bundles,
            // whose types only the game registers, and
            // the board's and the interface's pool assets, whose car and model templates only the game registers.
            const bool gameType = (text.find("doesn't exist type <") != std::string::npos &&
                                   (text.find("Settings>") != std::string::npos || text.find("MigrateSetting>") != std::string::npos ||
                                    text.find("<Quorvik.Third.") != std::string::npos)) ||
                                  text.find("missing template in <Pools/Board>") != std::string::npos ||
                                  text.find("missing template in <Pools/GUI>") != std::string::npos;
            // Error, exception and assert lines count, and so does a "Check logic" line of
            // whatever type. A line that matches gameType stays in lines but is left out of
            // errors.
            if ((type == Vantor::LogType::Error || type == Vantor::LogType::Exception || type == Vantor::LogType::Assert ||
                 text.find("Check logic") != std::string::npos) &&
                !gameType)
                errors.push_back(text);
        });
    }
    void TearDown() override {
        // From here on, messages of the shutdown itself no longer reach the lists.
        Vantor::Debug::RemoveThreaded(listener);
        Async::Reset();
        Vantor::Player::Reset();
        AsyncGlobal::Reset();
        LocaleGlobal::Reset();
        // The clock server's answer shifts the game clock, and the start-up passes ran once.
        DateGlobal::SetOffset(DateGlobal::Clock::duration::zero());
        StaticRuntime::Reset();
        Dev::Shutdown();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetWindow(nullptr);
        App::SetPlatform(App::AppPlatform());
        App::SetOptions(App::AppOptions());
        App::SetPath(App::AppPath());
        Vantor::WebTransport::Set(nullptr);
        Vantor::Debug::SetConsoleWriter(nullptr);
        // The preferences file lies in dir, so it is closed before the folder is removed.
        Vantor::Prefs::Close();
        Vantor::Resources::SetRoot("");
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        std::filesystem::remove_all(dir);
    }
    // Gives the position of the first line that ends in the text, or npos. The end is compared
    // because a line begins with a head of its own. Taking the first hit matters: "PostLaunch
    // prepare:DateGlobal" also ends in "Launch prepare:DateGlobal", and the launch line is the
    // earlier of the two.
    size_t IndexOf(const std::string& text) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            // The length is checked first, as the unsigned subtraction would wrap on a line
            // shorter than the text.
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return i;
        }
        return std::string::npos;
    }

    std::filesystem::path dir;
    std::shared_ptr<Vantor::FakeWebTransport> web;
    uint64_t listener = 0;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

TEST_F(BootAssetsTest, EveryServiceRegistersThroughItsOwnInitialiserBeforeTheIndexIsRead) {
    // Stands in for App::Boot: the static passes run first, then the index is read.
    StaticRuntime::Launch(true);
    ASSERT_NE(AppDatabase::Launch(App::Platform()), nullptr);
    for (const char* name : Services) {
        const std::string full = std::string("Quorvik.Engine.") + name;
        // Their "Static" rows run nothing.
        EXPECT_EQ(StaticTypes::Find(full), nullptr) << name;
        const Vantor::Type* type = Vantor::Type::Find(full);
        ASSERT_NE(type, nullptr) << name;
        // The index finds services by asking for AppGlobal and the types derived from it, so the
        // base has to be known too.
        EXPECT_TRUE(Vantor::Type::IsA(type, Vantor::Type::Of<AppGlobal>())) << name;
    }
}

TEST_F(BootAssetsTest, EveryServiceOfTheProgramsIndexGoesThroughItsLaunch) {
    // A frame reset dropped every template: the services' own initialisers make them again.
    App::Boot();
    ASSERT_NE(App::Scene(), nullptr);
    // The text is complete before a single frame has been stepped, so creating the services
    // doesn't wait for their launches.
    EXPECT_EQ(App::Scene()->DevGlobal(),
              "\nruntime:<DevGlobal>\nruntime:<EventGlobal>\nruntime:<PushGlobal>\nruntime:<TouchGlobal>\nruntime:<QualityGlobal>"
              "\nruntime:<AudioGlobal>\nruntime:<PoolGlobal>\nruntime:<AsyncGlobal>\nruntime:<DateGlobal>"
              "\nruntime:<SettingGlobal>\nruntime:<BundleGlobal>\nruntime:<LocaleGlobal>\nruntime:<SheetGlobal>"
              "\nruntime:<LinkGlobal>\nruntime:<LocationGlobal>\n");
    // The launches are routines that advance with the frames; twenty are enough for the last
    // post-launch to be logged.
    Vantor::Player::Step(20);

    // Neutral start values for the max and min below: 0 and the largest size_t.
    size_t lastLaunch = 0, firstPost = std::string::npos;
    for (const char* name : Services) {
        std::vector<size_t> at;
        for (const char* step : {"Awake prepare:", "Awake complete:", "PreLaunchGlobal prepare:",
                                 "PreLaunchGlobal complete:", "Launch prepare:", "Launch complete:",
                                 "PostLaunch prepare:", "PostLaunch complete:"}) {
            at.push_back(IndexOf(step + std::string(name)));
            // A missing line ends the test here, before npos could pass for a very late position.
            ASSERT_NE(at.back(), std::string::npos) << step << name;
        }
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << name;
        // The positions follow the step list, so 5 is "Launch complete:" and 6 is "PostLaunch
        // prepare:". The latest 5 being before the earliest 6 means that no post-launch starts
        // while some launch is still running.
        lastLaunch = std::max(lastLaunch, at[5]);
        firstPost = std::min(firstPost, at[6]);
    }
    EXPECT_LT(lastLaunch, firstPost);
    // front() is evaluated just when the check fails, which is when the list has an entry.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The services work off the program's assets.
    EXPECT_EQ(AsyncGlobal::Instance(), AppGlobal::Instance<AsyncGlobal>());
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
    EXPECT_TRUE(DateGlobal::IsSyncPass());
    EXPECT_FALSE(DateGlobal::IsSyncError());
    // One request in the whole launch: the clock sync, answered by the scripted reply.
    ASSERT_EQ(web->Requests().size(), 1u);
    EXPECT_EQ(web->Requests()[0].timeout, 10);
}

}  // namespace
}  // namespace Quorvik::Engine
