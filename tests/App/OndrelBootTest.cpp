#include <gtest/gtest.h>

#include "QX/Ads/AdUnits.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Pelvane/Core/SDKCore.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Runtime/Engine/Network/ILoginManager.h"
#include "Runtime/Engine/Network/IProfileManager.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Trevalo {
namespace {

namespace fs = std::filesystem;
using Quorvik::Engine::AdvertisementManager;
using Quorvik::Engine::GameLauncher;
using Types = Quorvik::Engine::AdvertisementConst::TypesInfo;

// Requests to the local publisher server go over HTTP; every other address (the clock sync)
// gets an in-process "no connection".
class LocalOnlyTransport : public Vantor::WebTransport {
public:
    explicit LocalOnlyTransport(std::string base) : base(std::move(base)) {}
    void Start(std::shared_ptr<Vantor::WebExchange> exchange) override {
        if (!base.empty() && exchange->url.rfind(base, 0) == 0) {
            ++sent;
            curl->Start(std::move(exchange));
        } else {
            offline->Start(std::move(exchange));
        }
    }
    int Sent() const { return sent.load(); }

private:
    std::string base;
    std::shared_ptr<Vantor::CurlWebTransport> curl = std::make_shared<Vantor::CurlWebTransport>();
    std::shared_ptr<Vantor::FakeWebTransport> offline = std::make_shared<Vantor::FakeWebTransport>();
    std::atomic<int> sent{0};
};

// The shipped game booted headless on the virtual clock over a copy of the shipped resources,
// with or without a publisher server on this machine.
class OndrelBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("trevalo-ondrel-boot-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(TREVALO_SOURCE_DIR) / "Assets" / "Resources", root / "Resources", fs::copy_options::recursive);
        Vantor::Debug::SetConsoleWriter([this](const std::string& line) {
            std::lock_guard guard(lock);
            lines.push_back(line);
        });
        Vantor::Player::Reset();
        // The publisher SDK starts once per process: a boot of an earlier test left it started
        // with the shipped configuration, which names no server.
        Pelvane::SDKCore::ResetAll();
    }
    void TearDown() override {
        if (booted) Program::Shutdown(0);
        Vantor::Player::Reset();
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::WebTransport::Set(nullptr);
        Vantor::Resources::SetRoot("");
        fs::remove_all(root);
    }

    // A publisher server that answers the init call with settings and no links.
    void Serve() {
        server = std::make_unique<Quorvik::Engine::LocalServer>();
        ASSERT_FALSE(server->Base().empty());
        std::ofstream(root / "Resources" / "GameServerConfig.json")
            << R"({"$type": "GameServerConfig", "appId": "0F8FAD5B-D9CB-469F-A165-70867728950E",)"
            << R"( "productionEnvironment": {"ServerUrl": ")" << server->Base() << R"("},)"
            << R"( "stagingEnvironment": {"ServerUrl": ")" << server->Base() << R"("}})";
        const std::string body = R"({"token": "tok-1", "account": {"public_id": "acc-1"}, "settings": {"inter_start_level": 5},)"
                                 R"( "configs": {}})";
        server->Set("/api/v4/install_init", {200, body});
        server->Set("/api/v4/init", {200, body});
        server->Set("/api/v4/rewards/unconsumed", {200, R"({"items": []})"});
    }

    void Boot() {
        transport = std::make_shared<LocalOnlyTransport>(server ? server->Base() : "");
        Vantor::WebTransport::Set(transport);
        Vantor::Resources::SetRoot((root / "Resources").string());
        Options options;
        options.data = (root / "data").string();
        Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
        booted = true;
        Vantor::SceneManager::LoadScene(Scenes::Logo);
    }

    // Frames of a tenth of a second, each given a little wall time for the server and workers.
    // The game's time stands still while the local server has a request unanswered, so its
    // waits see the same answer times however loaded the machine is.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        auto* clock = Vantor::Player::virtualClock();
        clock->SetFrameSeconds(0.1);
        while (!done() && std::chrono::steady_clock::now() < end) {
            if (server && transport->Sent() > server->Answered()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        clock->SetFrameSeconds(1.0 / 60.0);
        return done();
    }
    std::vector<std::string> Lines() {
        std::lock_guard guard(lock);
        return lines;
    }
    // The first line holding the text at or after `from`, or the count of lines.
    size_t Find(const std::string& text, size_t from = 0) {
        const auto all = Lines();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].find(text) != std::string::npos) return i;
        return all.size();
    }
    bool Logged(const std::string& text) { return Find(text) < Lines().size(); }
    static OndrelManagerProject* Manager() { return GameLauncher::Manager<OndrelManagerProject>(); }
    static bool Launched() { return Manager() != nullptr && Manager()->IsThirdLaunch(); }

    // The shipped MAX units through the engine's facade, the fake network filling them: a
    // rewarded ad grants, an interstitial ends shown.
    void WatchTheShippedUnits() {
        ASSERT_TRUE(StepUntil([] {
            auto* controller = Manager()->Instance();
            auto ready = [](const auto& list) {
                return std::any_of(list.begin(), list.end(), [](const auto& unit) { return unit && unit->IsReady(); });
            };
            return controller && controller->IsInitialized() && ready(controller->AdUnits()->MainInterstitial) &&
                   ready(controller->AdUnits()->MainRewardedAd);
        }, 10)) << "the shipped units never loaded: stage "
                << (Manager()->Instance() ? Quorvik::Engine::EnumUtils::Name(Manager()->Instance()->InitializationStage())
                                          : std::string("none"));
        std::optional<std::pair<bool, bool>> reward;
        AdvertisementManager::WatchReward(Types({"reward_default"}), "test",
                                          [&reward](bool shown, bool granted) { reward = {shown, granted}; });
        ASSERT_TRUE(StepUntil([&reward] { return reward.has_value(); }, 10));
        EXPECT_EQ(*reward, std::make_pair(true, true));
        // Interstitials show from the shipped activation level on (progress 9).
        Manager()->Instance()->SetGameProgress(Manager()->Instance()->EarlyIntersConfig()->ActivationLevel);
        std::optional<bool> inter;
        AdvertisementManager::WatchInter(Types({"inter_default"}), "test", [&inter](bool shown) { inter = shown; });
        ASSERT_TRUE(StepUntil([&inter] { return inter.has_value(); }, 10));
        EXPECT_TRUE(*inter);
    }

    fs::path root;
    bool booted = false;
    std::unique_ptr<Quorvik::Engine::LocalServer> server;
    std::shared_ptr<LocalOnlyTransport> transport;
    std::mutex lock;
    std::vector<std::string> lines;
};

TEST_F(OndrelBootTest, WithThePublisherServerTheAdSdkStartsAfterTheInitCallAndServesTheShippedUnits) {
    Serve();
    Boot();
    ASSERT_TRUE(StepUntil(Launched)) << "the ad SDK manager never launched";
    // These lines in this order, others between them.
    size_t at = 0;
    for (const char* line : {"Third in mode<", "Waiting for ConfigResponse to complete...", "Complete ThirdManagerInit",
                             "Third launch"}) {
        at = Find(std::string("[OndrelManagerProject]:") + line, at);
        ASSERT_LT(at, Lines().size()) << "missing or out of order: " << line;
    }
    EXPECT_NE(Lines()[Find("[OndrelManagerProject]:Third in mode<")].find(">>"), std::string::npos);
    EXPECT_FALSE(Logged("Failed to wait InitCallFetched"));
    EXPECT_GE(server->Hits("/api/v4/install_init") + server->Hits("/api/v4/init"), 1);
    auto* controller = Manager()->Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->sceneObject()->name(), "OndrelController");
    WatchTheShippedUnits();

    // Once launched, the developer menu has a window per configured type, each banner one with
    // its layout entries.
    Quorvik::Engine::DevRecorder recorder;
    Manager()->Dev_OnDebug(recorder);
    const auto page = recorder.PageTexts("Ondrel");
    for (const char* entry : {"BANNER-banner_default", "REWARD-reward_default", "INTER-inter_default",
                              "HyprMX Test Mode<False>", "Ad Watch Counts"})
        EXPECT_NE(std::find(page.begin(), page.end(), entry), page.end()) << entry;
    const auto banner = recorder.WindowTexts("Ondrel", "BANNER-banner_default");
    EXPECT_EQ(std::vector<std::string>(banner.begin() + 1, banner.begin() + 4),
              (std::vector<std::string>{"Ready=True", "Points", "Native"}));
    EXPECT_TRUE(recorder.Click("Ondrel", "BANNER-banner_default", "Native"));
    EXPECT_TRUE(Logged("Native=<"));
}

TEST_F(OndrelBootTest, TheAdsProgressFollowsThePreparedProfile) {
    Serve();
    Boot();
    ASSERT_TRUE(StepUntil(Launched)) << "the ad SDK manager never launched";
    // The ads progress is the level minus one once the flow has prepared the saved profile, after
    // each update. The test ends here: the prepare replaces the profile a running level reads, so
    // it is only asked for when the flow has not prepared one yet.
    auto statistics = [] { return Quorvik::Engine::ProfileManager::Segment<ProfileStatistics>(); };
    if (statistics() == nullptr) {
        bool prepared = false;
        Quorvik::Engine::ILoginManager::LoginSilent([&prepared](bool ok, const Quorvik::Engine::ILoginManager::User& user) {
            if (ok)
                Quorvik::Engine::IProfileManager::PrepareAutomatic(
                    user, [&prepared](const Quorvik::Engine::ILoginManager::User&) { prepared = true; });
        });
        ASSERT_TRUE(StepUntil([&prepared] { return prepared; }, 10));
    }
    ASSERT_NE(statistics(), nullptr);
    Manager()->UpdateGameProgress();
    EXPECT_EQ(Quorvik::Third::OndrelManager::AdsGameProgress(), std::max(statistics()->LevelsProgression() - 1, 0));
    statistics()->LevelsProgression(12);
    Manager()->UpdateGameProgress();
    EXPECT_EQ(Quorvik::Third::OndrelManager::AdsGameProgress(), 11);
}

// The start-up reads the progress once, at its end, and may end before a save is prepared: the
// prepare that comes after it, and each level start, hand the controller the level minus one.
TEST_F(OndrelBootTest, APrepareAndALevelStartAfterTheStartUpHandTheControllerTheLevelMinusOne) {
    Boot();
    ASSERT_TRUE(StepUntil(Launched)) << "the ad SDK manager never launched";
    auto* profiles = GameLauncher::Manager<Quorvik::Engine::ProfileManager>();
    ASSERT_NE(profiles, nullptr);
    // The user is set before its sections are read in: wait for the section this test moves.
    ASSERT_TRUE(StepUntil([profiles] {
        return profiles->CurrentUser() != nullptr && Quorvik::Engine::ProfileManager::Segment<ProfileStatistics>() != nullptr;
    }, 10));
    auto* statistics = Quorvik::Engine::ProfileManager::Segment<ProfileStatistics>();
    auto* controller = Manager()->Instance();
    ASSERT_NE(controller, nullptr);
    // What the start-up read with no save prepared yet; the save is at level 12.
    controller->SetGameProgress(0);
    statistics->LevelsProgression(12);
    Quorvik::Engine::ProfileManager::OnPrepareUser().Raise(profiles->CurrentUser().get());
    EXPECT_EQ(Quorvik::Third::OndrelManager::AdsGameProgress(), 11);
    controller->SetGameProgress(0);
    auto* levels = GameLauncher::Manager<Quorvik::Engine::LevelManager>();
    ASSERT_NE(levels, nullptr);
    Quorvik::Engine::LevelManager::OnCreateLevel().Raise(levels);
    EXPECT_EQ(Quorvik::Third::OndrelManager::AdsGameProgress(), 11);
}

TEST_F(OndrelBootTest, WithoutThePublisherTheLaunchScreensSkipLetsTheStartUpGoOnWithTheAuthoredUnits) {
    Boot();
    ASSERT_TRUE(StepUntil(Launched)) << "the ad SDK manager never launched";
    // The skip may come before the start-up reaches its wait; either way the start-up goes on.
    const size_t skip = Find("[OndrelManagerProject]:Failed to wait InitCallFetched, skip waiting");
    ASSERT_LT(skip, Lines().size());
    EXPECT_LT(Find("[OndrelManagerProject]:Waiting for ConfigResponse to complete..."), Lines().size());
    EXPECT_LT(skip, Find("[OndrelManagerProject]:Complete ThirdManagerInit"));
    // The authored configuration: the game's type names, postbid ones included.
    EXPECT_EQ(Manager()->RewardTypes().Values(), (std::vector<std::string>{"reward_default", "reward_postbid"}));
    EXPECT_EQ(Manager()->InterTypes().Values(), (std::vector<std::string>{"inter_default", "inter_postbid", "inter_extra"}));
    EXPECT_EQ(Manager()->BannerTypes().Values(), std::vector<std::string>{"banner_default"});
    WatchTheShippedUnits();
}

}  // namespace
}  // namespace Trevalo
