/*
 * Gives each privacy test a fresh engine, its own folders under the temporary directory and a
 * clock the test controls, then takes it all down again. SetUp installs process-wide state such as
 * the device profile, prefs, web transport, device clock and logger, and TearDown removes or
 * restores it in an order that lets leftover work finish first. Tests change the time through
 * `now` and the platform through SetPlatform. They wait for asynchronous work with StepUntil or
 * Finish, which advance virtual frames while real threads get time to run.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "QX/Privacy/AgeRestrictionsConfigLoader.h"
#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Privacy/IosAgeVerificationApi.h"
#include "QX/Privacy/NativeUtilities.h"
#include "QX/Privacy/PrivacyTemplates.h"
#include "QX/Utilities/LogProvider.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyPopup.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Adjust/AdjustFake.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "Vantor/Services/Native/NativeShell.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/QX/Support/RecordingLogger.h"

// A clean privacy run per test: its own cache, streaming and prefs folders, a platform of the
// test's choice, the virtual clock as the device's UTC clock, real HTTP and the SDK's lines kept.
class PrivacyFixture : public ::testing::Test {
protected:
    // Virtual seconds per frame; a wait of 30 seconds is therefore 3000 frames.
    static constexpr double FrameSeconds = 0.01;

    static std::filesystem::path Root() {
        // The process id keeps test processes that run side by side out of each other's folders.
        // Being static, the path stays the same for the whole process.
        static const std::filesystem::path root = std::filesystem::temp_directory_path() / ("privacy_tests_" + std::to_string(getpid()));
        return root;
    }
    static std::filesystem::path Cache() { return Root() / "cache"; }
    static std::filesystem::path CacheFile() { return Cache() / QX::Privacy::AgeRestrictionsConfigLoader::FileName; }
    static std::filesystem::path Streaming() { return Root() / "streaming"; }
    static std::string Shipped() {
        // Read from the source tree, not from the test's streaming folder, so tests can work on
        // the config that really ships. A file that cannot be opened gives an empty string.
        std::ifstream in(std::string(TREVALO_SOURCE_DIR) + "/Assets/StreamingAssets/age_restrictions_config.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void SetUp() override {
        // Kept before SetPlatform changes the profile, so that TearDown can put it back.
        profile_ = Vantor::Device::Profile();
        Vantor::Player::Reset();
        Vantor::Player::SetClock(std::make_shared<Vantor::VirtualClock>(FrameSeconds));
        Vantor::MainThread::Bind();
        // Work still queued from before is drained here, ahead of this test's folders and prefs.
        Vantor::MainThread::Drain();
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Cache());
        // The folders must exist before Prefs::Open, whose database lies under Root().
        std::filesystem::create_directories(Streaming());
        SetPlatform("LinuxPlayer");
        Vantor::Prefs::Open((Root() / "prefs.db").string());
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
        // The lambda captures the fixture and reads `now` at each query, so a test moves the time
        // by assignment. TearDown has to clear it before the fixture is destroyed, or the clock
        // would read a dead object.
        Quorvik::Engine::DateGlobal::SetDeviceClock([this] { return now; });
        log = std::make_shared<RecordingLogger>();
        QX::Utilities::LogProvider::Shared().AddLogger(log);
        ResetStatics();
        QX::Privacy::PrivacyTemplates::Register();
        QX::Privacy::PrivacyTemplates::RegisterPolicyPopup();
        scene = Vantor::SceneManager::CreateScene("Privacy");
        Vantor::SceneManager::SetActiveScene(scene);
    }

    void TearDown() override {
        ResetStatics();
        // From here on, leftover work that still sends a request meets the fake transport instead
        // of the network.
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        Vantor::MainThread::Drain();
        Vantor::Player::Reset();
        // Drained again because the reset itself may queue work; only then is the transport taken
        // away.
        Vantor::MainThread::Drain();
        Vantor::WebTransport::Set(nullptr);
        QX::Utilities::LogProvider::Shared().RemoveLogger(log);
        Quorvik::Engine::DateGlobal::SetDeviceClock(nullptr);
        for (const char* path : {"QX/PolicyPopup", "AgeVerificationBlockPopup", "AgeVerificationFailPopup"})
            Vantor::Templates::Unregister(path);
        // The prefs close before their folder is deleted below.
        Vantor::Prefs::Close();
        Vantor::Device::SetProfile(profile_);
        std::filesystem::remove_all(Root());
    }

    // These singletons outlive a test. Resetting them in both SetUp and TearDown keeps a test from
    // inheriting state and from leaving any.
    static void ResetStatics() {
        QX::Privacy::AgeVerificationFlow::Reset();
        QX::Privacy::AgeRestrictionsConfigLoader::Reset();
        QX::Privacy::NativeUtilities::Reset();
        QX::Privacy::IosAgeVerificationApi::Reset();
        QX::Privacy::IosStorefrontApi::Reset();
        Vantor::AdjustFake::Instance().Reset();
        Vantor::FirebaseFake::Instance().Reset();
        Vantor::NativeShell::Reset();
    }

    // The device's platform; a "jar:" streaming address stands for an Android package.
    static void SetPlatform(const std::string& platform, const std::string& streaming = "") {
        // Starts from the current profile, so fields not set here keep their values. It can be
        // called again in the middle of a test to switch platform.
        auto profile = Vantor::Device::Profile();
        profile.platform = platform;
        profile.isEditor = false;
        profile.temporaryCachePath = Cache().string();
        profile.streamingAssetsPath = streaming.empty() ? Streaming().string() : streaming;
        Vantor::Device::SetProfile(profile);
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        // Replaces earlier content, and binary mode keeps the bytes as given. The parent folder
        // must exist, since a stream does not create it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Frames (with a little wall time for other threads) until `done`, at most `seconds` of
    // virtual time and 20 s of wall time.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const auto frames = static_cast<int64_t>(seconds / FrameSeconds);
        const auto wallEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // `done` is asked before each frame, so a condition that already holds runs no frames.
        // Whichever limit is reached first ends the wait.
        for (int64_t i = 0; i < frames && !done() && std::chrono::steady_clock::now() < wallEnd; ++i) {
            Vantor::Player::Step(1);
            // Real threads, such as those behind HTTP, do not follow the virtual clock. Without
            // this pause the 3000 frames could pass before an answer arrives.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asked once more so that the last frame's effect counts; `done` must therefore bear
        // repeated calls.
        return done();
    }
    template <class T>
    static bool Finish(const Vantor::Task<T>& task, double seconds = 30.0) {
        // True means only that the task ended, not that it succeeded. Check it before reading the
        // result.
        return StepUntil([&] { return task.IsCompleted(); }, seconds);
    }

    // The messages of the non-fatal exceptions recorded with the crash reporter.
    static std::vector<std::string> NonFatals() {
        std::vector<std::string> messages;
        for (const auto& record : Vantor::FirebaseFake::Instance().NonFatalExceptions()) messages.push_back(record.message);
        return messages;
    }

    std::shared_ptr<RecordingLogger> log;
    Vantor::Scene scene;
    // 20,000 days after the clock's epoch, which is 4 October 2024 if that is the Unix epoch. A
    // fixed start keeps the tests independent of the real date.
    Quorvik::Engine::DateGlobal::Clock::time_point now =
        Quorvik::Engine::DateGlobal::Clock::time_point(std::chrono::hours(24 * 20000));

private:
    Vantor::DeviceProfile profile_;
};
