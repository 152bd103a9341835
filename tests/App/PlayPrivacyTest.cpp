/*
 * Runs whole play sessions from scripts and checks the privacy lines in their printed output. Runs
 * within a test build on one another: what one start stores, such as debug values or a confirmed
 * policy, decides what the next one prints, so their order matters. Sessions that depend on the
 * date go through a helper that sets the device clock.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// Play's start-up privacy: the age verification's debug values and lines, the policy update
// popup and the terms popup.
class PlayPrivacyTest : public OfflineRun {
protected:
    // Level 1 on a device clock starting at `clock`.
    std::string PlayAt(const std::string& clock, const std::string& script) {
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.data = data.string();
        Quorvik::Engine::DateTime start;
        EXPECT_TRUE(PlayClock::TryParseTime(clock, start));
        arguments.clock = start;
        std::istringstream in(script);
        std::ostringstream out, err;
        // Several runs share this process, so the player is reset before each one starts.
        Vantor::Player::Reset();
        OnPlayClock(arguments);
        PlayCommand::Run(arguments, in, out, err, false);
        // Errors follow all normal output, so a position in the joined text gives no order between
        // the two streams.
        return out.str() + err.str();
    }
    // Finds the part anywhere in the output, so a row of these checks does not prove the order of
    // the lines. A miss is recorded and the test goes on.
    static void Has(const std::string& out, const std::string& part) {
        EXPECT_NE(out.find(part), std::string::npos) << "missing <" << part << "> in\n" << out;
    }
};

// The first run still starts with the defaults and only sets the values; the second start applies
// them. Group E is refused, so the A set before it stays and shows as "Unknown -> A".
TEST_F(PlayPrivacyTest, TheDebugValuesSteerTheNextStartsTreatment) {
    std::string out = PlayLevelOne("privacy\nprivacy force on\nprivacy region US\nprivacy group A\nprivacy group E\nquit\n");
    Has(out, "Start age verification flow\nSkipped age verification: platform not supported\n");
    Has(out, "Debug: force off, region none, group system\n");
    Has(out, "Privacy debug: force on, region US, group A (from the next start)\n");
    Has(out, "A group is A, B, C, D, Unknown or system: \"E\"\n");

    out = PlayLevelOne("privacy\nads show reward_default\nquit\n");
    Has(out, "Override Jurisdiction region with debug value: ?? -> US\n");
    Has(out, "Override age treatment group: Unknown -> A\n");
    Has(out, "Age treatment: {AppEntry: Allowed, TargetedAds: Blocked, AdjustCoppa: Blocked}\n");
    Has(out, "Rules source: built-in\n");
    Has(out, "Rewarded <reward_default> not shown");
}

TEST_F(PlayPrivacyTest, ThePolicyPopupShowsOnceInItsWindowAndItsLinkOpensThePage) {
    // The first start records the install (the publisher's stats are read once a process, so an
    // earlier test's install, at the real time, may stand: the window lies after both).
    std::string out = PlayAt("2029-12-31T09:00:00Z", "policy 2030-01-01T00:00:00Z 2030-02-01T00:00:00Z\nquit\n");
    Has(out, "Policy popup not shown\n");
    // January 5 lies inside the window, so the popup opens. The press names the button by its
    // label OK, while the output reports it as AgreeButton.
    out = PlayAt("2030-01-05T09:00:00Z", "policy 2030-01-01T00:00:00Z 2030-02-01T00:00:00Z\nlink 1\nlink 2\npress OK\nquit\n");
    Has(out, "Popup PolicyPopup(Clone)\n  text Title \"Privacy Policy Update\"\n");
    Has(out, "to clarify how we process your personal information");
    Has(out, "By continuing to use trevalo, you acknowledge");
    Has(out, "button AgreeButton \"OK\"\n");
    Has(out, "Clicked link 1 \"Privacy Policy\"\nLink: https://publisher.example/privacy-policy/\n");
    Has(out, "No link 2 on an open popup\n");
    Has(out, "Pressed AgreeButton\n");
    Has(out, "Policy confirmed\n");
    // January 6 is still inside the window, so it is the stored confirmation that keeps the popup
    // away.
    out = PlayAt("2030-01-06T09:00:00Z", "policy 2030-01-01T00:00:00Z 2030-02-01T00:00:00Z\npolicy x y\nquit\n");
    Has(out, "Policy popup not shown\n");
    Has(out, "Usage: policy START END");
}

TEST_F(PlayPrivacyTest, TheTermsPopupOpensItsTwoLinksAndAgrees) {
    const std::string out = PlayLevelOne("terms\nlink 1\nlink 2\nlink 3\npress Agree\nui\nquit\n");
    Has(out, "Popup TermOfUsePopup(Clone)\n");
    Has(out, "Link: https://publisher.example/terms-of-use/\n");
    Has(out, "Link: https://publisher.example/privacy-policy/\n");
    Has(out, "No link 3 on an open popup\n");
    Has(out, "Terms agreed\n");
    // The search starts at the agreement, so the popup's earlier opening does not count and the
    // later ui listing must not show it. Without the agreement line this would pass by itself,
    // which the check above rules out.
    EXPECT_EQ(out.find("Popup TermOfUsePopup(Clone)", out.find("Terms agreed")), std::string::npos);
}

}  // namespace
}  // namespace Trevalo
