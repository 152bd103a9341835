// The attribution manager in the game scene: the game's analytics raise their events on the bus,
// the manager launches in the outside-service stage and the SDK fake records what reached it.
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/Packages/Adjust/Runtime/AdjustBundle.h"
#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Scripts/Adjust/AdjustManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Services/Adjust/AdjustFake.h"

namespace {

using Quorvik::Engine::GameLauncher;

// The game's attribution manager whose initialisation waits until the test opens it, so that
// events can be raised while it is not launched yet.
class GatedAdjust : public ::AdjustManager {
public:
    static inline bool open = true;
    // The shipped table, whichever resources the test reads.
    GatedAdjust() {
        std::ifstream in(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Settings/AdjustTokens.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        tokens = AdjustTokens();
        AdjustTokens::Read(nlohmann::ordered_json::parse(text.str()), tokens, error);
    }

protected:
    Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token) override {
        co_await Vantor::Tasks::WaitUntil([] { return open; }, token);
        co_return co_await ::AdjustManager::ThirdManagerInit(value, token);
    }
};

// The ad SDK manager as the attribution reads it: the lifetime count of watched rewarded ads.
class WatchedOndrel : public Quorvik::Third::OndrelManager {
public:
    static inline int32_t watched = 0;
    int32_t GetWatchedRewardsCount() override { return watched; }
};

nlohmann::ordered_json Shipped(const std::string& file) {
    std::ifstream in(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Settings/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

class AdjustLaunchTest : public ProfileTests::GameProfileManagerFixture {
protected:
    // The attribution's configuration arrives as the shipped kind of bundle does.
    static inline std::string config = R"({"enableSdk": true, "appToken": "testtoken123"})";
    // The SDK never answers the id.
    static inline bool silentId = false;

    void SetUp() override {
        Vantor::AdjustFake::Instance().Reset();
        Vantor::AdjustFake::Instance().ScriptAdid(
            {silentId ? std::optional<std::string>() : std::optional<std::string>("adj-test"), 2});
        extraManagers = [](Vantor::Transform* parent) {
            auto bundle = std::make_shared<Quorvik::Third::AdjustBundle>();
            std::string error;
            if (Quorvik::Third::AdjustBundle::Read(nlohmann::ordered_json::parse(R"({"config": )" + config + "}"), *bundle,
                                                   error))
                Quorvik::Engine::SettingGlobal::FetchBundles(bundle);
            Vantor::SceneObject::Create("Ondrel", parent)->AddComponent<WatchedOndrel>();
            Vantor::SceneObject::Create("Adjust", parent)->AddComponent<GatedAdjust>();
        };
        GameProfileManagerFixture::SetUp();
        // The id is polled by the second: frames take a tenth of one here.
        Vantor::Player::virtualClock()->SetFrameSeconds(0.1);
    }
    void TearDown() override {
        GameProfileManagerFixture::TearDown();
        GatedAdjust::open = true;
        WatchedOndrel::watched = 0;
        silentId = false;
        config = R"({"enableSdk": true, "appToken": "testtoken123"})";
        Vantor::AdjustFake::Instance().Reset();
    }
    static ::AdjustManager* Adjust() { return GameLauncher::Manager<::AdjustManager>(); }
    // The tokens of the events the SDK tracked, in order.
    static std::vector<std::string> Tracked() {
        std::vector<std::string> tokens;
        for (const auto& call : Vantor::AdjustFake::Instance().Calls())
            if (call.name == "TrackEvent") tokens.push_back(call.argument.substr(0, call.argument.find(' ')));
        return tokens;
    }
    static int32_t LevelNumber() {
        const ProfileLevel* level = Root() ? Root()->Segment<ProfileLevel>() : nullptr;
        return level ? level->Number() : 0;
    }
    // Wins main-track levels until the current one is `number`.
    bool ReachLevel(int32_t number) {
        while (LevelNumber() < number)
            if (!Final(::ProfileManager::VictoryLevel)) return false;
        return LevelNumber() == number;
    }
    // A level finish as the game's analytics raise it.
    static void Finish(int32_t position) {
        Quorvik::Engine::EventGlobal::SendAction({::AnalyticsManager::ProgressLevelFinish, 0},
                                                 {std::to_string(position), std::string("level"), std::string("main"),
                                                  int32_t{1}, int64_t{3}, int32_t{2}, int32_t{0},
                                                  std::string(::AnalyticsManager::ProgressLevelFinishSuccess)});
    }
};

TEST_F(AdjustLaunchTest, AWinOfLevelFifteenAfterTwoAdsReachesTheSdkAsThreeTokensOnce) {
    ASSERT_NE(Adjust(), nullptr);
    StepUntil([] { return Adjust()->IsThirdLaunch(); }, 240);
    ASSERT_TRUE(Adjust()->IsThirdLaunch());
    ASSERT_TRUE(ReachLevel(15));
    WatchedOndrel::watched = 2;
    StepUntil([] { return false; }, 5);
    Vantor::AdjustFake::Instance().ClearCalls();
    ASSERT_TRUE(Final(::ProfileManager::VictoryLevel));
    StepUntil([] { return false; }, 30);
    const auto tokens = Shipped("AdjustTokens.json");
    std::string milestone, pair;
    for (const auto& entry : tokens.at("levelKeys"))
        if (entry.at("key") == "15") milestone = entry.at("token");
    for (const auto& entry : tokens.at("levelRewardsKeys"))
        if (entry.at("level") == "15" && entry.at("rewards") == 2) pair = entry.at("token");
    ASSERT_FALSE(milestone.empty());
    ASSERT_FALSE(pair.empty());
    EXPECT_EQ(Tracked(), (std::vector<std::string>{milestone, pair, tokens.at("levelCompleteKey").get<std::string>()}));
    // Each carries the finish's session time.
    for (const auto& call : Vantor::AdjustFake::Instance().Calls())
        if (call.name == "TrackEvent") {
            EXPECT_NE(call.argument.find(" time="), std::string::npos) << call.argument;
        }
}

TEST_F(AdjustLaunchTest, EventsRaisedBeforeTheLaunchWaitAndGoInTheirOrder) {
    // A scene of its own whose attribution is held before its start.
    TearDown();
    GatedAdjust::open = false;
    SetUp();
    ASSERT_NE(Adjust(), nullptr);
    ASSERT_FALSE(Adjust()->IsThirdLaunch());
    const auto tokens = Shipped("AdjustTokens.json");
    Finish(5);
    Finish(16);
    StepUntil([] { return false; }, 10);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_FALSE(Vantor::AdjustFake::Instance().Started());
    GatedAdjust::open = true;
    StepUntil([] { return Adjust()->IsThirdLaunch(); }, 240);
    ASSERT_TRUE(Adjust()->IsThirdLaunch());
    StepUntil([] { return Tracked().size() >= 3; }, 60);
    std::string five;
    for (const auto& entry : tokens.at("levelKeys"))
        if (entry.at("key") == "5") five = entry.at("token");
    const std::string complete = tokens.at("levelCompleteKey");
    EXPECT_EQ(Tracked(), (std::vector<std::string>{five, complete, complete}));
    // The SDK was started before the first of them.
    const auto calls = Vantor::AdjustFake::Instance().Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "InitSdk");
}

TEST_F(AdjustLaunchTest, TheExtraStepEndsOnceTheIdAndVersionAreKnown) {
    StepUntil([] { return Adjust()->IsThirdLaunch(); }, 240);
    ASSERT_TRUE(Adjust()->IsThirdLaunch());
    StepUntil([this] { return LoggedLine("[GatedAdjust]:Complete ThirdManagerExtra"); }, 120);
    std::vector<std::string> order;
    for (const auto& line : Logged())
        for (const char* step : {"Complete <ConfigAttribution>", "Complete <WaitIdentifier>", "Complete <WaitVersion>",
                                 "Complete ThirdManagerExtra"})
            if (line == std::string("[GatedAdjust]:") + step) order.push_back(step);
    ASSERT_EQ(order.size(), 4u) << ::testing::PrintToString(order);
    EXPECT_EQ(order.back(), "Complete ThirdManagerExtra");
    std::string id;
    EXPECT_TRUE(Adjust()->TryIdentifier(id));
    EXPECT_EQ(id, "adj-test");
    EXPECT_TRUE(LoggedLine("[GatedAdjust]:Authorization use userId<adj-test>"));
}

TEST_F(AdjustLaunchTest, AnIdThatNeverComesKeepsTheExtraStepWaiting) {
    TearDown();
    silentId = true;
    SetUp();
    StepUntil([] { return Adjust()->IsThirdLaunch(); }, 240);
    ASSERT_TRUE(Adjust()->IsThirdLaunch());
    // Ten seconds of polling: the version came, the id did not, so the step is not done.
    StepUntil([] { return false; }, 100);
    EXPECT_TRUE(LoggedLine("[GatedAdjust]:Complete <WaitVersion>"));
    EXPECT_FALSE(LoggedLine("[GatedAdjust]:Complete <WaitIdentifier>"));
    EXPECT_FALSE(LoggedLine("[GatedAdjust]:Complete ThirdManagerExtra"));
    EXPECT_FALSE(Adjust()->IsThird([](auto third) {
        return Quorvik::Engine::GameLauncher::AbstractManager::Has(third, Quorvik::Engine::GameLauncher::ThirdType::Extra);
    }));
    std::string id;
    EXPECT_FALSE(Adjust()->TryIdentifier(id));
    // Events still go while the id is awaited.
    Finish(16);
    StepUntil([] { return !Tracked().empty(); }, 30);
    EXPECT_EQ(Tracked().size(), 1u);
}

TEST_F(AdjustLaunchTest, WithTheServiceOffNothingIsQueuedOrSent) {
    TearDown();
    config = R"({"enableSdk": false, "appToken": "testtoken123"})";
    SetUp();
    ASSERT_NE(Adjust(), nullptr);
    StepUntil([] { return false; }, 30);
    EXPECT_TRUE(LoggedLine(R"([GatedAdjust]:Skip in mode<{"enableSdk":false,"appToken":"testtoken123"}>)"));
    EXPECT_EQ(Adjust()->adjustQueue, nullptr);
    Finish(5);
    ASSERT_TRUE(Final(::ProfileManager::VictoryLevel));
    StepUntil([] { return false; }, 30);
    EXPECT_FALSE(Adjust()->IsThirdLaunch());
    EXPECT_TRUE(Vantor::AdjustFake::Instance().Calls().empty());
}

}  // namespace
