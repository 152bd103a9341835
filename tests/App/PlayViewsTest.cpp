#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// What the interface view and the terminal's verbs show of the rating, the shop's list, the
// meet popup's model and the developer menu's reloads, in whole runs from a fresh lobby.
class PlayViewsTest : public OfflineRun {
protected:
    std::string Play(const std::string& script) { return RunPlay(script).out; }
    // Level 1 won from a fresh start: the lobby at level 2.
    void Lobby() {
        const std::string first = PlayLevelOne("0 1\n2 1\npress ButtonNext\nquit\n");
        ASSERT_NE(first.find("Lobby  level 2"), std::string::npos) << first;
    }
    // The five stars' marks as the first rate-us popup drawn after `from` shows them.
    static std::string Stars(const std::string& text, std::size_t from) {
        std::string marks;
        std::size_t at = text.find("Popup GUIPopupRateUs\n", from);
        for (int star = 1; star <= 5 && at != std::string::npos; ++star) {
            const std::string mark = "  mark Star" + std::to_string(star) + " ";
            at = text.find(mark, at);
            if (at == std::string::npos) break;
            at += mark.size();
            marks += (marks.empty() ? "" : " ") + text.substr(at, text.find('\n', at) - at);
        }
        return marks;
    }
};

// The view marks each star lit or dark: the rating given shows, and a new showing starts dark.
TEST_F(PlayViewsTest, TheRateUsStarsShowTheRatingGiven) {
    Lobby();
    const std::string text = Play("press ButtonSettings\npress Rate\npress Star 4\npress Star 2\npress Back\n"
                                  "press ButtonSettings\npress Rate\nquit\n");
    const std::size_t four = text.find("Pressed Star4\n");
    ASSERT_NE(four, std::string::npos) << text;
    EXPECT_EQ(Stars(text, 0), "dark dark dark dark dark");
    EXPECT_EQ(Stars(text, four), "lit lit lit lit dark");
    const std::size_t two = text.find("Pressed Star2\n", four);
    ASSERT_NE(two, std::string::npos) << text;
    EXPECT_EQ(Stars(text, two), "lit lit dark dark dark");
    const std::size_t again = text.find("Pressed ButtonRate\n", text.find("Pressed ButtonBack\n", two));
    ASSERT_NE(again, std::string::npos) << text;
    EXPECT_EQ(Stars(text, again), "dark dark dark dark dark");
}

// A bundle not on sale has its row in the list but hidden: the list is not snapped to it.
TEST_F(PlayViewsTest, ShopSnapSaysWhenTheItemIsNotShown) {
    Lobby();
    const std::string text = Play("tab shop\nshop snap Luxury\nshop snap Tickets\nquit\n");
    EXPECT_NE(text.find("Luxury is not shown in the shop\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Shop snapped to Luxury"), std::string::npos) << text;
    EXPECT_NE(text.find("Shop snapped to Tickets: list at 0.29\n"), std::string::npos) << text;
}

// The meet popup draws its vehicle through the canvas mesh: the body and the shadow, one
// material each; closed, nothing is drawn.
TEST_F(PlayViewsTest, TheMeetPopupDrawsItsModelThroughTheCanvasMesh) {
    Lobby();
    const std::string text = Play("menu\nmenu Garage\nmenu Meet BlueSedan\nmenu\nui\npress ButtonBack\nquit\n");
    const std::size_t shown = text.find("Popup GUIPopupMeetVehicle\n  mark vehicle BlueSedan shadow\n  model Mesh (2 materials)\n");
    ASSERT_NE(shown, std::string::npos) << text;
    const std::size_t closed = text.find("Pressed ButtonBack\n", shown);
    ASSERT_NE(closed, std::string::npos) << text;
    EXPECT_NE(text.find("Popup none\n", closed), std::string::npos) << text.substr(closed);
    EXPECT_EQ(text.find("  model ", closed), std::string::npos) << text.substr(closed);
}

// A reload from the developer menu reports the save it loaded as start-up does: a damaged
// save is replaced and kept; an intact one is loaded as it is.
TEST_F(PlayViewsTest, AReloadFromTheDeveloperMenuReportsTheSave) {
    Lobby();
    const std::string damaged = Play("menu\nmenu System\nmenu Debug Damage\nquit\n");
    const std::size_t reloaded = damaged.find("Reloaded\n");
    ASSERT_NE(reloaded, std::string::npos) << damaged;
    EXPECT_EQ(damaged.find("Save replaced by a new profile; the stored save is kept under \"manager.standalone.profile.backup\"\n"),
              reloaded + std::string("Reloaded\n").size())
        << damaged.substr(reloaded);

    const std::string intact = Play("menu\nmenu System\nmenu Reload User\nquit\n");
    ASSERT_NE(intact.find("Reloaded\n"), std::string::npos) << intact;
    for (const char* line : {"Save replaced", "Save section reset", "Save value reset"})
        EXPECT_EQ(intact.find(line), std::string::npos) << intact;
}

// A store build's run has no developer menu: the verb says so.
TEST_F(PlayViewsTest, WithoutTheDeveloperMenuFeatureMenuSaysItIsOff) {
    std::filesystem::create_directories(data);
    const auto phone = data / "phone.json";
    std::ifstream shipped(std::string(TREVALO_FIXTURES) + "/vantor/device-android.json");
    std::stringstream profile;
    profile << shipped.rdbuf();
    ASSERT_NE(profile.str().find("\"isDebugBuild\": false"), std::string::npos);
    std::ofstream(phone) << profile.str();
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.device = phone.string();
    const std::string text = RunPlay(std::move(arguments), "menu\nmenu System\nquit\n").out;
    const std::size_t off = text.find("The developer menu is off in this run\n");
    ASSERT_NE(off, std::string::npos) << text;
    EXPECT_NE(text.find("The developer menu is off in this run\n", off + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("# System"), std::string::npos) << text;
}

}  // namespace
}  // namespace Trevalo
