/*
 * Checks the SettingUtils helpers that read a list of graded rows through a level getter, and the
 * one that turns type names into codes. The list tests share Rows, with levels 1, 5 and 10, and
 * pass LevelOf so that the helpers need no knowledge of Grade. Tests that expect warnings create a
 * DevCapture first, then drain the main thread before they read the captured texts.
 */
#include "Runtime/Engine/Setting/SettingUtils.h"

#include <gtest/gtest.h>

#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

struct Grade {
    int32_t level;
    const char* name;
};
int32_t LevelOf(const Grade& grade) { return grade.level; }

const std::vector<Grade> Rows{{1, "one"}, {5, "five"}, {10, "ten"}};

TEST(SettingUtilsTest, RangeClampAndRepeatOverGradedRows) {
    EXPECT_EQ(SettingUtils::RangeValue(Rows, LevelOf), (std::pair<int32_t, int32_t>(1, 10)));
    // Clamping limits a value to the span of the list and does not snap it to a row: 7 stays 7
    // although no row has that level, while 12 becomes 10.
    const std::vector<std::pair<int32_t, int32_t>> clamp{{0, 1}, {5, 5}, {7, 7}, {12, 10}};
    for (auto [in, out] : clamp) EXPECT_EQ(SettingUtils::ClampValue(Rows, in, LevelOf), out) << in;
    // Only values above the maximum wrap. With a range of 1 to 10, 11 becomes 1 and 12 becomes 2,
    // and 10 itself stays.
    const std::vector<std::pair<int32_t, int32_t>> repeat{{11, 1}, {10, 10}, {12, 2}};
    for (auto [in, out] : repeat) EXPECT_EQ(SettingUtils::RepeatValue(Rows, LevelOf, in), out) << in;
    const std::vector<Grade> three{{1, "a"}, {2, "b"}, {3, "c"}};
    // Values under the minimum pass through unchanged, even negative ones; 4 over levels 1 to 3
    // wraps to 1.
    const std::vector<std::pair<int32_t, int32_t>> below{{0, 0}, {-1, -1}, {4, 1}};
    for (auto [in, out] : below) EXPECT_EQ(SettingUtils::RepeatValue(three, LevelOf, in), out) << in;
    const std::vector<Grade> single{{4, "only"}};
    EXPECT_EQ(SettingUtils::RepeatValue(single, LevelOf, 100), 4);
    // An empty list gives an inverted range, the largest int as minimum and the smallest as
    // maximum.
    EXPECT_EQ(SettingUtils::RangeValue(std::vector<Grade>{}, LevelOf),
              (std::pair<int32_t, int32_t>(2147483647, -2147483647 - 1)));
}

TEST(SettingUtilsTest, MatchesTakeTheFirstRowAndMissesWarn) {
    DevCapture capture;
    Grade row{};
    EXPECT_TRUE(SettingUtils::ClampMatch(Rows, LevelOf, 12, row));
    EXPECT_EQ(row.level, 10);
    // A miss also resets the output row, so the "ten" left by the previous match is gone and name
    // is null again.
    EXPECT_FALSE(SettingUtils::ValueMatch(Rows, LevelOf, 7, row));
    EXPECT_EQ(row.name, nullptr);
    const std::vector<Grade> twins{{3, "first"}, {3, "second"}};
    EXPECT_TRUE(SettingUtils::ValueMatch(twins, LevelOf, 3, row));
    EXPECT_STREQ(row.name, "first");
    EXPECT_FALSE(SettingUtils::ClampMatch(std::vector<Grade>{}, LevelOf, 3, row));
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "[SettingUtils]:Can't find match grade for level 7");
    // The level in this text is the clamped one: 3 clamped to the inverted range of an empty list
    // gives 2147483647.
    EXPECT_EQ(texts[1], "[SettingUtils]:Can't find match grade for level 2147483647");
}

TEST(SettingUtilsTest, LinearFindsTheRowsAroundALevel) {
    DevCapture capture;
    std::tuple<Grade, Grade, float> around;
    // The weight is the position between the two neighbours: (7 - 5) / (10 - 5) = 0.4. An exact
    // hit returns the same row on both sides with weight 0.
    ASSERT_TRUE(SettingUtils::ValueLinear(Rows, LevelOf, 7, around));
    EXPECT_EQ(std::get<0>(around).level, 5);
    EXPECT_EQ(std::get<1>(around).level, 10);
    EXPECT_FLOAT_EQ(std::get<2>(around), 0.4f);
    ASSERT_TRUE(SettingUtils::ValueLinear(Rows, LevelOf, 5, around));
    EXPECT_EQ(std::get<0>(around).level, 5);
    EXPECT_EQ(std::get<1>(around).level, 5);
    EXPECT_EQ(std::get<2>(around), 0.0f);
    const std::vector<Grade> twins{{3, "first"}, {3, "second"}, {6, "six"}};
    ASSERT_TRUE(SettingUtils::ValueLinear(twins, LevelOf, 3, around));
    EXPECT_STREQ(std::get<0>(around).name, "first");
    EXPECT_STREQ(std::get<1>(around).name, "first");
    EXPECT_FALSE(SettingUtils::ValueLinear(Rows, LevelOf, 0, around));
    EXPECT_FALSE(SettingUtils::ValueLinear(Rows, LevelOf, 11, around));
    EXPECT_EQ(std::get<2>(around), 0.0f);
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "[SettingUtils]:Can't find linear grade for level 0");
}

TEST(SettingUtilsTest, NameTurnsTypeAndFieldNamesIntoCodes) {
    // Dots and plus signs become one underscore, without doubling the one that a following capital
    // would add. Capitals are split one by one, as in XMLNode, but UI and GUI stay whole.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Level2", "level_2"},
        {"UIPanel", "ui_panel"},
        {"XMLNode", "x_m_l_node"},
        {"Shop+Offer.Item", "shop_offer_item"},
        {"ProgressSettings+ProgressConfigJson", "progress_settings_progress_config_json"},
        {"Quorvik.Engine.TutorialSettings+GUI", "quorvik_engine_tutorial_settings_gui"},
        {"progressConfig", "progress_config"},
        {"ProgressSettings", "progress_settings"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SettingUtils::Name(in), out) << in;
}

}  // namespace
}  // namespace Quorvik::Engine
