/*
 * Checks small profile helpers against fixed cases: preview progress, steps and parsing of
 * enumerations, popup names, the mailbox record and what live feature sections save. The
 * ProfileHelpersTest cases run inside a GameScene that reads the profile resources, while the last
 * test builds its sections straight from records and needs no scene. Errors are watched in two
 * ways, through a StackLog handed to New or through the ValueLog sink, which is shared and has to
 * be reset by the test that sets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Profile/Settings/BackgroundMapType.h"
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"
#include "Assets/Scripts/Profile/Settings/MailboxSettings.h"
#include "Assets/Scripts/Profile/ProfileMailbox.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Assets/Scripts/Profile/VictoryPopupTypeExtension.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;
using Profile::Segment::ProfileFeaturePreview;

namespace {

class ProfileHelpersTest : public ::testing::Test {
protected:
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
};

// Preview rows at 10 (the previous) and 15 (the next mechanic's opening level).
TEST_F(ProfileHelpersTest, PreviewProgressFillsTowardTheOpeningLevel) {
    // Progress is the share of the way from 10 to 15, taken for the level before and for the level
    // itself. Level 13 gives (12 - 10) / 5 = 0.4 and (13 - 10) / 5 = 0.6; level 15 gives 0.8 and
    // 1.0 and counts as reached.
    const struct {
        int32_t level;
        float previous, current;
        bool reached;
    } cases[] = {{13, 0.4f, 0.6f, false}, {15, 0.8f, 1.0f, true}, {11, 0.0f, 0.2f, false}};
    for (const auto& c : cases) {
        MechanicPreviewProgressData data;
        ASSERT_TRUE(ProfileFeaturePreview::TryBuildProgressData(c.level, data)) << c.level;
        EXPECT_EQ(data.feature, FeatureType::ElementLight) << c.level;
        EXPECT_FLOAT_EQ(data.previousProgress, c.previous) << c.level;
        EXPECT_FLOAT_EQ(data.currentProgress, c.current) << c.level;
        EXPECT_EQ(data.isReached, c.reached) << c.level;
    }
    MechanicPreviewProgressData none;
    // Level 16 lies past the last preview row, so there is nothing to fill toward.
    EXPECT_FALSE(ProfileFeaturePreview::TryBuildProgressData(16, none));
    EXPECT_EQ(none.feature, FeatureType::None);
    // An empty or reversed span gives 0, so no division by zero and no negative progress can come
    // out.
    EXPECT_EQ(ProfileFeaturePreview::CalculateProgress(12, 10, 10), 0.0f);
    EXPECT_EQ(ProfileFeaturePreview::CalculateProgress(12, 10, 9), 0.0f);
    // No profile is loaded: no next level, no preview.
    int32_t next = -1;
    // The out value starts at -1 so that the 0 below proves it is written on failure too.
    EXPECT_FALSE(ProfileFeaturePreview::TryGetNextLevel(next));
    EXPECT_EQ(next, 0);
    EXPECT_FALSE(ProfileFeaturePreview::New()->IsMechanicPreviewActive());
}

TEST_F(ProfileHelpersTest, EnumerationHelpers) {
    EXPECT_EQ(LeagueTypeExtension::Next(LeagueType::Bronze), LeagueType::Silver);
    // The walk stops at its end: the league after Legend is Legend itself and does not wrap round
    // to Bronze.
    EXPECT_EQ(LeagueTypeExtension::Next(LeagueType::Legend), LeagueType::Legend);
    EXPECT_EQ(LeagueTypeExtension::Previous(LeagueType::Silver), LeagueType::Bronze);
    EXPECT_EQ(LeagueTypeExtension::Previous(LeagueType::Legend), LeagueType::Crystal);
    // The value 7 leads to Bronze in both directions, unlike Legend, which keeps its place.
    EXPECT_EQ(LeagueTypeExtension::Next(static_cast<LeagueType>(7)), LeagueType::Bronze);
    EXPECT_EQ(LeagueTypeExtension::Previous(static_cast<LeagueType>(7)), LeagueType::Bronze);

    const struct {
        const char* text;
        BackgroundMapType type;
        bool ok;
    } maps[] = {{"NEW", BackgroundMapType::New, true}, {"old", BackgroundMapType::Old, true},
                {"", BackgroundMapType::Old, false}, {"News", BackgroundMapType::Old, false}};
    for (const auto& m : maps) {
        // Starts as New, so the rows that fail with Old show that a failed parse overwrites the
        // value. Case is ignored, but the whole text must match: "News" is refused.
        BackgroundMapType type = BackgroundMapType::New;
        EXPECT_EQ(BackgroundMapTypeExtension::ExtTryBackgroundMapType(m.text, type), m.ok) << m.text;
        EXPECT_EQ(type, m.type) << m.text;
    }

    EXPECT_TRUE(VehicleTypeExtension::IsSeason(static_cast<VehicleType>(1016)));
    EXPECT_TRUE(VehicleTypeExtension::IsSeason(VehicleType::ChristmasCar));
    EXPECT_FALSE(VehicleTypeExtension::IsSeason(static_cast<VehicleType>(1020)));
    EXPECT_TRUE(LevelTypeExtension::IsHardmode(LevelType::HardmodeSuper));
    EXPECT_FALSE(LevelTypeExtension::IsHardmode(LevelType::Monthly));
    EXPECT_TRUE(LevelTypeExtension::IsMonthly(LevelType::Monthly));
    // Combined flags print as their names joined by a comma and a space.
    EXPECT_EQ(FeatureTypeRef(FeatureType::DailyReward | FeatureType::Garage).ToString(), "DailyReward, Garage");
}

TEST_F(ProfileHelpersTest, AnUnknownVictoryPopupLogsAndOpensTheBoard) {
    std::vector<std::string> errors;
    // The sink writes into the local list by reference, so it must be cleared before the test
    // ends.
    ValueLog::SetSink([&](Vantor::LogType, const std::string& sender, const std::string& text) {
        errors.push_back(sender + ": " + text);
    });
    EXPECT_EQ(VictoryPopupTypeExtension::ExtTypeName(ProgressSettings::VictoryPopupType::PopupLeaderboardNodes),
              "GUIPopupVictoryBoardNew");
    EXPECT_TRUE(errors.empty());
    // Gives the same popup name as the known type; only the logged error tells the two apart.
    EXPECT_EQ(VictoryPopupTypeExtension::ExtTypeName(ProgressSettings::VictoryPopupType::PopupLeaderboardScroll),
              "GUIPopupVictoryBoardNew");
    ValueLog::SetSink(nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"VictoryPopupTypeExtension: Victory type = PopupLeaderboardScroll does not exist"}));
}

TEST_F(ProfileHelpersTest, MailboxKeepsTheSeenVersion) {
    StackLog errors;
    // A mailbox without saved data still writes its section, with an empty version.
    EXPECT_EQ(ProfileMailbox::New(errors, nullptr)->ToData()->ToJsonString(), R"({"lastSeenUpdate":""})");
    // The quotes inside the version must come out escaped, or the saved JSON would break.
    EXPECT_EQ(ProfileMailbox::New(errors, std::make_shared<DataMailbox>("2.4 \"news\""))->ToData()->ToJsonString(),
              R"({"lastSeenUpdate":"2.4 \"news\""})");
    EXPECT_FALSE(errors.HasLog());
    EXPECT_EQ(MailboxSettings::LatestUpdate(), nullptr);
}

}  // namespace

namespace {

TEST(ProfileRecordSectionTest, LiveFeatureSectionsWriteBackWhatTheyRead) {
    StackLog errors;
    auto wheel = std::make_shared<DataWheel>(1, 2, 3, TimeTable{});
    // Comparing the JSON texts covers each written field at once.
    EXPECT_EQ(ProfileWheel::New(errors, wheel)->ToData()->ToJsonString(), wheel->ToJsonString());
    // Tasks without data write no section at all, unlike the race below, which is saved with a
    // valid board.
    EXPECT_EQ(ProfileTasks::New(errors, nullptr)->ToData(), nullptr);
    // A race that never started is written whole.
    const auto race = ProfileRace::New(errors, std::make_shared<DataRace>(), "1.0.0")->ToData();
    // The chain tests each pointer before using it, and the fatal ASSERT keeps the next line from
    // reading a null race.
    ASSERT_TRUE(race && race->IsValid() && race->board && race->board->IsValid());
    EXPECT_FALSE(race->isFirstRacePlayed);
    EXPECT_FALSE(errors.HasLog());
}

}  // namespace
