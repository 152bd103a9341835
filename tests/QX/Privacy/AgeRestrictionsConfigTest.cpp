/*
 * Checks how the text of the age rules becomes a config, and how a config and a user's age group
 * become a treatment. Read reports one of three results, read, null or invalid, and fills the
 * config only in the first case. SelectTreatment then looks up the region and compares the user's
 * group with the youngest group each field allows, or falls back to the defaults when the age is
 * unknown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "QX/Privacy/AgeRestrictionsConfig.h"
#include "QX/Privacy/AgeVerificationFlow.h"

namespace {

using namespace QX::Privacy;
using Result = AgeRestrictionsConfig::ReadResult;
constexpr auto Allowed = RestrictionMode::Allowed;
constexpr auto Blocked = RestrictionMode::Blocked;

AgeRestrictionsConfig MustRead(const std::string& text) {
    AgeRestrictionsConfig config;
    std::string error;
    // Uses EXPECT because ASSERT returns without a value, which does not compile in a function
    // that returns one. After a failure the test therefore goes on with whatever the config holds.
    EXPECT_EQ(AgeRestrictionsConfig::Read(text, config, error), Result::Read) << error;
    return config;
}

TEST(AgeRestrictionsConfigTest, ReadsNamesInAnyCaseNumbersAndFlagLists) {
    // Groups count from A = 1 to D = 4, so the number 3 is C and the text "4" is D. Modes are 0
    // for Allowed and 1 for Blocked. Members that are not known, such as "Note" and "Version", are
    // skipped.
    const auto config = MustRead(R"({
        "regions": {
            "us": {"eligibilitySources": "Jurisdiction, GeoIp", "APPENTRY": "a", "TargetedAds": 3, "AdjustCoppa": "D", "Note": 1},
            "BR": {"EligibilitySources": 1, "TargetedAds": "4"},
            "XX": {"AppEntry": "C"}
        },
        "DEFAULTS": {"AppEntry": "blocked", "TargetedAds": 1},
        "Version": 7
    })");
    ASSERT_EQ(config.Regions.size(), 3u);
    // Keys compare without regard to case.
    const auto& us = config.Regions.at("US");
    // 3 is both flags together: 1 for Jurisdiction and 2 for GeoIp.
    EXPECT_EQ(us.EligibilitySources, static_cast<EligibilitySource>(3));
    EXPECT_EQ(us.AppEntry, AgeTreatmentGroup::A);
    EXPECT_EQ(us.TargetedAds, AgeTreatmentGroup::C);
    EXPECT_EQ(us.AdjustCoppa, AgeTreatmentGroup::D);
    const auto& br = config.Regions.at("br");
    EXPECT_EQ(br.EligibilitySources, EligibilitySource::Jurisdiction);
    EXPECT_EQ(br.AppEntry, AgeTreatmentGroup::B);  // left out: B
    EXPECT_EQ(br.TargetedAds, AgeTreatmentGroup::D);
    EXPECT_EQ(config.Regions.at("xx").EligibilitySources, EligibilitySource::None);
    // AdjustCoppa is left out of the defaults and reads as Allowed, whereas a group left out of a
    // region reads as B.
    EXPECT_EQ(config.Defaults, AgeTreatment(Blocked, Blocked, Allowed));
}

TEST(AgeRestrictionsConfigTest, CopiesThatDoNotReadAreRefusedAndLeaveTheResultAlone) {
    // Deep in a member that is otherwise ignored.
    const std::string deep = R"({"Regions": {}, "Extra": )" + std::string(20, '[') + std::string(20, ']') + "}";
    // Valid JSON whose padding alone fills the limit, so the text around it takes it over. The raw
    // string ends just after the opening quote of the value, which the last piece closes.
    const std::string huge = R"({"Regions": {}, "Pad": ")" + std::string(AgeRestrictionsConfig::MaxBytes, 'x') + "\"}";
    // The numbers out of range lie just past the last valid value: 5 after D = 4, 4 after both
    // flags = 3, 2 after Blocked = 1. A bool is not taken for a number.
    const struct {
        const char* name;
        std::string text;
        Result result;
    } cases[] = {
        {"null", "null", Result::Null},
        {"not json", "{\"Regions\": ", Result::Invalid},
        {"array", "[]", Result::Invalid},
        {"regions not an object", R"({"Regions": []})", Result::Invalid},
        {"region not an object", R"({"Regions": {"US": 1}})", Result::Invalid},
        {"group name out of range", R"({"Regions": {"US": {"AppEntry": "E"}}})", Result::Invalid},
        {"group number out of range", R"({"Regions": {"US": {"AppEntry": 5}}})", Result::Invalid},
        {"negative group", R"({"Regions": {"US": {"AppEntry": -1}}})", Result::Invalid},
        {"fraction", R"({"Regions": {"US": {"AppEntry": 1.5}}})", Result::Invalid},
        {"unknown flag", R"({"Regions": {"US": {"EligibilitySources": "Jurisdiction, Planet"}}})", Result::Invalid},
        {"flags out of range", R"({"Regions": {"US": {"EligibilitySources": 4}}})", Result::Invalid},
        {"mode out of range", R"({"Defaults": {"AdjustCoppa": 2}})", Result::Invalid},
        {"mode of the wrong kind", R"({"Defaults": {"AdjustCoppa": true}})", Result::Invalid},
        {"defaults not an object", R"({"Defaults": "Allowed"})", Result::Invalid},
        {"too deep", deep, Result::Invalid},
        {"over 1 MB", huge, Result::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AgeRestrictionsConfig config;
        // Set beforehand to show that a refused text leaves the caller's config as it was;
        // anything read before the error must not reach it.
        config.Regions["KEEP"] = {};
        std::string error;
        EXPECT_EQ(AgeRestrictionsConfig::Read(c.text, config, error), c.result);
        // A null text is no error and leaves the message empty; an invalid one must say why.
        EXPECT_EQ(error.empty(), c.result != Result::Invalid) << error;
        EXPECT_EQ(config.Regions.count("KEEP"), 1u);
    }
}

TEST(AgeRestrictionsConfigTest, TheShippedBuiltInCopyReads) {
    std::ifstream in(std::string(TREVALO_SOURCE_DIR) + "/Assets/StreamingAssets/age_restrictions_config.json");
    // The empty braces make the end-of-stream iterator, so the whole file is read.
    const auto config = MustRead(std::string(std::istreambuf_iterator<char>(in), {}));
    for (const char* region : {"US", "BR", "AU", "BY"}) {
        SCOPED_TRACE(region);
        ASSERT_EQ(config.Regions.count(region), 1u);
        EXPECT_EQ(config.Regions.at(region).EligibilitySources, EligibilitySource::Jurisdiction);
        EXPECT_EQ(config.Regions.at(region).AppEntry, AgeTreatmentGroup::A);
    }
    EXPECT_EQ(config.Defaults, AgeTreatment());
}

TEST(AgeRestrictionsConfigTest, TreatmentTextNamesEachMode) {
    EXPECT_EQ(AgeTreatment(Allowed, Blocked, Allowed).ToString(), "{AppEntry: Allowed, TargetedAds: Blocked, AdjustCoppa: Allowed}");
}

TEST(SelectTreatmentTest, ARegionFieldNamesTheYoungestAllowedGroup) {
    // Rows: the region's value of each field; columns: the user groups A to D.
    const struct {
        AgeTreatmentGroup youngest;
        RestrictionMode a, b, c, d;
    } rows[] = {
        {AgeTreatmentGroup::Unknown, Allowed, Allowed, Allowed, Allowed},
        {AgeTreatmentGroup::A, Allowed, Allowed, Allowed, Allowed},
        {AgeTreatmentGroup::B, Blocked, Allowed, Allowed, Allowed},
        {AgeTreatmentGroup::C, Blocked, Blocked, Allowed, Allowed},
        {AgeTreatmentGroup::D, Blocked, Blocked, Blocked, Allowed},
    };
    for (const auto& row : rows) {
        AgeRestrictionsConfig rules;
        // Mixed on purpose: each row expects one mode on all three fields, so the defaults can't
        // pass for a region's result.
        rules.Defaults = AgeTreatment(Blocked, Allowed, Blocked);
        rules.Regions["US"] = {EligibilitySource::Jurisdiction, row.youngest, row.youngest, row.youngest};
        const RestrictionMode expected[] = {row.a, row.b, row.c, row.d};
        const AgeTreatmentGroup groups[] = {AgeTreatmentGroup::A, AgeTreatmentGroup::B, AgeTreatmentGroup::C, AgeTreatmentGroup::D};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(Name(row.youngest)) + " user " + std::string(Name(groups[i])));
            const auto mode = expected[i];
            EXPECT_EQ(AgeVerificationFlow::SelectTreatment(rules, "us", groups[i]), AgeTreatment(mode, mode, mode));
        }
        // Unknown age: the defaults, even in a regulated region.
        EXPECT_EQ(AgeVerificationFlow::SelectTreatment(rules, "US", AgeTreatmentGroup::Unknown), rules.Defaults);
    }
}

TEST(SelectTreatmentTest, ARegionWithOnlyItsSourcesBlocksTheYoungestOnEveryField) {
    // The three fields left out read as B, so group A is blocked and B is the first one allowed.
    const auto rules = MustRead(R"({"Regions": {"US": {"EligibilitySources": "Jurisdiction"}}})");
    EXPECT_EQ(AgeVerificationFlow::SelectTreatment(rules, "US", AgeTreatmentGroup::A), AgeTreatment(Blocked, Blocked, Blocked));
    EXPECT_EQ(AgeVerificationFlow::SelectTreatment(rules, "US", AgeTreatmentGroup::B), AgeTreatment(Allowed, Allowed, Allowed));
}

}  // namespace
