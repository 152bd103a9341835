/*
 * Checks the interface settings at two levels. The fixture tests launch the engine and go through
 * the static getters, with the shipped asset, with no asset, and with a small authored one. The
 * last test calls ReadAsset on plain objects, so it sees the parsed fields and the refusals
 * without any launch. Together they separate what the reader stores from what a lookup answers.
 */
#include "Assets/Scripts/Flow/GUISettings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Assets/Scripts/Flow/FlowTexts.h"

using namespace Quorvik::Engine;

namespace {

class GUISettingsTest : public FlowTests::FlowTexts {};

// The expected numbers are those of the shipped asset, so an intended change to its delays or
// sprite names has to be repeated here.
TEST_F(GUISettingsTest, TheShippedAssetAnswersItsDelaysAndSprites) {
    Launch(true);
    struct Case {
        float value;
        float expected;
    };
    const Case delays[] = {
        {GUISettings::PopupDelayLevelFail(), 0.25f},      {GUISettings::PopupDelayLevelEnd(), 1.25f},
        {GUISettings::VictoryDelayClose(), 1.0f},         {GUISettings::VictoryDelayClosePopup(), 1.0f},
        {GUISettings::VictoryDelayBeforeOpenInter(), 0.7f}, {GUISettings::VictoryDelayClaimReward(), 0.8f},
        {GUISettings::PopupDelayCloseGift(), 1.0f},       {GUISettings::PopupDelayLuckyBox(), 1.5f},
        {GUISettings::ButtonSkipAdDelay(), 2.2f},         {GUISettings::VictoryRewardCountingTime(), 1.0f},
        {GUISettings::SeasonVictoryExitDelay(), 1.0f},    {GUISettings::SeasonRewardExitDelay(), 1.0f},
        {GUISettings::NotNowTime(), 2.0f},                {GUISettings::PopupCloseTimeOnComplete(), 0.7f},
        {GUISettings::NotificationViewTime(), 0.9f},      {GUISettings::RetryCountdownTextAlpha(), 0.6f},
    };
    // The float comparison allows a few units in the last place, as values such as 0.7 have no
    // exact binary form.
    for (const Case& c : delays) EXPECT_FLOAT_EQ(c.value, c.expected);
    EXPECT_EQ(GUISettings::HardModeGameReward(), 1);
    EXPECT_EQ(GUISettings::MonthlyChallengeGameReward(), 1);

    EXPECT_EQ(GUISettings::TextSpriteAsset(), "TextSprites");
    EXPECT_EQ(GUISettings::TextSpriteTime(), "Time");
    EXPECT_EQ(GUISettings::FormatTextSpriteHeart(true), "<sprite=\"TextSprites\" name=\"HeartFull\">");
    EXPECT_EQ(GUISettings::FormatTextSpriteHeart(false), "<sprite=\"TextSprites\" name=\"HeartEmpty\">");
    std::string sprite;
    EXPECT_TRUE(GUISettings::TextSpriteMoney(MoneyType::Tickets, sprite));
    EXPECT_EQ(sprite, "Tickets");
    EXPECT_TRUE(GUISettings::TextSpriteMoney(MoneyType::Coins, sprite));
    EXPECT_EQ(sprite, "Coins");
    // Cups has no text sprite. The output still holds Coins from the call before, so the empty
    // result shows that a failed lookup clears it.
    EXPECT_FALSE(GUISettings::TextSpriteMoney(MoneyType::Cups, sprite));
    EXPECT_EQ(sprite, "");

    GUISettings::Sprite icon;
    // An empty name is refused outright, and an unknown one gives null below.
    EXPECT_FALSE(GUISettings::IconSheet("", icon));
    EXPECT_TRUE(GUISettings::IconSheet("icon_gift", icon));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "icon_gift");
    EXPECT_EQ(GUISettings::IconSheetItem("icon_none"), nullptr);
    // Cups is in this list although it has no text sprite: the icon sheet and the text sprites are
    // separate tables. Season is the reverse of the others here and has no icon.
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups, MoneyType::Hints, MoneyType::Sirens})
        EXPECT_TRUE(GUISettings::IconSheet(type)) << static_cast<int>(type);
    EXPECT_FALSE(GUISettings::IconSheet(MoneyType::Season));
    EXPECT_EQ(GUISettings::RewardSpriteMoney(MoneyType::Hints)->name, "reward_hints");
    EXPECT_EQ(GUISettings::IconGift()->name, "reward_gift");
    EXPECT_EQ(GUISettings::TaskIcon(TaskType::SpinFortuneWheel)->name, "task_spin_wheel");
    // A feature that is not listed gives blank values, so callers need no null check here, while
    // the preview icon below does come back null.
    EXPECT_EQ(GUISettings::InfoFeature(FeatureType::Garage).content, "");
    EXPECT_EQ(GUISettings::FeaturePreviewIcon(FeatureType::ElementTrain), nullptr);
}

// The delays answer the defaults held in the class, which for these two equal the shipped values.
// Names and sprites have no such default and come back empty or null.
TEST_F(GUISettingsTest, WithoutTheAssetTheDefaultsAnswer) {
    Launch(false);
    EXPECT_FLOAT_EQ(GUISettings::PopupDelayLevelEnd(), 1.25f);
    EXPECT_FLOAT_EQ(GUISettings::ButtonSkipAdDelay(), 2.2f);
    EXPECT_EQ(GUISettings::TextSpriteAsset(), "");
    std::string sprite = "x";
    EXPECT_FALSE(GUISettings::TextSpriteMoney(MoneyType::Coins, sprite));
    EXPECT_EQ(sprite, "");
    EXPECT_EQ(GUISettings::RewardSpriteMoney(MoneyType::Coins), nullptr);
    EXPECT_FALSE(GUISettings::InfoFeature(FeatureType::Garage).hasDescription);
}

TEST_F(GUISettingsTest, FeatureListsAnswerTheirFirstMatch) {
    // The text replaces the copied GUI asset before the launch. Duplicate entries differ in
    // content, so the answer tells which one was taken: train and wheel are first, late is second.
    // Features are given by name, task types by number.
    Launch(true, R"({
      "$type": "GUISettings",
      "popupMeetFeatures": [
        {"feature": "Garage", "values": {"content": "Meet/Garage", "localeName": "a", "localeDescription": "b", "hasDescription": true}},
        {"feature": "Garage", "values": {"content": "Meet/Other"}}],
      "popupInfoFeatures": [{"feature": "HardMode", "values": {"localeName": "hard"}}],
      "previewIcons": [{"feature": "ElementTrain", "icon": "train"}, {"feature": "ElementTrain", "icon": "late"}],
      "questTaskItems": [{"type": 12, "icon": "wheel"}, {"type": 12, "icon": "late"}]})");
    const GUISettings::PopupMeetValues meet = GUISettings::MeetFeature(FeatureType::Garage);
    EXPECT_EQ(meet.content, "Meet/Garage");
    EXPECT_EQ(meet.localeName, "a");
    EXPECT_EQ(meet.localeDescription, "b");
    EXPECT_TRUE(meet.hasDescription);
    EXPECT_EQ(GUISettings::InfoFeature(FeatureType::HardMode).localeName, "hard");
    // Garage is listed for the meet popup only and HardMode for the info popup only, so these two
    // blanks show that neither lookup falls back on the other list.
    EXPECT_EQ(GUISettings::InfoFeature(FeatureType::Garage).localeName, "");
    EXPECT_EQ(GUISettings::MeetFeature(FeatureType::HardMode).content, "");
    EXPECT_EQ(GUISettings::FeaturePreviewIcon(FeatureType::ElementTrain)->name, "train");
    EXPECT_EQ(GUISettings::TaskIcon(TaskType::SpinFortuneWheel)->name, "wheel");
    EXPECT_EQ(GUISettings::TaskIcon(TaskType::EnterRace), nullptr);
    // Unauthored values keep their defaults.
    EXPECT_FLOAT_EQ(GUISettings::PopupDelayLuckyBox(), 1.5f);
}

// A plain TEST under its own suite name, as nothing here needs the launched engine.
TEST(GUISettingsRead, AuthoredValuesAndWrongKinds) {
    GUISettings asset;
    std::string error;
    // The info entry has no values and is still accepted, so that part of an entry may be left
    // out.
    ASSERT_TRUE(asset.ReadAsset(GUISettings::Json::parse(R"({
      "victoryDelayClose": 3,
      "popupMeetFeatures": [
        {"feature": "Garage", "values": {"content": "Meet/Garage", "localeName": "a", "localeDescription": "b", "hasDescription": true}},
        {"feature": "Garage", "values": {"content": "Meet/Other"}}],
      "popupInfoFeatures": [{"feature": "HardMode"}],
      "previewIcons": [{"feature": "ElementTrain", "icon": "train"}, {"feature": "ElementTrain", "icon": "late"}],
      "questTaskItems": [{"type": 12, "icon": "wheel"}, {"type": 12, "icon": "late"}]})"),
                                error))
        << error;
    EXPECT_FLOAT_EQ(asset.victoryDelayClose, 3.0f);
    // Both duplicates are kept on reading; taking the first match is the work of the getters.
    ASSERT_EQ(asset.popupMeetFeatures.size(), 2u);
    EXPECT_EQ(asset.popupMeetFeatures[0].values.content, "Meet/Garage");
    EXPECT_TRUE(asset.popupMeetFeatures[0].values.hasDescription);
    EXPECT_EQ(asset.popupInfoFeatures[0].feature, FeatureTypeRef(FeatureType::HardMode));
    EXPECT_EQ(asset.previewIcons[0].icon->name, "train");
    EXPECT_EQ(asset.questTaskItems[0].type, TaskType::SpinFortuneWheel);

    // All of these are well-formed JSON, so the refusal comes from ReadAsset and not from the
    // parser. They cover a text for a number, a fraction for a whole number, a bare text for the
    // icon sheet, an unknown feature name, a number for a text, and a task item without its type.
    for (const char* json : {R"({"popupDelayLevelEnd": "late"})", R"({"hardModeGameReward": 1.5})",
                             R"({"iconsSheet": "icon"})", R"({"popupMeetFeatures": [{"feature": "Nothing"}]})",
                             R"({"textSpriteAsset": 3})", R"({"questTaskItems": [{"icon": "x"}]})"}) {
        // A new object for each text, so a failed read cannot affect the next one.
        GUISettings bad;
        std::string why;
        EXPECT_FALSE(bad.ReadAsset(GUISettings::Json::parse(json), why)) << json;
        // A refusal must also give a reason, since a caller has nothing else to report.
        EXPECT_FALSE(why.empty()) << json;
    }
}

}  // namespace
