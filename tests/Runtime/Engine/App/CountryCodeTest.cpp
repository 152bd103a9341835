/*
 * Pins down the country codes and the table that links them to time zones, so that a change in the
 * data or the parsing shows up as a failed check. Two kinds of lookup are covered: TryFromTimeZone
 * reports success and fills an out parameter, while the extension methods return the code
 * directly. Both settle on GB when nothing matches, so a GB from an extension method can be a real
 * hit or the fallback.
 */
#include <gtest/gtest.h>

#include <set>

#include "Runtime/Engine/App/CountryCodeExtension.h"
#include "Runtime/Engine/App/CountryCodeUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

using Quorvik::Engine::CountryCode;
using Quorvik::Engine::CountryCodeExtension;
using Quorvik::Engine::CountryCodeUtils;

TEST(CountryCodeTest, CodesAreNumberedAlphabetically) {
    EXPECT_EQ(static_cast<int>(CountryCode::AD), 0);
    EXPECT_EQ(static_cast<int>(CountryCode::AE), 1);
    EXPECT_EQ(static_cast<int>(CountryCode::GB), 76);
    EXPECT_EQ(static_cast<int>(CountryCode::US), 232);
    EXPECT_EQ(static_cast<int>(CountryCode::ZW), 248);
    // 249 names with the last one at 248: the numbers start at 0 and leave no gap.
    EXPECT_EQ(std::size(Quorvik::Engine::EnumNames<CountryCode>::Members), 249u);
}

TEST(CountryCodeTest, TimeZonesGiveTheirCountry) {
    struct Case {
        const char* zone;
        bool found;
        CountryCode code;
    };
    // The misses show that a zone has to match in spelling and case. Other names for a known zone
    // aren't mapped: "Europe/Kyiv" is found, "Europe/Kiev" isn't.
    const Case cases[] = {
        {"Europe/London", true, CountryCode::GB},     {"America/New_York", true, CountryCode::US},
        {"Asia/Tokyo", true, CountryCode::JP},        {"Antarctica/Troll", true, CountryCode::AQ},
        {"Europe/Kyiv", true, CountryCode::UA},       {"America/Yellowknife", true, CountryCode::CA},
        {"Asia/Choibalsan", true, CountryCode::MN},   {"Pacific/Kanton", true, CountryCode::KI},
        {"America/Ciudad_Juarez", true, CountryCode::MX}, {"Europe/Berlin", true, CountryCode::DE},
        {"Australia/Sydney", true, CountryCode::AU},  {"America/Sao_Paulo", true, CountryCode::BR},
        {"Asia/Kolkata", true, CountryCode::IN},      {"Africa/Lagos", true, CountryCode::NG},
        {"europe/london", false, CountryCode::GB},    {"ASIA/TOKYO", false, CountryCode::GB},
        {"UTC", false, CountryCode::GB},              {"Etc/GMT+3", false, CountryCode::GB},
        {"US/Eastern", false, CountryCode::GB},       {"Europe/Kiev", false, CountryCode::GB},
        {"America/Coyhaique", false, CountryCode::GB}, {"", false, CountryCode::GB},
    };
    for (const auto& c : cases) {
        // Starts as ZW, so a GB after a miss must have been written by the call.
        CountryCode code = CountryCode::ZW;
        EXPECT_EQ(CountryCodeUtils::TryFromTimeZone(c.zone, code), c.found) << c.zone;
        EXPECT_EQ(code, c.code) << c.zone;
    }
}

TEST(CountryCodeTest, TheTableHasTheRowsOfItsRelease) {
    const auto& rows = CountryCodeUtils::CountryCode2TimeZone();
    // Ends the test on a wrong count, before front() is used on what could be an empty table.
    ASSERT_EQ(rows.size(), 419u);
    // Turning the table round loses no row, as it would if a zone stood under two countries.
    EXPECT_EQ(CountryCodeUtils::TimeZone2CountryCode().size(), 419u);
    std::set<std::string> countries;
    for (const auto& [country, zone] : rows) {
        countries.insert(country);
        CountryCode code{};
        EXPECT_TRUE(Quorvik::Engine::StringExtension::ExtTryToEnum(country, code)) << country;
    }
    // Of the 249 codes, BV and HM have no zone, which leaves 247.
    EXPECT_EQ(countries.size(), 247u);
    EXPECT_EQ(countries.count("BV") + countries.count("HM"), 0u);
    EXPECT_EQ(rows.front(), (std::pair<std::string, std::string>{"AD", "Europe/Andorra"}));
    // Gives the row of a zone, or rows.size() when it isn't there. The checks below pin
    // neighbouring rows, as the table isn't sorted by zone name: Yellowknife stands before Inuvik.
    auto at = [&](const std::string& zone) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].second == zone) return i;
        }
        return rows.size();
    };
    EXPECT_EQ(at("America/Yellowknife"), at("America/Cambridge_Bay") + 1);
    EXPECT_EQ(at("America/Inuvik"), at("America/Yellowknife") + 1);
    EXPECT_EQ(at("Asia/Choibalsan"), at("Asia/Hovd") + 1);
}

TEST(CountryCodeTest, RegionsParseByExactName) {
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeRegion("US"), CountryCode::US);
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeRegion("us"), CountryCode::GB);
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeRegion("XX"), CountryCode::GB);
    // Digits aren't taken as the number of a code; the text has to be one of the names.
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeRegion("999"), CountryCode::GB);
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeRegion(""), CountryCode::GB);
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeZone("Asia/Tokyo"), CountryCode::JP);
    EXPECT_EQ(CountryCodeExtension::ExtCountryCodeZone("Mars/Olympus"), CountryCode::GB);
}
