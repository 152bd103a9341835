#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

class PlayFirebaseTest : public OfflineRun {};

// The Firebase settings record's code, as the settings layer asks Remote Config for it.
constexpr const char* FirebaseCode = "quorvik_third_firebase_manager_config_json";

// Level 1: two cars that both drive straight off the board.
TEST_F(PlayFirebaseTest, AWinReachesFirebaseWithTheAdjustIdAsUser) {
    const std::string out = PlayLevelOne("0 1\n2 1\nwait 3\npress ButtonNext\nwait 3\nanalytics\nquit\n");
    EXPECT_NE(out.find("firebase id play-adjust-id\n"), std::string::npos) << out;
    const size_t finish = out.find("firebase progress_finish position=1 info=level_1 mode=main stage=1 ");
    ASSERT_NE(finish, std::string::npos) << out;
    EXPECT_NE(out.find("result=success\n", finish), std::string::npos) << out;
    EXPECT_NE(out.find("firebase user adjust_id=play-adjust-id\n"), std::string::npos) << out;
    // The installation id goes on the bus and to Firebase; its token never does.
    EXPECT_NE(out.find("bus User firebase_id="), std::string::npos) << out;
    EXPECT_NE(out.find("firebase user firebase_id="), std::string::npos) << out;
    EXPECT_EQ(out.find("firebaseToken"), std::string::npos) << out;
    EXPECT_EQ(out.find("fake-installation-auth-token"), std::string::npos) << out;
}

// Source and priority stay the same whether or not a refused value changed anything, so the
// value itself is read too: play turns the support desk on, a remote value turns it off, and a
// refused value after it leaves it off.
TEST_F(PlayFirebaseTest, RemoteSetsAValueAndBadJsonIsRefusedChangingNothing) {
    const std::string code = FirebaseCode;
    const std::string desk = "quorvik_third_zendesk_manager_config_json";
    const std::string out = PlayLevelOne(
        "wait 3\nremote " + code + " {\"enableCrashlytics\":false}\nremote " + code +
        " {oops\nremote nothing_here {}\nremote\nmenu\nmenu Zendesk\nmenu <-\nremote " + desk +
        " {\"enableSdk\":false}\nmenu Zendesk\nmenu <-\nremote " + desk + " {oops\nmenu Zendesk\nquit\n");
    const size_t set = out.find("remote " + code + " source=FirebaseServer priority=1004\n");
    ASSERT_NE(set, std::string::npos) << out;
    const size_t refused = out.find("remote " + code + " refused: <ISSUE><FirebaseServer(1004)>", set);
    ASSERT_NE(refused, std::string::npos) << out;
    EXPECT_NE(out.find("remote " + code + " source=FirebaseServer priority=1004\n", refused), std::string::npos) << out;
    EXPECT_NE(out.find("No setting with code nothing_here\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Bad remote command, use remote CODE JSON\n"), std::string::npos) << out;

    const size_t shipped = out.find("# Zendesk\n");
    ASSERT_NE(shipped, std::string::npos) << out;
    const size_t on = out.find("[Config=True]\n", shipped);
    const size_t deskSet = out.find("remote " + desk + " source=FirebaseServer priority=1004\n", shipped);
    ASSERT_LT(on, deskSet) << out;
    const size_t off = out.find("[Config=False]\n", deskSet);
    const size_t deskRefused = out.find("remote " + desk + " refused: <ISSUE><FirebaseServer(1004)>", deskSet);
    ASSERT_LT(off, deskRefused) << out;
    const size_t after = out.find("# Zendesk\n", deskRefused);
    ASSERT_NE(after, std::string::npos) << out;
    EXPECT_NE(out.find("[Config=False]\n", after), std::string::npos) << out;
    EXPECT_EQ(out.find("[Config=True]\n", after), std::string::npos) << out;
}

// Away from the start, the remote configuration may not hear update notices yet: a value given
// then would never take effect, so it is refused and the shipped one stays; once it hears them,
// the value holds.
TEST_F(PlayFirebaseTest, RemoteRightAfterAnAwayIsRefusedOrHolds) {
    const std::string desk = "quorvik_third_zendesk_manager_config_json";
    const std::string out =
        PlayLevelOne("away 60\nremote " + desk + " {\"enableSdk\":false}\nmenu\nmenu Zendesk\nquit\n");
    const size_t refused = out.find("Remote configuration is not running\n");
    const size_t set = out.find("remote " + desk + " source=FirebaseServer priority=1004\n");
    ASSERT_NE(refused == std::string::npos, set == std::string::npos) << out;
    const size_t page = out.find("# Zendesk\n", std::min(refused, set));
    ASSERT_NE(page, std::string::npos) << out;
    EXPECT_NE(out.find(refused != std::string::npos ? "[Config=True]\n" : "[Config=False]\n", page), std::string::npos)
        << out;
}

}  // namespace
}  // namespace Trevalo
