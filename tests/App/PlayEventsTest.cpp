#include "App/Trevalo/PlayEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayGameServer.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Vantor/Debug/Debug.h"
#include "tests/App/LoopbackTransport.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// `events` through whole `trevalo play 1 --data DIR` runs: with no game server, as shipped,
// the publisher's records wait in the queue file from one run to the next.
class PlayEventsTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) {
        // Each run is a process of its own: the SDK starts afresh from the files.
        Pelvane::SDKCore::ResetAll();
        return PlayLevelOne(script);
    }
    // The closing line of each `events`: "N waiting, STATE".
    static std::vector<std::string> Waiting(const std::string& text) {
        std::vector<std::string> found;
        const std::regex line(R"(^\d+ waiting, [a-z ]+$)");
        std::istringstream lines(text);
        for (std::string entry; std::getline(lines, entry);)
            if (std::regex_match(entry, line)) found.push_back(entry);
        return found;
    }
    // The numbered records listed, in order.
    static std::vector<std::pair<int, std::string>> Numbered(const std::string& text) {
        std::vector<std::pair<int, std::string>> records;
        const std::regex line(R"(^(\d+) ([A-Za-z0-9_]+)$)");
        std::istringstream lines(text);
        for (std::string entry; std::getline(lines, entry);) {
            std::smatch match;
            if (std::regex_match(entry, match, line)) records.emplace_back(std::stoi(match[1]), match[2]);
        }
        return records;
    }
};

}  // namespace

// With `--game-server` the init calls are answered, so an ad impression and a purchase reach the
// publisher's queue and leave it once uploaded. Past the first 20 s the upload waits 15 s, long
// enough to list them, and the 40 s of frames after see it sent (no frame runs while a request is out).
TEST_F(PlayEventsTest, WithTheGameServerAdAndPurchaseEventsAreListedAndUploaded) {
    auto web = std::make_shared<LoopbackTransport>();
    Vantor::WebTransport::Set(web);
    std::vector<std::string> logged;
    std::mutex lock;
    const uint64_t listener = Vantor::Debug::AddThreaded([&](const std::string& text, const std::string&, Vantor::LogType) {
        std::lock_guard guard(lock);
        logged.push_back(text);
    });
    const std::string script =
        "wait 25\nads show reward_default\nevents\nbuy tv_coins_small\nevents\nwait 20\nwait 20\nevents\nquit\n";
    Pelvane::SDKCore::ResetAll();
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.gameServer = true;
    const std::string served = RunPlay(arguments, script).out;

    const size_t ad = served.find(" Ad_Impression_Rewarded\n  {\"mediation\":\"max\",\"ad_type\":\"rewarded\",\"adunit_tag\":"
                                  "\"reward_default\",\"placement\":");
    ASSERT_NE(ad, std::string::npos) << served;
    const std::regex keys(R"(\{"mediation":[^,]+,"ad_type":[^,]+,"adunit_tag":[^,]+,"placement":[^,]+,"adunit":[^,]+,)"
                          R"("revenue":[^,]+,"creative_id":[^,]+,"network":[^,]+,"memory_available":\d+,"memory_is_low":)"
                          R"((true|false)\})");
    const size_t payload = served.find('{', ad);
    EXPECT_TRUE(std::regex_match(served.substr(payload, served.find('\n', payload) - payload), keys)) << served;
    const size_t purchase = served.find("Purchase tv_coins_small: granted", ad);
    ASSERT_NE(purchase, std::string::npos) << served;
    const size_t process = served.find(" IAP_Process_Purchase\n  {\"store_product_id\":\"tv_coins_small\",\"transaction_id\":",
                                       purchase);
    const size_t success = served.find(" Store_Product_Purchase_Success\n  {\"transaction_id\":", purchase);
    EXPECT_NE(process, std::string::npos) << served;
    EXPECT_LT(process, success) << served;
    const auto waited = Waiting(served);
    ASSERT_EQ(waited.size(), 3u) << served;
    // The init call is answered by then (its records already sent): the rest wait out the
    // batching delay only.
    EXPECT_EQ(waited[0].substr(waited[0].find(", ")), ", waiting to send a batch") << served;
    EXPECT_EQ(waited[1].substr(waited[1].find(", ")), ", waiting to send a batch") << served;
    EXPECT_EQ(waited[1].rfind("3 waiting, ", 0), 0u) << served;
    EXPECT_EQ(waited[2], "0 waiting, idle") << served;
    const auto sent = web->Sent();
    const auto posted = [&](const std::string& path) {
        return std::count_if(sent.begin(), sent.end(), [&](const std::string& url) { return url.find(path) != std::string::npos; });
    };
    EXPECT_EQ(posted("/api/v4/install_init"), 1);
    EXPECT_GE(posted("/api/v4/events/log"), 2);

    // As shipped: no server, one line saying so, nothing sent, the events wait.
    {
        std::lock_guard guard(lock);
        logged.clear();
    }
    std::filesystem::remove_all(data);
    web = std::make_shared<LoopbackTransport>();
    Vantor::WebTransport::Set(web);
    Pelvane::SDKCore::ResetAll();
    const std::string plain = PlayLevelOne(script);
    Vantor::Debug::RemoveThreaded(listener);
    EXPECT_NE(plain.find("Purchase tv_coins_small: granted"), std::string::npos) << plain;
    EXPECT_EQ(plain.find(" Ad_Impression_Rewarded\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find(" Store_Product_Purchase_Success\n"), std::string::npos) << plain;
    const auto waits = Waiting(plain);
    ASSERT_EQ(waits.size(), 3u) << plain;
    EXPECT_NE(waits.back().find(" waiting, waiting for the init call"), std::string::npos) << plain;
    EXPECT_TRUE(web->Sent().empty());
    for (const auto& request : web->fake->Requests()) EXPECT_EQ(request.url.find("/api/v"), std::string::npos) << request.url;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), Pelvane::GameServer::GameServer::NotConfiguredText), 1);
}

// A `--game-server` script replays exactly however long the server takes to answer: no frame
// runs while a request to it is out, so the records' times, the ticket's clock and the start-up
// time are those of the frames alone.
TEST_F(PlayEventsTest, WithTheGameServerAScriptReplaysWhateverTheServersPace) {
    const std::string script = "support\nevents\nanalytics\n0 1\n2 1\npress ButtonNext\nevents\nanalytics\nwait 2\n"
                               "events\nquit\n";
    // Both runs start from copies of one data folder, as a player's would: the profile's ids are its own.
    Run("quit\n");
    const std::filesystem::path prepared = data.string() + "-prepared";
    std::filesystem::remove_all(prepared);
    std::filesystem::copy(data, prepared, std::filesystem::copy_options::recursive);
    const auto play = [&](std::chrono::milliseconds delay) {
        std::filesystem::remove_all(data);
        std::filesystem::copy(prepared, data, std::filesystem::copy_options::recursive);
        auto web = std::make_shared<LoopbackTransport>();
        Vantor::WebTransport::Set(web);
        PlayGameServer::SetAnswerDelay(delay);
        Pelvane::SDKCore::ResetAll();
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.gameServer = true;
        PlayClock::TryParseTime("2027-01-01T10:00:00Z", arguments.clock.emplace());
        const std::string out = RunPlay(arguments, script).out;
        PlayGameServer::SetAnswerDelay(std::chrono::milliseconds(0));
        return std::make_pair(out, web->Sent().size());
    };
    const auto [plain, plainSent] = play(std::chrono::milliseconds(0));
    const auto [slowed, slowedSent] = play(std::chrono::milliseconds(200));
    std::filesystem::remove_all(prepared);
    // The server was asked: the install-init call and at least one upload.
    EXPECT_GE(plainSent, 2u);
    EXPECT_EQ(slowedSent, plainSent);
    EXPECT_NE(plain.find(" Install_Init_Call_Completed\n"), std::string::npos) << plain;
    EXPECT_EQ(plain, slowed);
}

TEST_F(PlayEventsTest, TheRecordsWaitAcrossRunsAndNumberOn) {
    const std::string first = Run("events\nevents now\nquit\n");
    EXPECT_NE(first.find("- BinaryQueueLoaded\n"), std::string::npos) << first;
    // The queue's load time is measured in real time: the listing names it.
    EXPECT_NE(first.find("\"time\":\"LOAD_TIME\""), std::string::npos) << first;
    const auto records = Numbered(first);
    ASSERT_GE(records.size(), 5u) << first;
    // The analytics start begins the first session, then the start-up events follow.
    EXPECT_EQ(records[0], (std::pair<int, std::string>{1, "Session_Start"})) << first;
    EXPECT_EQ(records[1], (std::pair<int, std::string>{2, "SessionStart_1"})) << first;
    EXPECT_EQ(records[2], (std::pair<int, std::string>{3, "App_Start_Time_First"})) << first;
    EXPECT_EQ(records[3], (std::pair<int, std::string>{4, "App_First_Open"})) << first;
    EXPECT_EQ(records[4], (std::pair<int, std::string>{5, "LAT"})) << first;
    EXPECT_NE(first.find("1 Session_Start\n  {\"state\":\"fresh\",\"count\":1,\"memory_total\":"), std::string::npos)
        << first;
    EXPECT_NE(first.find(" waiting, waiting for the init call\n"), std::string::npos) << first;
    EXPECT_NE(first.find("Bad events command, use events\n"), std::string::npos) << first;

    const std::string second = Run("wait 5\nevents\nquit\n");
    const auto again = Numbered(second);
    ASSERT_GT(again.size(), records.size()) << second;
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(again[i], records[i]) << second;
    EXPECT_GT(again[records.size()].first, records.back().first) << second;
    EXPECT_NE(again[records.size()].second, "App_First_Open") << second;
    // Restarted with records waiting and no server: nothing is sent, the upload waits to retry.
    EXPECT_NE(second.find(" waiting, waiting to retry\n"), std::string::npos) << second;
    EXPECT_EQ(second.find(" waiting, sending\n"), std::string::npos) << second;
}

TEST_F(PlayEventsTest, AwayResumesTheSessionOrEndsItAndStartsTheNext) {
    const std::string out = Run("away 60\nevents\naway 400\nevents\nquit\n");
    const size_t second = out.find("Away 400 s\n");
    ASSERT_NE(second, std::string::npos) << out;
    const std::string first = out.substr(0, second);
    const std::string after = out.substr(second);
    EXPECT_NE(first.find(" Session_Resume\n  {\"state\":\"background\",\"break_length\":"), std::string::npos) << out;
    EXPECT_EQ(first.find(" Session_End\n"), std::string::npos) << out;
    const size_t end = after.find(" Session_End\n  {\"count\":1,");
    const size_t start = after.find(" Session_Start\n  {\"state\":\"background\",\"count\":2,");
    const size_t milestone = after.find(" SessionStart_2\n");
    ASSERT_NE(end, std::string::npos) << out;
    ASSERT_NE(start, std::string::npos) << out;
    ASSERT_NE(milestone, std::string::npos) << out;
    EXPECT_LT(end, start);
    EXPECT_LT(start, milestone);
}

}  // namespace Trevalo
