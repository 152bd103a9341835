/*
 * Checks how a candidate is picked from a list by package, platform and version, and how a text
 * option falls back to its default. The variant tests hand small named candidates to Best, which
 * runs the real resolver and gives back the winner's name, so an expectation reads as one word. A
 * variant lists packages, platforms and versions in that order, and an empty list leaves that side
 * open.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/App/AppValueString.h"
#include "Runtime/Engine/App/AppVariant.h"

using Quorvik::Engine::App;
using Quorvik::Engine::AppValueString;
using Quorvik::Engine::AppVariant;
using Quorvik::Engine::Version;

namespace {

struct Candidate {
    std::string name;
    AppVariant variant;
    const AppVariant& Variant() const { return variant; }
};

std::string Best(std::vector<Candidate>& all, const std::string& version, const std::string& package = "com.a",
                 const std::string& platform = "Android") {
    // The resolver works on pointers, so the candidates stay in the caller's vector and best
    // points into it.
    std::vector<Candidate*> values;
    for (auto& c : all) values.push_back(&c);
    Candidate* best = nullptr;
    AppVariant::Resolve<Candidate>(values, nullptr, package, platform, version, best);
    return best ? best->name : "none";
}

}  // namespace

TEST(AppVariantTest, TheHighestListedVersionNotAboveTheRunningOneWins) {
    std::vector<Candidate> all{{"A", {}}, {"B", {{}, {}, {"1.0", "2.0"}}}};
    struct Case {
        const char* version;
        const char* best;
    };
    // 1.5 is above B's 1.0 and below its 2.0, so B matches through 1.0. 0.9 is under both and
    // "bad" is no version, which leaves the open A.
    for (const Case& c : {Case{"1.5", "B"}, Case{"0.9", "A"}, Case{"2.0.1", "B"}, Case{"bad", "A"}}) {
        EXPECT_EQ(Best(all, c.version), c.best) << c.version;
    }
    Version v;
    EXPECT_TRUE(AppVariant::ResolveVersion(all[1].variant, "1.5", v));
    EXPECT_EQ(v, Version(1, 0));
    // A missing component ranks below 0: 1.2 is below 1.2.0.
    EXPECT_FALSE(AppVariant::ResolveVersion(AppVariant({}, {}, {"1.2.0"}), "1.2", v));
    // A listed 0.0.0 doesn't count as a match, even though 3.0 is above it.
    EXPECT_FALSE(AppVariant::ResolveVersion(AppVariant({}, {}, {"0.0.0"}), "3.0", v));
}

TEST(AppVariantTest, TiesGoToTheLaterCandidateAndOtherTargetsNeverWin) {
    std::vector<Candidate> same{{"first", {{}, {}, {"1.0"}}}, {"second", {{}, {}, {"1.0"}}}};
    EXPECT_EQ(Best(same, "1.0"), "second");
    std::vector<Candidate> open{{"x", {}}, {"y", {}}};
    EXPECT_EQ(Best(open, "1.0"), "y");
    // pkg lists 9.0, which fits 9.9, but its package differs, and ios fails on the platform. plain
    // wins without listing a version.
    std::vector<Candidate> other{{"pkg", {{"com.b"}, {}, {"9.0"}}}, {"ios", {{}, {"IPhonePlayer"}, {"1.0"}}},
                                 {"plain", {{"com.a"}, {"Android"}, {}}}};
    EXPECT_EQ(Best(other, "9.9"), "plain");
    std::vector<Candidate> none{{"pkg", {{"com.b"}, {}, {}}}};
    EXPECT_EQ(Best(none, "1.0"), "none");
}

TEST(AppValueStringTest, OverridesOnlyThroughUnlockedOptions) {
    AppValueString token("dev.web.slack.token", "");
    EXPECT_EQ(token.Key(), "dev.web.slack.token.string");
    std::string value = "x";
    EXPECT_FALSE(token.Value(nullptr, value));
    EXPECT_EQ(value, "");
    App::AppOptions locked(false, true);
    EXPECT_FALSE(token.Value(&locked, value));
    // The default is handed out even though the options are locked.
    AppValueString channel("dev.web.slack.channel", "general");
    EXPECT_TRUE(channel.Value(&locked, value));
    EXPECT_EQ(value, "general");
}
