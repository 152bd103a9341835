/*
 * Runs the Adjust side of the game against small inputs: turning a finished level into token
 * events, reading the token table and the settings bundle, sorting campaigns, and renaming an ad
 * revenue source. The table tests share a fixture whose component holds a freshly read token
 * table, and a test sets the rewarded-ad count before it converts an event. The segmentation tests
 * work through a preferences file of their own, so what one call stores decides what the next
 * does. Two tests read the shipped JSON from the source tree, so an edit to those files can change
 * their outcome.
 */
#include "Assets/Scripts/Adjust/AdjustManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Assets/Packages/Adjust/Runtime/AdjustBundle.h"
#include "Assets/Packages/Adjust/Runtime/UserSegmentation.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using Quorvik::Engine::EventData;
using Quorvik::Engine::EventProperty;

// The game's tables over a small token file, with the rewarded-ad count the test sets.
class CountedAdjust : public ::AdjustManager {
public:
    // Stands in for the rewarded-ad total that level-and-rewards pairs are compared with. Set it
    // before converting an event, since the override returns whatever is here at that moment.
    int32_t watched = 0;
    int32_t WatchedRewards() override { return watched; }
};

// Levels are strings while rewards are whole numbers, as the reader wants them. Level 15 asks for
// 2 rewards and level 30 for 3, so one watched count can satisfy one pair and miss the other.
nlohmann::ordered_json Tokens() {
    return nlohmann::ordered_json::parse(R"({
        "levelKeys": [{"key": "15", "token": "lvl015"}, {"key": "30", "token": "lvl030"}],
        "levelCompleteKey": "done01",
        "purchaseKeys": [{"key": "tv_coins_small", "token": "coin01"}],
        "levelRewardsKeys": [{"level": "15", "rewards": 2, "token": "pair15"}, {"level": "30", "rewards": 3, "token": "pair30"}]
    })");
}

// Builds the event that the tables react to, with position, mode and result as text properties.
EventData Finish(const std::string& position, const std::string& mode, const std::string& result) {
    std::vector<EventProperty> properties{EventProperty(std::pair<std::string, std::string>("position", position)),
                                          EventProperty(std::pair<std::string, std::string>("mode", mode)),
                                          EventProperty(std::pair<std::string, std::string>("result", result))};
    // The constant serves as both name and identity. A converted copy changes the name and keeps
    // the identity, which a test below relies on, as it does on the time 7.
    return EventData::NewAction(::AnalyticsManager::ProgressLevelFinish, ::AnalyticsManager::ProgressLevelFinish, 7,
                                nullptr, std::move(properties));
}

// Gives each test a new component with the small table loaded. The raw pointers are not freed by
// the fixture.
class AdjustTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        object = Vantor::SceneObject::Create("Adjust");
        adjust = object->AddComponent<CountedAdjust>();
        std::string error;
        // Dropping whatever the component held after it was added makes Tokens() the sole source
        // of the expected names.
        adjust->tokens = AdjustTokens();
        // A fatal failure here keeps the test body from running on a half-read table.
        ASSERT_TRUE(AdjustTokens::Read(Tokens(), adjust->tokens, error)) << error;
    }
    void TearDown() override { Vantor::Player::Reset(); }
    // Converts the event and keeps the names in the order they came, so comparing the result
    // checks the order of the tokens too.
    std::vector<std::string> Names(const EventData& event) {
        std::vector<std::string> names;
        for (const auto& proxy : adjust->ConfigSendEventsAsset(event)) names.push_back(proxy.Name());
        return names;
    }

    Vantor::SceneObject* object = nullptr;
    CountedAdjust* adjust = nullptr;
};

TEST_F(AdjustTablesTest, ALevelBecomesItsMilestonePairAndCompletionOnlyWhenItsFacts) {
    struct Case {
        const char* position;
        const char* mode;
        const char* result;
        int32_t watched;
        std::vector<std::string> names;
    };
    // Level 15 with 2 watched gives its milestone, its pair and the completion. Level 16 has no
    // entry and gives the completion alone. Level 30 with 4 watched gets no pair, because the
    // count must equal 3 and not just reach it. A monthly success at 15 yields the completion
    // without the main-track tokens, and a failure yields nothing.
    const std::vector<Case> cases = {
        {"15", "main", "success", 2, {"lvl015", "pair15", "done01"}},
        {"16", "main", "success", 2, {"done01"}},
        {"15", "main", "fail", 2, {}},
        {"30", "main", "success", 4, {"lvl030", "done01"}},
        {"15", "monthly", "success", 2, {"done01"}},
    };
    for (const Case& c : cases) {
        adjust->watched = c.watched;
        EXPECT_EQ(Names(Finish(c.position, c.mode, c.result)), c.names) << c.position << " " << c.mode << " " << c.result;
    }
    // Only the level finish yields anything; each copy keeps the event's time and properties.
    EventData other = EventData::NewAction("rate_us", "rate_us", 7, nullptr, {});
    EXPECT_TRUE(Names(other).empty());
    // Set again so that this part does not depend on which case the loop ended with.
    adjust->watched = 2;
    const auto proxies = adjust->ConfigSendEventsAsset(Finish("15", "main", "success"));
    ASSERT_EQ(proxies.size(), 3u);
    EXPECT_EQ(proxies[1].Time(), 7);
    // Index 1 is the pair15 copy: its name became the token, but its identity still tells which
    // event it came from.
    EXPECT_EQ(proxies[1].Identity(), ::AnalyticsManager::ProgressLevelFinish);
    // The three are position, mode and result from Finish().
    EXPECT_EQ(proxies[1].EnumerateFields().size(), 3u);
    // User properties never go.
    EventData proxy;
    EXPECT_FALSE(adjust->ConfigSendEventUser(EventData::NewUser(nullptr, {}), proxy));
}

// The first use of a token wins: level 5 keeps same01, level 10 is dropped for repeating it, and
// level 15 is dropped for its form. The read still succeeds, so one bad entry does not cost the
// whole table.
TEST_F(AdjustTablesTest, ABadOrRepeatedTokenIsLeftOutWithALine) {
    Quorvik::Engine::DevCapture capture;
    AdjustTokens tokens;
    std::string error;
    ASSERT_TRUE(AdjustTokens::Read(nlohmann::ordered_json::parse(R"({
        "levelKeys": [{"key": "5", "token": "same01"}, {"key": "10", "token": "same01"}, {"key": "15", "token": "BAD!"}],
        "levelCompleteKey": "done01"})"),
                                   tokens, error));
    EXPECT_EQ(tokens.levelKeys.size(), 1u);
    EXPECT_EQ(tokens.levelKeys.count("5"), 1u);
    ASSERT_EQ(tokens.skipped.size(), 2u);
    // The message carries the token, the table entry and the reason, and the test pins this
    // wording.
    EXPECT_EQ(tokens.skipped[0], "Skip token <same01> of <level 10>: is repeated");
    EXPECT_EQ(tokens.skipped[1], "Skip token <BAD!> of <level 15>: is not a token");
}

// The total is 38 level, 34 purchase and 8 pair tokens plus the completion key, which makes 81.
// Adding or removing a token in the shipped file means changing these counts as well.
TEST(AdjustShippedTokensTest, TheShippedTableHasEightyOneDistinctTokens) {
    std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Settings/AdjustTokens.json");
    std::stringstream text;
    // If the file cannot be opened, the text stays empty and the parse throws, which fails the
    // test.
    text << file.rdbuf();
    AdjustTokens tokens;
    std::string error;
    ASSERT_TRUE(AdjustTokens::Read(nlohmann::ordered_json::parse(text.str()), tokens, error)) << error;
    // Bad and repeated tokens both land in the skipped list, so an empty list is what shows the
    // tokens to be distinct.
    EXPECT_TRUE(tokens.skipped.empty());
    EXPECT_EQ(tokens.levelKeys.size(), 38u);
    EXPECT_EQ(tokens.purchaseKeys.size(), 34u);
    EXPECT_EQ(tokens.levelRewardsKeys.size(), 8u);
    EXPECT_FALSE(tokens.levelCompleteKey.empty());
}

// Entries whose keys are not of their kind are left out with a line; the others stay.
TEST_F(AdjustTablesTest, AnEntryWhoseKeyDoesNotReadIsLeftOutWithALine) {
    Quorvik::Engine::DevCapture capture;
    AdjustTokens tokens;
    std::string error;
    // Four entries fail: a numeric level key, a purchase without a key, rewards given as text, and
    // rewards of 2.5. There is no completion key either, yet the read succeeds.
    ASSERT_TRUE(AdjustTokens::Read(nlohmann::ordered_json::parse(R"({
        "levelKeys": [{"key": 5, "token": "lvl005"}, {"key": "10", "token": "lvl010"}],
        "purchaseKeys": [{"token": "coin01"}],
        "levelRewardsKeys": [{"level": "15", "rewards": "2", "token": "pair15"}, {"level": "15", "rewards": 2.5, "token": "pair16"},
                             {"level": "20", "rewards": 3, "token": "pair20"}]})"),
                                   tokens, error));
    EXPECT_EQ(tokens.levelKeys, (std::map<std::string, std::string>{{"10", "lvl010"}}));
    EXPECT_TRUE(tokens.purchaseKeys.empty());
    // Level and rewards together form the map key, so one level may hold several pairs with
    // different counts.
    EXPECT_EQ(tokens.levelRewardsKeys, (std::map<AdjustTokens::Pair, std::string>{{{"20", 3}, "pair20"}}));
    // One level, one purchase and two pair entries add up to 4, so the absent completion key
    // leaves no line.
    EXPECT_EQ(tokens.skipped.size(), 4u);
}

TEST(AdjustBundleTest, TheShippedBundleKeepsTheServiceOffWithAPlaceholderToken) {
    std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Settings/AdjustBundle.json");
    std::stringstream text;
    text << file.rdbuf();
    Quorvik::Third::AdjustBundle bundle;
    std::string error;
    ASSERT_TRUE(Quorvik::Third::AdjustBundle::Read(nlohmann::ordered_json::parse(text.str()), bundle, error)) << error;
    EXPECT_TRUE(bundle.skipped.empty());
    // A shipped file with the service turned on fails here.
    EXPECT_FALSE(bundle.Config().enableSdk);
    EXPECT_TRUE(Quorvik::Third::AdjustSetting::ValidToken(bundle.Config().appToken, 12));
    // The record is what the settings import finds under its key.
    std::string json;
    ASSERT_TRUE(bundle.TryBundleJson("adjust_config", json));
    Quorvik::Third::AdjustSetting::ConfigJson read;
    // Preset to the opposite value, so the false checked below must have come from the decoded
    // JSON and not from a default.
    read.enableSdk = true;
    ASSERT_TRUE(Quorvik::Engine::JsonUtils::VantorObjectDecode(json, read));
    EXPECT_FALSE(read.enableSdk);
    EXPECT_EQ(read.appToken, bundle.Config().appToken);
}

TEST(AdjustBundleTest, ARecordIsCheckedAtLoad) {
    struct Case {
        const char* data;
        // What Read must return. When it is false, the kept token is not compared.
        bool loads;
        const char* token;  // the token kept
    };
    // A bad token is emptied and the bundle still loads, while a value of the wrong type, such as
    // "yes" for a flag, fails the load. "ABC-not-one!" has twelve characters like the accepted
    // token, so it is refused for its characters, and "short" for its length.
    const std::vector<Case> cases = {
        {R"({"config": {"enableSdk": true, "appToken": "abcdefabcdef"}})", true, "abcdefabcdef"},
        {R"({"config": {"enableSdk": true, "appToken": "ABC-not-one!"}})", true, ""},
        {R"({"config": {"enableSdk": true, "appToken": "short"}})", true, ""},
        {R"({})", true, ""},
        {R"({"config": "on"})", false, ""},
        {R"({"config": {"enableSdk": "yes"}})", false, ""},
        // A raw entry of the key gives way to the record.
        {R"({"jsons": [{"key": "adjust_config", "value": "{\"enableSdk\":true}"}], "config": {"appToken": "abcdefabcdef"}})",
         true, "abcdefabcdef"},
    };
    for (const Case& c : cases) {
        Quorvik::Engine::DevCapture capture;
        Quorvik::Third::AdjustBundle bundle;
        std::string error;
        const bool loads = Quorvik::Third::AdjustBundle::Read(nlohmann::ordered_json::parse(c.data), bundle, error);
        ASSERT_EQ(loads, c.loads) << c.data << " " << error;
        // After a failed read the bundle's content is not examined; the error text has to explain
        // the failure.
        if (!loads) {
            EXPECT_FALSE(error.empty()) << c.data;
            continue;
        }
        EXPECT_EQ(bundle.Config().appToken, c.token) << c.data;
        std::string json;
        // The record is written out and decoded again, so the checks below cover the JSON that the
        // settings receive as well as the parsed fields.
        ASSERT_TRUE(bundle.TryBundleJson("adjust_config", json)) << c.data;
        Quorvik::Third::AdjustSetting::ConfigJson read;
        ASSERT_TRUE(Quorvik::Engine::JsonUtils::VantorObjectDecode(json, read)) << json;
        EXPECT_EQ(read.appToken, c.token) << c.data;
        EXPECT_EQ(read.enableSdk, bundle.Config().enableSdk) << c.data;
        // One key is expected even for the row that lists adjust_config among its raw entries, so
        // the record replaces that entry and does not add a second.
        EXPECT_EQ(bundle.KeysJsons(), std::vector<std::string>{"adjust_config"}) << c.data;
        // A token left out says so.
        EXPECT_EQ(bundle.skipped.size(), std::string(c.token).empty() && std::string(c.data).find("appToken") != std::string::npos ? 1u : 0u)
            << c.data;
    }
}

// Segmentation on its own preferences store.
class SegmentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time off each
        // other's store.
        path = std::filesystem::temp_directory_path() / ("segmentation-" + std::to_string(::getpid()) + ".db");
        // A file left by an earlier run could hold a complete attribution, and then the first
        // Initialize would not ask.
        std::filesystem::remove(path);
        Vantor::Prefs::Open(path.string());
    }
    void TearDown() override {
        // The store is closed before its file is deleted, as an open file cannot be removed on
        // every platform.
        Vantor::Prefs::Close();
        std::filesystem::remove(path);
    }
    static Quorvik::Third::UserSegmentation::Configuration Rules() {
        // "(" is an unclosed group and does not compile as a pattern. It stands first to show that
        // the rules after it still work. The last value is the type for a campaign that matches no
        // rule.
        return {{{"broken", "("}, {"paid", "^UA_"}, {"organic", "Organic"}}, "default"};
    }
    std::filesystem::path path;
};

TEST_F(SegmentationTest, RulesMatchInOrderCaseSensitiveAndABrokenOneIsSkippedWithALine) {
    // Stands before the segmentation is built, so the line about the broken rule is caught whether
    // it is logged in the constructor or during a match.
    Quorvik::Engine::DevCapture capture;
    Quorvik::Third::UserSegmentation segmentation(Rules());
    // "UA_Organic" fits two rules and takes the earlier one, paid. "ua_spring" misses on case and
    // falls to the default. "big Organic push" matches in the middle, so a pattern need not cover
    // the whole name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"UA_spring", "paid"}, {"ua_spring", "default"}, {"UA_Organic", "paid"}, {"big Organic push", "organic"}};
    for (const auto& [campaign, type] : cases) EXPECT_EQ(segmentation.DetermineCampaignType(&campaign), type) << campaign;
    EXPECT_EQ(segmentation.DetermineCampaignType(nullptr), "default");
    bool logged = false;
    for (const auto& line : capture.Texts())
        if (line.find("Skip campaign rule <broken>") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

TEST_F(SegmentationTest, TheAttributionIsStoredLowerCaseAndFetchedOnlyWhileIncomplete) {
    Quorvik::Third::UserSegmentation segmentation(Rules());
    int asked = 0;
    // Counts the requests without answering them; the test delivers each answer itself through
    // OnAttributionUpdated. It must be set before Initialize, which makes the request.
    segmentation.requestAttribution = [&] { ++asked; };
    segmentation.Initialize();
    EXPECT_EQ(asked, 1);
    Quorvik::Third::UserSegmentation::ServiceAttribution answer{"Google Ads", "UA_spring"};
    segmentation.OnAttributionUpdated(&answer);
    // The network is stored as lower-case text, while the campaign is replaced by its type:
    // "UA_spring" becomes "paid". Both are written under a second pair of keys too.
    EXPECT_EQ(Vantor::Prefs::GetString("attribution_network"), "google ads");
    EXPECT_EQ(Vantor::Prefs::GetString("PVS_AppsFlyer_MediaSource"), "google ads");
    EXPECT_EQ(Vantor::Prefs::GetString("attribution_campaign"), "paid");
    EXPECT_EQ(Vantor::Prefs::GetString("PVS_AppsFlyer_Campaign"), "paid");
    segmentation.Initialize();
    // Still 1, because network and campaign are now both stored.
    EXPECT_EQ(asked, 1);
    // No record: the default type and no network, so the next start asks again.
    segmentation.OnAttributionUpdated(nullptr);
    EXPECT_EQ(Vantor::Prefs::GetString("attribution_campaign"), "default");
    segmentation.Initialize();
    EXPECT_EQ(asked, 2);
    // A reset empties both and the publisher keys.
    segmentation.OnAttributionUpdated(&answer);
    segmentation.ResetAttribution();
    EXPECT_EQ(Vantor::Prefs::GetString("PVS_AppsFlyer_Campaign"), "");
    segmentation.Initialize();
    EXPECT_EQ(asked, 3);
    // Outside text is kept to 256 characters.
    Quorvik::Third::UserSegmentation::ServiceAttribution huge{std::string(1000, 'N'), ""};
    segmentation.OnAttributionUpdated(&huge);
    // The letter takes one byte, so size() counts characters here.
    EXPECT_EQ(Vantor::Prefs::GetString("attribution_network").size(), 256u);
}

// Uses no fixture, so it resets the player itself at the start and at the end.
TEST(AdjustRevenueTest, TheMediationSourceIsRenamedByItsStart) {
    Vantor::Player::Reset();
    auto* adjust = Vantor::SceneObject::Create("Adjust")->AddComponent<CountedAdjust>();
    // The start is compared without regard to case, and what follows it is ignored: "APPLOVIN_x"
    // becomes "applovin_max_sdk". A source that fits neither start is sent in lower case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AppLovin", "applovin_max_sdk"}, {"APPLOVIN_x", "applovin_max_sdk"}, {"levelplay", "ironsource_sdk"},
        {"LevelPlayNet", "ironsource_sdk"}, {"Other", "other"}};
    for (const auto& [source, sent] : cases) {
        Quorvik::Engine::AdvertisementConst::RevenueInfo revenue, proxy;
        revenue.system = source;
        adjust->ConfigSendEventRevenue(revenue, proxy);
        EXPECT_EQ(proxy.system, sent) << source;
    }
    Quorvik::Engine::AdvertisementConst::RevenueInfo none, proxy;
    // A record left at its defaults is refused.
    EXPECT_FALSE(adjust->ConfigSendEventRevenue(none, proxy));
    // Not launched: nothing reaches the SDK.
    none.system = "max";
    // Source and value are filled in so that the refusal below comes from the missing launch and
    // not from an incomplete record.
    none.value = 1.0;
    EXPECT_FALSE(adjust->AdjustRevenueSend(none));
    Vantor::Player::Reset();
}

}  // namespace
