/*
 * Drives the advertisement facade against the fake network and checks results, events, audio
 * pausing and calls to the network. A typical test adds units, starts the game, queues a watch
 * answer, calls a static method of the manager and steps frames until the result arrives. The
 * fixture writes reward and interstitial events into one list, so tests can compare their order
 * with the result callbacks.
 */
#include <optional>
#include <thread>

#include "tests/Runtime/Engine/Advertisement/AdKit.h"

namespace AdTests {
namespace {

using Answer = Vantor::AdNetworkFake::WatchAnswer;

class AdvertisementTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        order.clear();
        // The handler appends ":paused" if the audio is still paused when the event fires.
        // Expected texts without that suffix therefore also prove that the audio resumed first.
        rewardHandle = AdvertisementManager::IReward::OnAdvertisement().Add(
            [this](AdvertisementManager*, const TypesInfo& t, const std::string& placement, bool status) {
                order.push_back("reward:" + t.Info() + ":" + placement + ":" + (status ? "1" : "0") +
                                (AudioGlobal::Pause() ? ":paused" : ""));
            });
        interHandle = AdvertisementManager::IInter::OnAdvertisement().Add(
            [this](AdvertisementManager*, const TypesInfo& t, const std::string& placement) {
                order.push_back("inter:" + t.Info() + ":" + placement + (AudioGlobal::Pause() ? ":paused" : ""));
            });
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this. They
        // have to be removed before the object goes away.
        AdvertisementManager::IReward::OnAdvertisement().Remove(rewardHandle);
        AdvertisementManager::IInter::OnAdvertisement().Remove(interHandle);
        AdFixture::TearDown();
    }

    std::vector<std::string> order;
    Vantor::EventHandle rewardHandle, interHandle;
};

TEST_F(AdvertisementTest, RewardedWatchPausesTheAudioUntilTheResultAndPassesTheFlags) {
    network->AddUnit(Format::Reward, {"reward_default"});
    ASSERT_TRUE(StartGame());
    const TypesInfo types{"reward_default"};
    struct Case {
        Answer answer;
        std::pair<bool, bool> result;
        const char* event;
    };
    // The first two flags of an answer come back as the result pair, but the event carries the
    // second one alone. Shown without a reward, {true, false}, thus gives the result {true, false}
    // and an event ending in ":0".
    const Case cases[] = {{{true, true, 3}, {true, true}, "reward:reward_default:shop:1"},
                          {{true, false, 2}, {true, false}, "reward:reward_default:shop:0"},
                          {{false, false, 1}, {false, false}, "reward:reward_default:shop:0"}};
    // Existence and permission are separate: nothing is loaded yet, but the type may already be
    // requested.
    EXPECT_FALSE(AdvertisementManager::ExistsReward(types));
    EXPECT_TRUE(AdvertisementManager::AllowReward(types));
    for (const Case& c : cases) {
        order.clear();
        network->SetLoaded("reward_default", true);
        network->QueueWatch("reward_default", c.answer);
        EXPECT_TRUE(AdvertisementManager::ExistsReward(types));
        std::optional<std::pair<bool, bool>> result;
        AdvertisementManager::WatchReward(types, "shop", [&](bool shown, bool status) {
            order.push_back(std::string("result") + (AudioGlobal::Pause() ? ":paused" : ""));
            result = {shown, status};
        });
        // The pause is set inside the call itself, before any frame has run.
        EXPECT_TRUE(AudioGlobal::Pause());
        StepUntil([&] { return result.has_value(); });
        EXPECT_EQ(result, c.result);
        // The event comes before the caller's result, and the missing ":paused" on both shows that
        // the audio was released before either.
        EXPECT_EQ(order, (std::vector<std::string>{c.event, "result"}));
        EXPECT_FALSE(AudioGlobal::Pause());
    }
    EXPECT_EQ(AdvertisementManager::InfoReward(types).adType, "reward_default");
}

TEST_F(AdvertisementTest, RefusedRequestsCompleteAtOnceWithoutAudioOrEvent) {
    // Without a facade.
    std::vector<std::string> results;
    // The game has not started, so there is no manager; the callback still has to run, with both
    // flags false.
    AdvertisementManager::WatchReward({"reward_default"}, "p", [&](bool s, bool r) { results.push_back(std::to_string(s) + std::to_string(r)); });
    AdvertisementManager::WatchInter({"inter_default"}, "p", [&](bool s) { results.push_back(std::to_string(s)); });
    EXPECT_FALSE(AdvertisementManager::AllowReward({"reward_default"}));
    EXPECT_EQ(AdvertisementManager::PointsBanner().width, 0.0f);

    network->AddUnit(Format::Reward, {"reward_default"});
    network->AddUnit(Format::Interstitial, {"inter_default"});
    ASSERT_TRUE(StartGame());
    // Loaded but not allowed, so the refusal below can come only from the permission.
    network->SetAllow("reward_default", false);
    network->SetLoaded("reward_default", true);
    // Not allowed, an empty list, an unknown type.
    AdvertisementManager::WatchReward({"reward_default"}, "p", [&](bool s, bool r) { results.push_back(std::to_string(s) + std::to_string(r)); });
    AdvertisementManager::WatchInter(TypesInfo(std::vector<std::string>{}), "p", [&](bool s) { results.push_back(std::to_string(s)); });
    AdvertisementManager::WatchInter({"unknown"}, "p", [&](bool s) { results.push_back(std::to_string(s)); });
    // In call order: "00" and "0" without a facade, then "00" for the type that is not allowed,
    // "0" for the empty list and "0" for the unknown type.
    EXPECT_EQ(results, (std::vector<std::string>{"00", "0", "00", "0", "0"}));
    // Not even a short pause and resume: a refused request leaves the audio output alone.
    EXPECT_EQ(Vantor::AudioOutput::changes(), 0);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(network->WatchCount("reward_default"), 0);
    // A request without an array takes the first descriptor with a types function.
    EXPECT_EQ(AdvertisementManager::InfoInter(TypesInfo::Absent()).adType, "");
    EXPECT_TRUE(network->Wanted("inter_default") == false);
    EXPECT_TRUE(AdvertisementManager::AllowInter(TypesInfo::Absent()) == false);
}

TEST_F(AdvertisementTest, InterstitialThatFailsStillRaisesItsEventAndResumesTheAudio) {
    network->AddUnit(Format::Interstitial, {"inter_default"});
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(AdvertisementManager::AllowInter({"inter_default"}));
    // The ad is not shown, which must not skip the event or leave the audio paused.
    network->QueueWatch("inter_default", {false, false, 2});
    std::optional<bool> shown;
    AdvertisementManager::WatchInter({"inter_default"}, "level", [&](bool s) { shown = s; });
    EXPECT_TRUE(AudioGlobal::Pause());
    StepUntil([&] { return shown.has_value(); });
    EXPECT_EQ(shown, false);
    // The interstitial event has no status field, so listeners cannot tell from it that the ad
    // failed.
    EXPECT_EQ(order, std::vector<std::string>{"inter:inter_default:level"});
    EXPECT_FALSE(AudioGlobal::Pause());
}

TEST_F(AdvertisementTest, DoubleCompletionGivesOneResultAndAWorkerCompletionRunsOnTheMainThread) {
    network->AddUnit(Format::Reward, {"reward_default"});
    ASSERT_TRUE(StartGame());
    AdvertisementManager::AllowReward({"reward_default"});
    const auto main = std::this_thread::get_id();
    // Both answers complete twice; the second does so from a worker thread. The result must still
    // arrive once and on the main thread.
    for (const Answer& answer : {Answer{true, true, 1, true, false}, Answer{true, true, 2, true, true}}) {
        order.clear();
        network->QueueWatch("reward_default", answer);
        int results = 0;
        bool onMain = false;
        AdvertisementManager::WatchReward({"reward_default"}, "p", [&](bool, bool) {
            ++results;
            onMain = std::this_thread::get_id() == main;
        });
        // Runs a fixed number of frames, because stopping at the first result would miss a second
        // one. Joining the workers before each step makes sure a completion from a worker is in
        // before the frame runs.
        for (int i = 0; i < 8; ++i) {
            network->JoinWorkers();
            Vantor::Player::Step();
        }
        EXPECT_EQ(results, 1);
        EXPECT_TRUE(onMain);
        EXPECT_EQ(order.size(), 1u);
        EXPECT_FALSE(AudioGlobal::Pause());
    }
    int checks = 0;
    for (const auto& line : Logged())
        if (line.find("Check logic for watch") != std::string::npos) ++checks;
    // One line for each of the two rounds: the extra completion is dropped but logged.
    EXPECT_EQ(checks, 2);
}

TEST_F(AdvertisementTest, ReadyAndWasteAlternatePerTypeStartingWithReady) {
    // One unit serving two types, so each type has to be tracked by itself although both share a
    // descriptor.
    network->AddUnit(Format::Reward, {"reward_a", "reward_b"});
    network->AddUnit(Format::Banner, {"banner"});
    std::vector<std::string> seen;
    auto ready = AdvertisementManager::IReward::OnReady().Add(
        [&](AdvertisementManager*, const TypesInfo& t) { seen.push_back("ready:" + t.Info()); });
    auto waste = AdvertisementManager::IReward::OnWaste().Add(
        [&](AdvertisementManager*, const TypesInfo& t) { seen.push_back("waste:" + t.Info()); });
    auto bannerReady = AdvertisementManager::IBanner::OnReady().Add(
        [&](AdvertisementManager*, const TypesInfo& t) { seen.push_back("ready:" + t.Info()); });
    ASSERT_TRUE(StartGame());
    network->SetLoaded("reward_a", true);
    network->SetLoaded("banner", true);
    Seconds(3);
    // Loaded but not allowed: nothing for the rewarded types; a banner has no allow step.
    network->SetLoaded("reward_b", true);
    Seconds(3);
    // The banner alone is reported, although both rewarded types are loaded as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"ready:banner"}));
    network->Want({"reward_a", "reward_b"}, true);
    Seconds(2);
    // Unloading reward_a produces its waste and reloading it a second ready. reward_b stays loaded
    // throughout and so is reported once.
    network->SetLoaded("reward_a", false);
    Seconds(2);
    network->SetLoaded("reward_a", true);
    Seconds(2);
    // Split by type because the order between the two types is not part of the check.
    std::vector<std::string> a, b;
    for (const auto& line : seen) {
        if (line.ends_with("reward_a")) a.push_back(line);
        if (line.ends_with("reward_b")) b.push_back(line);
    }
    EXPECT_EQ(a, (std::vector<std::string>{"ready:reward_a", "waste:reward_a", "ready:reward_a"}));
    EXPECT_EQ(b, std::vector<std::string>{"ready:reward_b"});

    // A type the bridge adds later gets its routine within one scan period.
    seen.clear();
    // Added while the game is running, so the manager must pick it up from a later ProcessReward
    // call.
    network->AddUnit(Format::Reward, {"reward_late"});
    network->SetAllow("reward_late", true);
    network->SetLoaded("reward_late", true);
    Seconds(5.5);
    EXPECT_EQ(seen, std::vector<std::string>{"ready:reward_late"});
    // The handlers hold references to the local list, so they must be removed before the test
    // returns.
    AdvertisementManager::IReward::OnReady().Remove(ready);
    AdvertisementManager::IReward::OnWaste().Remove(waste);
    AdvertisementManager::IBanner::OnReady().Remove(bannerReady);
}

TEST_F(AdvertisementTest, BannerEventFiresOnlyWhenTheDisplayedFlagChanges) {
    network->AddUnit(Format::Banner, {"banner_a"});
    network->AddUnit(Format::Banner, {"banner_b"});
    ASSERT_TRUE(StartGame());
    std::vector<std::string> events;
    auto handle = AdvertisementManager::IBanner::OnAdvertisement().Add(
        [&](AdvertisementManager*, const TypesInfo& t, bool status) { events.push_back(t.Info() + (status ? ":on" : ":off")); });
    // With no banner displayed yet, the points come from the first descriptor, whose height is 50.
    // Once banner_b is shown they come from the second, at 51.
    EXPECT_EQ(AdvertisementManager::PointsBanner().height, 50.0f);
    // Hiding a banner that is not shown leaves the flag false, and showing it twice changes the
    // flag once. The four calls therefore give two events.
    AdvertisementManager::HideBanner({"banner_b"}, "lobby");
    AdvertisementManager::ShowBanner({"banner_b"}, "lobby");
    AdvertisementManager::ShowBanner({"banner_b"}, "lobby");
    EXPECT_TRUE(AdvertisementManager::DisplayBanner());
    EXPECT_EQ(AdvertisementManager::PointsBanner().height, 51.0f);
    AdvertisementManager::HideBanner({"banner_b"}, "level");
    EXPECT_FALSE(AdvertisementManager::DisplayBanner());
    EXPECT_EQ(events, (std::vector<std::string>{"banner_b:on", "banner_b:off"}));
    // The network still receives all four calls, repeated ones included, each with its own
    // placement.
    EXPECT_EQ(network->BannerCalls(), (std::vector<std::string>{"hide:banner_b:lobby", "show:banner_b:lobby",
                                                                 "show:banner_b:lobby", "hide:banner_b:level"}));
    AdvertisementManager::IBanner::OnAdvertisement().Remove(handle);
}

TEST_F(AdvertisementTest, ReportsFromTheWorkerReachTheImpressionEventsInOrder) {
    ASSERT_TRUE(StartGame());
    std::vector<std::string> seen;
    auto revenue = AdvertisementManager::IImpression::OnRevenue().Add(
        [&](AdvertisementManager*, const AdvertisementConst::RevenueInfo& r) { seen.push_back(r.adId + (r.IsValid() ? "" : ":invalid")); });
    auto error = AdvertisementManager::IImpression::OnError().Add(
        [&](AdvertisementManager*, const AdvertisementConst::ErrorInfo& e) { seen.push_back("error:" + e.adDebug); });
    // The first report has the value 0 and is expected to be valid, so zero revenue is not
    // rejected.
    for (int i = 0; i < 3; ++i) network->ReportRevenue({"FakeMediation", "reward_default", 0.01 * i, "USD", "net", "ad" + std::to_string(i), ""});
    // A blank system name makes the record invalid, but it is still delivered; a listener has to
    // check IsValid itself.
    network->ReportRevenue({" ", "reward_default", 0.5, "USD", "net", "blank", ""});
    network->ReportError({"FakeMediation", 10, 204, "ad9", "no fill"});
    // Makes sure the reports are queued before the frames run, so the result does not depend on
    // thread timing.
    network->JoinWorkers();
    Seconds(2.5);
    // The error comes first although it was reported last, while the revenues keep the order in
    // which they were reported.
    EXPECT_EQ(seen, (std::vector<std::string>{"error:no fill", "ad0", "ad1", "ad2", "blank:invalid"}));
    bool logged = false;
    for (const auto& line : Logged()) logged = logged || line.find("IImpression error:<no fill>") != std::string::npos;
    EXPECT_TRUE(logged);
    AdvertisementManager::IImpression::OnRevenue().Remove(revenue);
    AdvertisementManager::IImpression::OnError().Remove(error);
}

// Plain records need no game, so this test runs without the fixture.
TEST(AdvertisementRecordsTest, TypeListsAndTexts) {
    const TypesInfo ab{"a", "b"};
    // The types of one list are joined with "+", while several texts are joined with ":" and an
    // inner "b+c" stays whole.
    EXPECT_EQ(ab.Info(), "a+b");
    EXPECT_EQ(TypesInfo::Absent().Info(), "");
    EXPECT_EQ(TypesInfo::Info(std::vector<std::string>{"a", "b+c", "d"}), "a:b+c:d");
    // An absent list and an empty one differ: absent matches any types in ContainsAny, empty
    // matches none. Contains on an absent list is still false.
    EXPECT_TRUE(ab.ContainsAny(TypesInfo::Absent()));
    EXPECT_FALSE(ab.ContainsAny(TypesInfo(std::vector<std::string>{})));
    EXPECT_TRUE(ab.ContainsAny(TypesInfo{"x", "b"}));
    EXPECT_FALSE(TypesInfo::Absent().Contains("a"));
    AdvertisementConst::UnitInfo unit;
    unit.system = "s";
    unit.adPlacement = "hidden";
    // The placement is set but left out of the text, and fields that were not set appear with
    // their defaults.
    EXPECT_EQ(unit.ToString(), "system=s\nformat=None\nvalue=0\ncurrency=\nadNetwork=\nadId=\nadType=\nadFormat=\nadCreative=\n");
    AdvertisementConst::RevenueInfo revenue;
    revenue.value = 0.5;
    // Numbers are printed with six decimals, and the retry count reads -1 until it is set.
    EXPECT_NE(revenue.ToString().find("value=0.500000\n"), std::string::npos);
    EXPECT_NE(revenue.ToString().find("unitRetry=-1\n"), std::string::npos);
}

}  // namespace
}  // namespace AdTests
