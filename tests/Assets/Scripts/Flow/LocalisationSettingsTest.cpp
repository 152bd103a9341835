/*
 * Checks the localisation settings from two sides: through the readers, which answer either a
 * finished text or a bare key, and through the raw keys, which are looked up in the English and
 * French tables. A fixture test first calls Launch, whose argument says whether the settings asset
 * is there, and then reads texts or the collected log lines. The shipped settings files of other
 * features are read straight from disk, so that their keys meet the same tables. The last test
 * needs no launch and feeds JSON to a bare asset.
 */
#include "Assets/Scripts/Flow/LocalisationSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "tests/Assets/Scripts/Flow/FlowTexts.h"

using namespace Quorvik::Engine;

namespace {

// What a lookup answers when it has no text to give. Comparing with it is how the tests below tell
// a missing translation from a real one.
constexpr const char* Marker = "|*|=|*|";

class LocalisationSettingsTest : public FlowTests::FlowTexts {
protected:
    // The answer of Is is ignored and the pointer starts as null, so the pointer alone tells a
    // caller whether the asset was found.
    static LocalisationSettings* Asset() {
        LocalisationSettings* asset = nullptr;
        SettingGlobal::Is<LocalisationSettings>(asset);
        return asset;
    }
    // Gives the distinct argument numbers of a format text. Order and repeats are dropped, since a
    // translation may move or repeat an argument: "{1:00} of {0}, {0}" gives {"0", "1"}.
    static std::set<std::string> Placeholders(const std::string& text) {
        // The group catches the digits alone, and [^}]* swallows a format suffix, so {0} and
        // {0:00} count as the same placeholder.
        static const std::regex item(R"(\{(\d+)[^}]*\})");
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
        return found;
    }
};

TEST_F(LocalisationSettingsTest, MonthsGiveTheirKeysAndWarnOutsideTheYear) {
    Launch(true);
    LocalisationSettings* asset = Asset();
    ASSERT_NE(asset, nullptr);
    // Months count from one: 12 reads the last entry of the list and 1 the first.
    EXPECT_EQ(asset->MonthLocale(12), "format_month_december");
    EXPECT_EQ(asset->MonthLocale(1), "format_month_january");
    EXPECT_EQ(asset->MonthLocaleShort(1), "format_month_january_short");
    // One past the end, one before the start and a negative number. The log is cleared in each
    // round so that a warning from the round before cannot satisfy the check.
    for (int month : {13, 0, -1}) {
        lines.clear();
        EXPECT_EQ(asset->MonthLocale(month), "");
        EXPECT_TRUE(Logged("Month " + std::to_string(month) + " does not exist. Months count: 12")) << month;
    }
    lines.clear();
    EXPECT_EQ(asset->MonthLocaleShort(13), "");
    EXPECT_TRUE(Logged("Month 13 does not exist. Months count: 12"));
    // A shorter authored list ends the year early.
    LocalisationSettings shorter;
    std::string error;
    // The JSON names just the one list, and the read still succeeds: fields left out are no error.
    ASSERT_TRUE(shorter.ReadAsset(LocalisationSettings::Json::parse(R"({"months": ["a", "b"]})"), error)) << error;
    EXPECT_EQ(shorter.MonthLocale(2), "b");
    lines.clear();
    EXPECT_EQ(shorter.MonthLocale(3), "");
    // The count in the warning is the length of the list that was read, here 2, and not a fixed
    // 12.
    EXPECT_TRUE(Logged("Month 3 does not exist. Months count: 2"));
}

TEST_F(LocalisationSettingsTest, ReadersOfTheShippedAsset) {
    Launch(true);
    struct Case {
        std::string text;
        std::string expected;
    };
    // The expected column shows which readers resolve and which do not: leagues and vehicle texts
    // come back in English, while money, the retry button and the time format come back as keys. A
    // caller that shows one of the latter has to look it up itself.
    const std::vector<Case> cases = {
        {LocalisationSettings::LocaleLeague(LeagueType::Golden), "Gold"},
        {LocalisationSettings::LocaleLeague(LeagueType::Legend), "Legend"},
        {LocalisationSettings::LocaleLeague(static_cast<LeagueType>(5)), Marker},
        {LocalisationSettings::LocaleMoney(MoneyType::Coins), "money_coins"},
        {LocalisationSettings::LocaleMoney(MoneyType::Sirens), "money_sirens"},
        {LocalisationSettings::LocaleMoney(MoneyType::Season), ""},
        {LocalisationSettings::LocaleButtonRetry(), "button_retry"},
        {LocalisationSettings::NameVehicleLocked(), "Locked"},
        {LocalisationSettings::LocaleButtonOpen(), "Open"},
        {LocalisationSettings::RequirementVehicleSoon(), "Coming soon"},
        {LocalisationSettings::RequirementVehicleLeaderboard(), "Reach the {0} league"},
        {LocalisationSettings::HardmodeLevelsToNextPack(3), "3 levels to the next pack"},
        {Asset()->FormatTimeSeconds(), "format_time_seconds"},
        {Asset()->ButtonPlay(), "button_play"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(LocalisationSettingsTest, WithoutTheAssetTextsShowTheMarkerAndKeysAreEmpty) {
    // The same readers, now with no asset to ask. Those that resolve a text fall back to the
    // marker, while those that hand out a key give an empty string.
    Launch(false);
    struct Case {
        std::string text;
        std::string expected;
    };
    // LocaleMoney's reader answers no string there: the caller gets an empty text.
    const std::vector<Case> cases = {
        {LocalisationSettings::LocaleMoney(MoneyType::Coins), ""},
        {LocalisationSettings::LocaleButtonRetry(), ""},
        {LocalisationSettings::NameVehicleLocked(), Marker},
        {LocalisationSettings::AlertBankNotEnough(), Marker},
        {LocalisationSettings::HardmodeLevelsToNextPack(3), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    // The reads above may have logged the same line already, so the log is emptied before the one
    // read whose warning is checked.
    lines.clear();
    EXPECT_EQ(LocalisationSettings::LocaleLeague(LeagueType::Bronze), Marker);
    EXPECT_TRUE(Logged("Can't find settings LocalisationSettings"));
}

TEST_F(LocalisationSettingsTest, ALanguageChangeShowsInTheNextRead) {
    Launch(true);
    EXPECT_EQ(LocalisationSettings::NameVehicleLocked(), "Locked");
    EXPECT_EQ(LocalisationSettings::LocaleLeague(LeagueType::Silver), "Silver");
    // The language changes with no new launch. A reader that kept its first answer would still say
    // "Locked" afterwards.
    LocaleGlobal::Change(SystemLanguage::French);
    EXPECT_EQ(LocalisationSettings::NameVehicleLocked(), "Verrouillé");
    EXPECT_EQ(LocalisationSettings::LocaleLeague(LeagueType::Silver), "Argent");
    // Keys stay keys: the text element resolves them in its language.
    EXPECT_EQ(LocalisationSettings::LocaleMoney(MoneyType::Coins), "money_coins");
}

TEST_F(LocalisationSettingsTest, EveryShippedKeyHasBothTextsWithTheSamePlaceholders) {
    Launch(true);
    LocalisationSettings* asset = Asset();
    ASSERT_NE(asset, nullptr);
    LocaleGlobal* locale = nullptr;
    ASSERT_TRUE(AppGlobal::TryInstance(locale));
    // Exactly two tables are needed because the loop below files whatever is not English under
    // index 1.
    ASSERT_EQ(locale->allTables.size(), 2u);
    const LocaleTable* tables[2] = {};
    for (const auto& [language, table] : locale->allTables)
        tables[language == SystemLanguage::English ? 0 : 1] = table.get();
    // Catches two tables that both landed in the same slot, which would leave the other one null,
    // and a second language that is not French.
    ASSERT_TRUE(tables[0] && tables[1] && tables[1]->Language() == SystemLanguage::French);
    std::vector<std::string> keys;
    // TextFields pairs a name with a pointer to a member, so a field listed there is checked here
    // without a change to this test.
    for (const auto& [name, field] : LocalisationSettings::TextFields()) {
        EXPECT_FALSE((asset->*field).empty()) << name;
        keys.push_back(asset->*field);
    }
    // The month lists are not single text fields, so their keys are added by hand.
    keys.insert(keys.end(), asset->months.begin(), asset->months.end());
    keys.insert(keys.end(), asset->monthsShort.begin(), asset->monthsShort.end());
    for (const std::string& key : keys) {
        const std::string& english = (*tables[0])[key];
        const std::string& french = (*tables[1])[key];
        EXPECT_NE(english, Marker) << key;
        EXPECT_NE(french, Marker) << key;
        // The sets must match in both directions. If English has {0} and {1} but French has just
        // {0}, the French text would silently lose a value.
        EXPECT_EQ(Placeholders(english), Placeholders(french)) << key;
    }
    // The placeholders the readers fill.
    const auto& english = *tables[0];
    EXPECT_EQ(Placeholders(english[asset->formatTimeDaysHoursMinutes]), (std::set<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Placeholders(english[asset->formatAdditionalLives]), (std::set<std::string>{"0", "1"}));
    EXPECT_EQ(Placeholders(english[asset->localeVehicleLeaderboard]), (std::set<std::string>{"0"}));
    EXPECT_EQ(Placeholders(english[asset->formatGuiValueSprite]), (std::set<std::string>{"0", "1"}));
    EXPECT_TRUE(Placeholders(english[asset->localeVehicleComingSoon]).empty());
}

// The text keys the other shipped settings assets name: the garage's vehicle names, the daily
// tasks' headers and the tutorial bubbles' texts. Each resolves in both languages.
TEST_F(LocalisationSettingsTest, EveryTextKeyOfTheShippedSettingsHasBothTexts) {
    using Json = LocalisationSettings::Json;
    // The asset is not needed here: the language tables are there without it, and the settings are
    // read as plain JSON.
    Launch(false);
    LocaleGlobal* locale = nullptr;
    ASSERT_TRUE(AppGlobal::TryInstance(locale));
    ASSERT_EQ(locale->allTables.size(), 2u);
    // The last argument of parse turns its exceptions off, so an unreadable file yields a
    // discarded value here, and the first at() on it is what throws and fails the test.
    const auto read = [](const char* name) {
        std::ifstream in(std::filesystem::path(TREVALO_SOURCE_DIR) / "Assets/Resources/Settings" / name);
        return Json::parse(in, nullptr, false);
    };
    std::vector<std::pair<std::string, std::string>> keys;  // (where, key)
    const Json garage = read("GarageSettings.json");
    for (const Json& vehicle : garage.at("vehicles").at("built")) keys.emplace_back("GarageSettings", vehicle.at("name").get<std::string>());
    const Json tasks = read("TasksSettings.json");
    for (const Json& day : tasks.at("tasks").at("built"))
        for (const Json& task : day.at("tasks")) keys.emplace_back("TasksSettings", task.at("localeHeader").get<std::string>());
    const Json tutorial = read("TutorialSettings.json");
    // A step holds its parameters as two parallel lists, and the loop stops at the shorter one.
    // With "locale" at index 1 of keys, the text key is the string at index 1 of values.
    for (const char* list : {"newbie", "feature"})
        for (const Json& step : tutorial.at(list).at("built"))
            for (std::size_t i = 0; i < step.at("keys").size() && i < step.at("values").size(); ++i)
                if (step.at("keys")[i] == "locale") keys.emplace_back("TutorialSettings", step.at("values")[i].get<std::string>());
    // Guards the loop below, which would pass without checking anything if the files yielded no
    // keys. At least 33 must have been collected from the three files together.
    EXPECT_GE(keys.size(), 25u + 7u + 1u);
    for (const auto& [language, table] : locale->allTables)
        for (const auto& [where, key] : keys) EXPECT_NE((*table)[key], Marker) << where << " " << key << " " << static_cast<int>(language);
}

// Three ways to be of the wrong kind: a number where a text belongs, a text where a list belongs,
// and a number inside a list of texts.
TEST(LocalisationSettingsRead, AWrongKindOfValueFailsTheAsset) {
    for (const char* json : {R"({"localeCoins": 3})", R"({"months": "format_month_may"})", R"({"months": [1]})"}) {
        // Asset and error are new in each round, so a message left by the case before cannot hide
        // a silent failure.
        LocalisationSettings asset;
        std::string error;
        EXPECT_FALSE(asset.ReadAsset(LocalisationSettings::Json::parse(json), error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

}  // namespace
