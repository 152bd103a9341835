#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileMailbox.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Assets/Scripts/Profile/ProfileFixture.h"

using namespace Quorvik::Engine;

namespace {

using ProfileTests::Fixture;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ProfileTrevaloTest : public ::testing::Test {
protected:
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};

    static std::shared_ptr<ProfileTrevalo> Load(const std::string& text) {
        auto profile = std::make_shared<ProfileTrevalo>();
        profile->FromRaw(text);
        return profile;
    }
    static bool Logged(const ProfileTrevalo& profile, const std::string& line) {
        for (const auto& error : profile.Errors())
            if (error == line) return true;
        return false;
    }
    static int32_t Coins(const ProfileTrevalo& profile) {
        return profile.Segment<ProfileBank>()->Get(CurrencyValue::Type("Coins")).Precision();
    }
};

TEST_F(ProfileTrevaloTest, NewProfileHoldsTheSixteenSectionsInOrder) {
    ProfileTrevalo profile;
    profile.Init("u-9", "Bob", "1.0.0", std::chrono::seconds(1700000000), 1);
    ASSERT_EQ(profile.Segments().size(), 16u);
    EXPECT_FALSE(profile.HasError());
    EXPECT_FALSE(profile.HasDamage());
    EXPECT_EQ(profile.Segment<ProfileStatistics>()->LevelsProgression(), 1);
    EXPECT_EQ(profile.Segment<ProfileLevel>()->Number(), 1);
    EXPECT_EQ(profile.Segment<ProfileMailbox>()->LastSeenUpdate(), "");
    EXPECT_FALSE(profile.Segment<ProfilePlayer>()->ToData()->initialized);
    EXPECT_EQ(Coins(profile), 100);
    const auto& vehicles = profile.Segment<ProfileGarage>()->Vehicles();
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_EQ(vehicles[0]->Type(), VehicleType::WhiteSedan);
    EXPECT_TRUE(vehicles[0]->IsEquipped());
    EXPECT_FALSE(vehicles[1]->IsOpen());
    EXPECT_TRUE(dynamic_cast<ProfileStatistics*>(profile.Segments()[0].get()));
    EXPECT_TRUE(dynamic_cast<ProfilePlayer*>(profile.Segments()[14].get()));

    // Written and read back it is the same document, with an empty legacy record.
    const std::string text = *profile.ToRaw();
    EXPECT_NE(text.find("\"quests\":{}"), std::string::npos);
    EXPECT_NE(text.find("\"garage\":{\"vehicles\":[{\"type\":\"WhiteSedan\",\"opened\":true,\"equipped\":true},"
                        "{\"type\":\"RedSedan\",\"opened\":false,\"equipped\":false}],\"collection\":[\"WhiteSedan\"]}"),
              std::string::npos);
    const auto again = Load(text);
    EXPECT_FALSE(again->HasError()) << (again->Errors().empty() ? "" : again->Errors()[0]);
    EXPECT_EQ(*again->ToRaw(), text);
}

TEST_F(ProfileTrevaloTest, SavedDocumentLoadsWhole) {
    const auto profile = Load(Fixture("document.json"));
    EXPECT_FALSE(profile->HasError()) << (profile->Errors().empty() ? "" : profile->Errors()[0]);
    EXPECT_EQ(profile->Segment<ProfileLevel>()->Number(), 7);
    EXPECT_EQ(profile->Segment<ProfileStatistics>()->LevelsProgression(), 7);
    EXPECT_EQ(profile->ClockBehind(), std::chrono::minutes(5));
    const std::string text = *profile->ToRaw();
    // Byte for byte the text of the record's tree of values through the engine writer.
    EXPECT_EQ(text, JsonUtils::ObjectEncode(*profile->ToData()->ToJsonObject()));
    const auto root = JsonUtils::ObjectDecode(text);
    EXPECT_EQ(*root->Find("uid")->AsString(), "u-1");
    EXPECT_EQ(*root->Find("name")->AsString(), "Ann");
    EXPECT_EQ(*root->Find("version")->AsString(), "1.2.0");
    EXPECT_EQ(root->Find("quests")->AsObject()->Count(), 0u);
    // The sections the game keeps as read are written back unchanged.
    const auto stored = JsonUtils::ObjectDecode(Fixture("document.json"));
    for (const char* key : {"store", "wheel", "seasons", "mailbox"}) {
        std::string was, now;
        JsonUtils::ObjectEncode(*stored->Find(key)->AsObject(), was);
        JsonUtils::ObjectEncode(*root->Find(key)->AsObject(), now);
        // The seasons' legacy monthly list is the one part never written back.
        if (std::string(key) == "seasons") {
            const std::string list = "\"monthlyChallenges\":[";
            const std::size_t from = was.find(list);
            ASSERT_NE(from, std::string::npos);
            was.erase(from + list.size(), was.find(']', from) - from - list.size());
        }
        EXPECT_EQ(now, was) << key;
    }
    // The tasks' set 4 is not in the settings: the first set runs, with the points, gifts and
    // bonus count as saved and its own tasks from 0.
    const auto tasks = profile->Segment<ProfileTasks>()->ToData();
    EXPECT_EQ(tasks->number, 1);
    EXPECT_EQ(tasks->points, 20);
    EXPECT_EQ(tasks->watchedTasksBonuses, 1);
    ASSERT_FALSE(tasks->tasksGifts.empty());
    EXPECT_TRUE(tasks->tasksGifts[0]->claimed);
    ASSERT_FALSE(tasks->tasksDaily.empty());
    EXPECT_EQ(tasks->tasksDaily[0]->identifier, "spend_coins");
    // The hard-mode tracks keep their carets and counters; their lists follow the imported rows
    // and the reward rows, of which these fixtures have none.
    std::string hardmode;
    JsonUtils::ObjectEncode(*root->Find("hardmode")->AsObject(), hardmode);
    EXPECT_EQ(hardmode, "{\"numberBasic\":2,\"numberSuper\":1,\"levelsBasic\":[],\"levelsSuper\":[],\"rewardsBasic\":[],"
                        "\"rewardsSuper\":[],\"basicRewardProgress\":1,\"superRewardProgress\":0,"
                        "\"lastClaimedBasicReward\":1,\"lastClaimedSuperReward\":0}");
    // The monthly section drops the month whose row is gone, with its track, and keeps its attempts.
    const auto monthly = profile->Segment<ProfileMonthly>()->ToData();
    EXPECT_EQ(monthly->currentMonth, nullptr);
    EXPECT_TRUE(monthly->currentLevels.empty());
    EXPECT_TRUE(monthly->currentRewards.empty());
    EXPECT_EQ(monthly->playAttemptsFree, 3);
    EXPECT_EQ(monthly->playAttemptsBuy, 1);
    EXPECT_EQ(monthly->timerResetAttempts.Pass(), std::chrono::minutes(30));
    EXPECT_TRUE(monthly->isMigrated);
    // The calendar keeps its days; its month gifts follow the month rows, of which these
    // fixtures have none.
    std::string daily;
    JsonUtils::ObjectEncode(*root->Find("daily")->AsObject(), daily);
    EXPECT_EQ(daily, "{\"dayNumber\":5,\"dayMonth\":3,\"dayClaimed\":true,\"dateBegin\":\"MjAyMC0wMS0wMVQwMDowMDowMC4wMDBa\","
                     "\"monthGifts\":[]}");
    // The garage is rebuilt on its settings rows: the saved vehicle as it was, the other closed.
    std::string garage;
    JsonUtils::ObjectEncode(*root->Find("garage")->AsObject(), garage);
    EXPECT_EQ(garage,
              "{\"vehicles\":[{\"type\":\"WhiteSedan\",\"opened\":true,\"equipped\":true},"
              "{\"type\":\"RedSedan\",\"opened\":false,\"equipped\":false}],\"collection\":[\"WhiteSedan\"]}");
}

// Only the root's own keys decide damage; the first instant of 2020 is the earliest kept.
// The text written straight from the live sections is byte for byte the text of ToData's
// records, through the record writer and through the tree of values, for a profile with every
// section filled, texts that need escapes and numbers of each form; and for an unbuilt root.
TEST_F(ProfileTrevaloTest, TheTextFromTheLiveSectionsIsTheTextOfTheirCopies) {
    const auto root = JsonUtils::ObjectDecode(Fixture("document.json"));
    ASSERT_TRUE(root);
    root->Set("name", std::string("A\"n\u00e9\t\xF0\x9F\x98\x80\x01/"));
    root->Find("statistics")->AsObject()->Set("carsMoved", int64_t{9007199254740993});
    auto& users = *root->Find("leaderboard")->AsObject()->Find("leaderBoard")->AsObject()->Find("users")->AsArray();
    for (int i = 0; i < 40; ++i) {
        auto user = std::make_shared<JsonObject>(*users.front().AsObject());
        user->Set("uname", "player \"" + std::to_string(i) + "\"\n\xC3\xA9");
        user->Set("score", int64_t{-1} * i * 1000003);
        users.push_back(user);
    }
    auto& challenges = *root->Find("seasons")->AsObject()->Find("monthlyChallenges")->AsArray();
    for (const double progress : {0.1, 1.0 / 3.0, 1e-7, 123456789.0, -0.0}) {
        auto challenge = std::make_shared<JsonObject>(*challenges.front().AsObject());
        challenge->Set("progress", progress);
        challenges.push_back(challenge);
    }
    auto& vehicles = *root->Find("garage")->AsObject()->Find("vehicles")->AsArray();
    auto red = std::make_shared<JsonObject>(*vehicles.front().AsObject());
    red->Set("type", std::string("RedSedan"));
    red->Set("equipped", false);
    vehicles.push_back(red);
    auto& gifts = *root->Find("store")->AsObject()->Find("gifts")->AsArray();
    gifts.push_back(std::make_shared<JsonObject>(*gifts.front().AsObject()));
    const auto profile = Load(JsonUtils::ObjectEncode(*root));
    ASSERT_FALSE(profile->HasError()) << profile->Errors()[0];

    const std::optional<std::string> text = profile->ToRaw();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, profile->ToData()->ToJsonString());
    EXPECT_EQ(*text, JsonUtils::ObjectEncode(*profile->ToData()->ToJsonObject()));
    EXPECT_NE(text->find("player \\\"39\\\"\\n\\u00e9"), std::string::npos);
    EXPECT_EQ(Load(*text)->ToRaw(), text);

    // A section that did not read writes its defaults the same way.
    root->Set("bank", std::string("x"));
    const auto damaged = Load(JsonUtils::ObjectEncode(*root));
    EXPECT_TRUE(Logged(*damaged, "DataBank corrupted"));
    EXPECT_EQ(damaged->ToRaw(), damaged->ToData()->ToJsonString());

    const ProfileTrevalo unbuilt;
    EXPECT_EQ(unbuilt.ToRaw(), unbuilt.ToData()->ToJsonString());
}

TEST_F(ProfileTrevaloTest, RootDamageReplacesOnlyWhatCannotBeTrusted) {
    const std::string text = Fixture("document.json");
    const struct {
        const char* name;
        std::string from, to;
        bool damaged;
    } cases[] = {
        {"before 2020", "\"timestamp\":1700000000", "\"timestamp\":1577836799", true},
        {"at 2020", "\"timestamp\":1700000000", "\"timestamp\":1577836800", false},
        {"empty uid", "\"uid\":\"u-1\"", "\"uid\":\"\"", true},
        {"uid of another kind", "\"uid\":\"u-1\"", "\"uid\":5", true},
        {"timestamp of another kind", "\"timestamp\":1700000000", "\"timestamp\":\"x\"", true},
        {"version not dotted", "\"version\":\"1.2.0\"", "\"version\":\"new\"", true},
        {"not JSON", "{\"uid\"", "{uid", true},
    };
    for (const auto& c : cases) {
        const auto profile = Load(Replace(text, c.from, c.to));
        EXPECT_EQ(profile->HasDamage(), c.damaged) << c.name;
    }
}

// A section that does not read starts from its defaults; every other section keeps its record,
// and the load reports the problem so the stored text is backed up.
TEST_F(ProfileTrevaloTest, ValidityStopsAtTheSection) {
    const std::string text = Fixture("document.json");
    const struct {
        const char* name;
        std::string from, to, logged;
    } cases[] = {
        {"hard-mode reward without redeemed", "{\"available\":true,\"redeemed\":true}", "{\"available\":true}",
         "DataHardmode corrupted"},
        {"level type of another kind", "\"type\":\"Progress\"", "\"type\":5", "DataLevel corrupted"},
        {"daily without its month day", "\"dayMonth\":3,", "", "DataDaily corrupted"},
    };
    for (const auto& c : cases) {
        const auto profile = Load(Replace(text, c.from, c.to));
        EXPECT_FALSE(profile->HasDamage()) << c.name;
        EXPECT_TRUE(profile->HasError()) << c.name;
        EXPECT_TRUE(Logged(*profile, c.logged)) << c.name;
        EXPECT_EQ(profile->Segment<ProfileBank>()->Get(CurrencyValue::Type("Hints")).Precision(), 2) << c.name;
        EXPECT_TRUE(profile->Segment<ProfileStatistics>()->BundlePurchased(BundleType::VIP)) << c.name;
        EXPECT_EQ(profile->Segment<ProfileGarage>()->ToData()->collection, std::vector<std::string>{"WhiteSedan"})
            << c.name;
    }
    // The level starts again from the main-track level number.
    const auto level = Load(Replace(text, "\"type\":\"Progress\"", "\"type\":5"));
    EXPECT_EQ(level->Segment<ProfileLevel>()->Number(), 7);
    EXPECT_EQ(level->Segment<ProfileLevel>()->Type(), LevelType::Progress);
    const auto hardmode = Load(Replace(text, "{\"available\":true,\"redeemed\":true}", "{\"available\":true}"));
    // A hard-mode record that does not read starts both tracks again.
    EXPECT_NE(hardmode->ToRaw()->find("\"hardmode\":{\"numberBasic\":1,\"numberSuper\":1,"), std::string::npos);
}

TEST_F(ProfileTrevaloTest, DocumentWithoutStatisticsKeepsItsOtherSections) {
    const std::string text = Fixture("document.json");
    const size_t begin = text.find("\"statistics\":");
    const size_t end = text.find(",\"level\":");
    ASSERT_NE(begin, std::string::npos);
    const auto profile = Load(text.substr(0, begin) + text.substr(end + 1));
    EXPECT_FALSE(profile->HasDamage());
    EXPECT_TRUE(Logged(*profile, "DataStatistics corrupted"));
    EXPECT_EQ(profile->Segment<ProfileStatistics>()->LevelsProgression(), 1);
    EXPECT_EQ(profile->Segment<ProfileLevel>()->Number(), 7);
    EXPECT_EQ(profile->Segment<ProfileBank>()->Get(CurrencyValue::Type("Hints")).Precision(), 2);
}

TEST_F(ProfileTrevaloTest, VictoryCountsTheLevelOnItsTrack) {
    auto profile = Load(Fixture("document.json"));
    auto* statistics = profile->Segment<ProfileStatistics>();
    auto* level = profile->Segment<ProfileLevel>();
    const int32_t moved = statistics->CarsMoved();
    int calls = 0;
    profile->Victory([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(statistics->LevelsProgression(), 8);
    EXPECT_EQ(statistics->CarsMoved(), moved + level->LevelCarsCount());

    GameTests::Monthly::Import();
    GameTests::Monthly::Levels(10);
    auto* monthly = profile->Segment<ProfileMonthly>();
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    level->type = LevelType::Monthly;
    level->number = 3;
    const int32_t challenge = statistics->LevelsChallenge();
    profile->Victory(nullptr);
    EXPECT_EQ(statistics->LevelsProgression(), 8);
    EXPECT_EQ(statistics->LevelsChallenge(), challenge + 1);
    ProfileMonthlyProgressLevel* won = nullptr;
    ASSERT_TRUE(monthly->TryLevel(3, won));
    EXPECT_TRUE(won->IsPassed());
    EXPECT_EQ(monthly->MonthLevelsPassed(), 1);

    // A super track holding level 3, in the place of the profile's section.
    MigrateSetting::Level setup;
    setup.Number = setup.Reference = 3;
    auto super = std::make_shared<ProfileHardmodeLevel>(setup, 3, LevelType::HardmodeSuper, true, false);
    auto& sections = const_cast<Quorvik::Engine::ProfileUser<>::SegmentList&>(profile->Segments());
    for (auto& segment : sections)
        if (dynamic_cast<ProfileHardmode*>(segment.get()) != nullptr)
            segment = std::make_shared<ProfileHardmode>(1, 1, ProfileHardmode::LevelList{}, ProfileHardmode::LevelList{super},
                                                        ProfileHardmode::RewardList{}, ProfileHardmode::RewardList{}, 0, 0, 0, 0);
    level->type = LevelType::HardmodeSuper;
    profile->Victory(nullptr);
    EXPECT_TRUE(super->IsPass());
    EXPECT_EQ(statistics->LevelsSuperHard(), 1);
}

// Only a win of the saved level moves it on: a replay below it, or a level entered past it,
// leaves it, while the win still counts the cars it moved.
TEST_F(ProfileTrevaloTest, OnlyAWinOfTheSavedLevelAdvancesIt) {
    const struct {
        int32_t won;
        int32_t saved;
    } cases[] = {{7, 8}, {5, 7}, {1, 7}, {9, 7}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.won);
        auto profile = Load(Fixture("document.json"));
        auto* statistics = profile->Segment<ProfileStatistics>();
        auto* level = profile->Segment<ProfileLevel>();
        ASSERT_EQ(statistics->LevelsProgression(), 7);
        level->number = item.won;
        const int32_t moved = statistics->CarsMoved();
        profile->Victory(nullptr);
        EXPECT_EQ(statistics->LevelsProgression(), item.saved);
        EXPECT_EQ(statistics->CarsMoved(), moved + level->LevelCarsCount());
    }
}

TEST_F(ProfileTrevaloTest, CurrentAndRestartMoveTheLevelSection) {
    auto profile = Load(Fixture("document.json"));
    int calls = 0;
    profile->Current(LevelType::Progress, 8, [&] { ++calls; });
    EXPECT_EQ(profile->Segment<ProfileLevel>()->Number(), 8);
    profile->Restart(true, [&] { ++calls; });
    profile->NextStage([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(profile->Segment<ProfileLevel>()->Number(), 8);
}

TEST_F(ProfileTrevaloTest, CurrenciesAreRegisteredFromTheHighestValueDown) {
    auto* manager = Vantor::SceneObject::Create("Standalone")->AddComponent<::StandaloneManager>();
    std::vector<std::string> names;
    for (const auto& currency : manager->Currencies()) names.push_back(currency->Type());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "Coins");
    const std::vector<std::string> order{"Vehicle", "Ads", "Hard", "Monthly", "Season", "Sirens", "Hints", "Cups",
                                         "Tickets", "Coins"};
    std::vector<std::string> named;
    for (const auto& name : names)
        if (name != "None") named.push_back(name);
    EXPECT_EQ(named, order);
}

}  // namespace
