/*
 * Checks that the saved profile document survives reading and writing, and that damaged or
 * incomplete text is noticed. Texts go through `Read` into a `DataTrevalo`, are judged by
 * `IsValid` and by their fields, and are then written again and compared as text. The last two
 * tests work on a `DataStatistics` directly, since it looks its values up by key. The fixture
 * gathers logged messages in `warnings`, so a test can also require that a read was silent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "tests/Assets/Scripts/Profile/ProfileFixture.h"

using namespace Quorvik::Engine;

namespace {

using ProfileTests::Fixture;

// The result of `TryJsonString` is not passed on: a text that lacks required keys still gives an
// object, so the caller has to ask `IsValid` before relying on its fields.
std::shared_ptr<DataTrevalo> Read(const std::string& text) {
    auto data = std::make_shared<DataTrevalo>();
    data->TryJsonString(text);
    return data;
}

class DataTrevaloTest : public ::testing::Test {
protected:
    void SetUp() override {
        MoneyTypeExtension::Currencies();
        // The sink writes into this fixture's `warnings`, so it must be taken out before the
        // fixture is destroyed; `TearDown` does that.
        ValueLog::SetSink([this](Vantor::LogType, const std::string&, const std::string& text) {
            // `rfind` from position 0 can match only at the start of the text, so this drops
            // messages with that prefix and keeps those that merely contain it.
            if (text.rfind("Attributes - ", 0) != 0) warnings.push_back(text);
        });
    }
    void TearDown() override { ValueLog::SetSink(nullptr); }
    std::vector<std::string> warnings;
};

// Every record of the document, each key once, round-trips byte for byte; a document read and
// written keeps its own "quests" record, only the full constructor makes it empty.
TEST_F(DataTrevaloTest, EveryRecordRoundTripsByteForByte) {
    const std::string text = Fixture("document.json");
    // An empty text here would mean the fixture was not read, and the checks below would then fail
    // for the wrong reason.
    ASSERT_FALSE(text.empty());
    const auto data = Read(text);
    ASSERT_TRUE(data->IsValid());
    EXPECT_EQ(data->ToJsonString(), text);
    EXPECT_EQ(data->daily->dateBegin, DateTime(std::chrono::sys_days(std::chrono::year{2020} / 1 / 1).time_since_epoch()));
    EXPECT_NE(text.find("\"dateBegin\":\"MjAyMC0wMS0wMVQwMDowMDowMC4wMDBa\""), std::string::npos);
    EXPECT_EQ(data->statistics->Features("seenFeature"), FeatureType::DailyReward | FeatureType::Garage);
    // The comparison by name would still pass if the enum were renumbered; this one pins the
    // combined value of the two flags to 129.
    EXPECT_EQ(static_cast<int64_t>(data->statistics->Features("seenFeature")), 129);
    ASSERT_EQ(data->hardmode->rewardsBasic.size(), 2u);
    EXPECT_TRUE(data->hardmode->rewardsBasic[1]->redeemed);
    ASSERT_EQ(data->hardmode->rewardsSuper.size(), 1u);
    EXPECT_FALSE(data->hardmode->rewardsSuper[0]->redeemed);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DataTrevaloTest, FullConstructorWritesEmptyQuestsAndAWholeRaceBoard) {
    const auto loaded = Read(Fixture("document.json"));
    // The loaded quests must hold something, or the empty record found in the written text would
    // prove nothing about the constructor.
    ASSERT_TRUE(loaded->quests && !loaded->quests->levelsHard.empty());
    // No quests are passed, and the race is given a null board on purpose: the checks below expect
    // both records in the text all the same.
    const DataTrevalo written(loaded->uid, loaded->name, loaded->version, loaded->timestamp, loaded->category,
                              loaded->statistics, loaded->level, loaded->bank, loaded->leaderboard,
                              std::make_shared<DataRace>(TimeSpan{}, nullptr, 0, false), loaded->store, loaded->tasks,
                              loaded->wheel, loaded->seasons, loaded->garage, loaded->daily, loaded->monthly,
                              loaded->hardmode, loaded->mailbox, loaded->player);
    const std::string text = written.ToJsonString();
    EXPECT_NE(text.find("\"quests\":{}"), std::string::npos);
    const auto race = JsonUtils::ObjectDecode(text)->Find("race")->AsObject()->Find("board")->AsObject();
    // The null board is written as an object with its 8 keys, not as null or left out, and the
    // whole text then reads back as valid.
    EXPECT_EQ(race->Count(), 8u);
    EXPECT_TRUE(Read(text)->IsValid());
}

// A required key missing anywhere in the tree makes the whole root not valid.
TEST_F(DataTrevaloTest, MissingRequiredKeysInvalidateTheRoot) {
    const std::string text = Fixture("document.json");
    // Each cut takes a neighbouring comma with it where one would be left over, so the text stays
    // well-formed and the root fails because of the key, not the syntax. The last row keeps its
    // key but turns text into a number, which has to count as missing too.
    const struct {
        const char* name;
        std::string from, to;
    } cases[] = {
        {"level number", "\"level\":{\"number\":7,", "\"level\":{"},
        {"daily month day", "\"dayMonth\":3,", ""},
        {"hard-mode reward", "{\"available\":true,\"redeemed\":true}", "{\"available\":true}"},
        {"score board open", ",\"open\":true}", "}"},
        {"root uid", "\"uid\":\"u-1\",", ""},
        {"level type of another kind", "\"type\":\"Progress\"", "\"type\":5"},
    };
    for (const auto& c : cases) {
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        // If the fixture changes and no longer holds the fragment, the case stops here instead of
        // testing an undamaged document.
        ASSERT_NE(at, std::string::npos) << c.name;
        damaged.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(Read(damaged)->IsValid()) << c.name;
    }
}

// Keys no record declares are dropped, except inside "statistics".
TEST_F(DataTrevaloTest, UnknownKeysSurviveOnlyInsideStatistics) {
    const auto data = Read(
        R"({"uid":"u","name":"n","timestamp":1600000000,"version":"1.0.0","extra":1,)"
        R"("statistics":{"timestampFirstSession":1600000000,"timestampLastSession":1600000000,"levelsProgression":3,"future":[1,2]},)"
        R"("mailbox":{"lastSeenUpdate":"x","unknown":true}})");
    // Sections such as the level, the bank and the race are absent from this text, and the root is
    // valid without them: a key is required only within a section that is present.
    ASSERT_TRUE(data->IsValid());
    const std::string text = data->ToJsonString();
    EXPECT_EQ(text.find("extra"), std::string::npos);
    EXPECT_EQ(text.find("unknown"), std::string::npos);
    EXPECT_NE(text.find("\"future\":[1,2]"), std::string::npos);
}

TEST_F(DataTrevaloTest, StatisticsReadAbsentAndMistypedKeysAsEmpty) {
    DataStatistics statistics(1600000000, 3);
    EXPECT_TRUE(statistics.IsValid());
    EXPECT_FALSE(DataStatistics().IsValid());
    EXPECT_EQ(statistics.Long("levelsProgression"), 3);
    EXPECT_EQ(statistics.Long("countSessions"), 0);
    EXPECT_FALSE(statistics.Bool("tutorialPass"));
    EXPECT_EQ(statistics.Text("tutorialCheckpoint"), "");
    EXPECT_EQ(statistics.Features("seenFeature"), FeatureType::None);
    // Absent keys read as 0, false, empty text or `None` without a message, since a new record
    // lacks most of them.
    EXPECT_TRUE(warnings.empty());

    statistics.SetText("seenFeature", "DailyReward, NoSuchFeature");
    // One unknown name voids the whole list: `DailyReward` is not kept on its own. This raises no
    // warning, as the count of one further down shows.
    EXPECT_EQ(statistics.Features("seenFeature"), FeatureType::None);
    statistics.SetText("carsMoved", "12");
    // Text is not converted to a number, so "12" reads as 0, and the single warning names the key.
    EXPECT_EQ(statistics.Long("carsMoved"), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("carsMoved"), std::string::npos);

    statistics.SetFeatures("guidedFeature", FeatureType::DailyReward | FeatureType::Garage);
    // Flags are stored as their names joined by a comma and a space, the same form that `Features`
    // reads.
    EXPECT_EQ(statistics.Text("guidedFeature"), "DailyReward, Garage");
    statistics.SetBig("coinsMoneyEarned", BigValue(1500));
    EXPECT_EQ(statistics.Big("coinsMoneyEarned").ToString(), BigValue(1500).ToString());
}

TEST_F(DataTrevaloTest, RanksAndProposalBoostsAreCreatedOnFirstRead) {
    DataStatistics statistics(1600000000, 1);
    EXPECT_FALSE(statistics.Rank(BundleType::VIP));
    EXPECT_EQ(statistics.ProposalBoosts("offer"), 0);
    // The two reads above have already changed what is saved: each one added its empty container,
    // but no entry for `VIP` or "offer".
    EXPECT_NE(statistics.ToJsonString().find("\"ranks\":{},\"proposalsBoosts\":{}"), std::string::npos);
    statistics.SetRank(BundleType::NoAds, true);
    statistics.SetProposalBoosts("offer", 2);
    EXPECT_TRUE(statistics.Rank(BundleType::NoAds));
    EXPECT_EQ(statistics.ProposalBoosts("offer"), 2);
    // Only the values that were set appear; the earlier read of `VIP` still leaves no entry.
    EXPECT_NE(statistics.ToJsonString().find("\"ranks\":{\"NoAds\":true},\"proposalsBoosts\":{\"offer\":2}"),
              std::string::npos);
}

}  // namespace
