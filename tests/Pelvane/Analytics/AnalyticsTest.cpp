/*
 * Checks how the Analytics facade passes an event through its processors and on to its active
 * trackers, with a recorder showing what arrived. Trackers are set before Init, which also logs
 * the first session's start, so tests that count events clear the recorder after it. A processor
 * or tracker that throws is logged by type name and the event still reaches the others. From a
 * game start to its game end, events also gain a shared round id.
 */
#include "Pelvane/Analytics/Analytics.h"

#include <regex>
#include <stdexcept>

#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/Analytics/GameRoundIdEventProcessor.h"
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

using namespace Pelvane::Analytics;

class FailingTracker : public RecordingTracker {
public:
    // Both flags are read when the call comes, so a test can let a tracker start and only then
    // make its logging fail.
    bool failInit = false;
    bool failLog = false;
    void Init() override {
        if (failInit) throw std::runtime_error("no start");
    }
    void LogEventImplementation(const Event& e, std::optional<Quorvik::Engine::DateTime> at) override {
        if (failLog) throw std::runtime_error("no log");
        RecordingTracker::LogEventImplementation(e, at);
    }
    std::string TypeName() const override { return "FailingTracker"; }
};

class FailingProcessor : public IAnalyticsEventProcessor {
public:
    Event ProcessEvent(Event) override { throw std::runtime_error("broken"); }
    std::string TypeName() const override { return "FailingProcessor"; }
};

class AnalyticsTest : public PelvaneFixture {
protected:
    void SetUp() override {
        PelvaneFixture::SetUp();
        Logger::SetLogLevel(LogLevel::Error);
    }
    ::Pelvane::Analytics::Analytics& Facade() { return SDK::Analytics(); }
};

// SetTrackers is not called here, so Init falls back to its default pair, whose order is checked
// too.
TEST_F(AnalyticsTest, WithoutAListThePublisherAndFirebaseTrackersStart) {
    Facade().Init();
    const auto& trackers = Facade().ActiveTrackers();
    ASSERT_EQ(trackers.size(), 2u);
    EXPECT_EQ(trackers[0]->TypeName(), "PelvaneAnalyticsTracker");
    EXPECT_EQ(trackers[1]->TypeName(), "FirebaseAnalyticsTracker");
    ASSERT_FALSE(Facade().Processors().empty());
    EXPECT_EQ(Facade().Processors()[0]->TypeName(), "GameRoundIdEventProcessor");
}

TEST_F(AnalyticsTest, FailingTrackersAndProcessorsAreLoggedByNameAndTheOthersGoOn) {
    auto broken = std::make_shared<FailingTracker>();
    broken->failInit = true;
    auto throwing = std::make_shared<FailingTracker>();
    auto recorder = std::make_shared<RecordingTracker>();
    Facade().SetTrackers({broken, throwing, recorder});
    Facade().Init();
    EXPECT_TRUE(Logged("[PVSSDK][Analytics] Exception during FailingTracker initialization"));
    // Three trackers were given and the one that threw in Init is dropped, so 3 - 1 = 2 stay
    // active.
    ASSERT_EQ(Facade().ActiveTrackers().size(), 2u);
    Facade().AddEventProcessor(std::make_shared<FailingProcessor>());
    // Turned on after Init, once this tracker is active. It stands before the recorder in the
    // list, so the event arriving there shows that a throw doesn't stop later trackers.
    throwing->failLog = true;
    Facade().LogEvent("Level_Won", JSON::Json{{"level", 3}});
    EXPECT_TRUE(Logged("[PVSSDK][Analytics] Exception in FailingProcessor while processing \"Level_Won\""));
    EXPECT_TRUE(Logged("[PVSSDK][Analytics] Exception in FailingTracker while logging \"Level_Won\""));
    ASSERT_EQ(recorder->Named("Level_Won").size(), 1u);
    EXPECT_EQ((*recorder->Named("Level_Won")[0].event.Payload)["level"], 3);
}

TEST_F(AnalyticsTest, GameStartEndAndScreenEventsCarryTheirFixedNames) {
    auto recorder = Record();
    Facade().GameType = "classic";
    Facade().Init();
    recorder->events.clear();  // the first session's start
    EXPECT_TRUE(Facade().LogGameStart(GameStartType::PlayOn, std::string("Game_Screen")));
    // The value 4 is turned down: the call returns false and logs nothing, which is why three
    // calls leave only two events.
    EXPECT_FALSE(Facade().LogGameStart(static_cast<GameStartType>(4), std::nullopt));
    EXPECT_TRUE(Facade().LogGameEnd(GameEndReason::Discontinue, std::nullopt));
    ASSERT_EQ(recorder->events.size(), 2u);
    const Event& start = recorder->events[0].event;
    EXPECT_EQ(start.Name, "Game_Start");
    EXPECT_EQ(start.ArgumentType, "game_start_type");
    EXPECT_EQ(start.ArgumentValue, "play_on");
    EXPECT_EQ(start.GameType, "classic");
    EXPECT_EQ(start.ScreenName, "Game_Screen");
    EXPECT_EQ(recorder->events[1].event.ArgumentType, "reason");
    EXPECT_EQ(recorder->events[1].event.ArgumentValue, "discontinue");
    Facade().LogScreenShown("Lobby");
    EXPECT_EQ(Facade().LastShownScreenName, "Lobby");
    EXPECT_EQ(recorder->events.back().event.Name, "Screen_Shown");
    EXPECT_EQ(recorder->events.back().event.ScreenName, "Lobby");
}

TEST_F(AnalyticsTest, EventsOfARoundShareItsIdAndEventsOutsideCarryNone) {
    auto recorder = Record();
    Facade().Init();
    recorder->events.clear();  // the first session's start
    Facade().LogEvent("Before");
    Facade().LogGameStart(GameStartType::New, std::nullopt);
    Facade().LogEvent("Between");
    // This overload fills PayloadString instead of Payload, so the id has to land in the text map.
    Facade().LogEvent("Texts", std::map<std::string, std::string>{{"a", "b"}});
    Facade().LogGameEnd(GameEndReason::Win, std::nullopt);
    Facade().LogEvent("After");
    const auto& events = recorder->events;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_FALSE(events[0].event.Payload);
    const std::string id = (*events[1].event.Payload)["game_round_id"].get<std::string>();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    // Between was logged without a payload, so one is made that holds the id alone.
    EXPECT_EQ(*events[2].event.Payload, (JSON::Json{{"game_round_id", id}}));
    EXPECT_EQ(events[3].event.PayloadString->at("game_round_id"), id);
    // The end event still belongs to its round; the id is gone only for After, logged next.
    EXPECT_EQ((*events[4].event.Payload)["game_round_id"], id);
    EXPECT_FALSE(events[5].event.Payload);
    EXPECT_EQ(GameRoundIdEventProcessor::GameRoundId(), "");
}

}  // namespace
}  // namespace Pelvane::Tests
