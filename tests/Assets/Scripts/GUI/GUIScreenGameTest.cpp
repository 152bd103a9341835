/*
 * Checks which popup the game screen opens when a level ends, how long it waits first, and what
 * replaces or drops a waiting one. Each test sets the level's counters or pieces, raises a
 * playable state and looks at HasPending. It then steps the clock around the delay taken from
 * GUISettings and reads the active popup.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIScreenGameFixture.h"

#include <string>
#include <vector>

namespace {

using namespace Quorvik::Engine;
using ScreenGameTests::GUIPopupOther;
using ScreenGameTests::GUIScreenGameTest;

// One row of the defeat table: the state of the level, the delay that applies and the name of the
// popup expected.
struct DefeatCase {
    const char* name;
    bool lives;
    int32_t moves;
    std::vector<ElementType> crashed;  // crashed cars, besides one live car
    bool pedestrianHit;
    bool endDelay;  // PopupDelayLevelEnd, else PopupDelayLevelFail
    const char* popup;
};

TEST_F(GUIScreenGameTest, EachDefeatShowsThePopupOfItsCauseAfterItsDelay) {
    // The truck and pedestrian rows do not form a simple ranking: the gas truck wins over the
    // pedestrian, the pedestrian over the ambulance, and the ambulance over the gas truck. A
    // change that sorts the causes by one fixed priority would break at least one row.
    const std::vector<DefeatCase> cases = {
        {"moves", false, 0, {}, false, true, "GUIPopupDefeatMoves"},
        {"lives", true, 5, {}, false, true, "GUIPopupDefeatLives"},
        {"moves and pedestrian", false, 0, {}, true, false, "GUIPopupDefeatPedestrian"},
        {"gas truck and pedestrian", false, 3, {ElementType::GasTruck}, true, false, "GUIPopupDefeatGasTruck"},
        {"ambulance and pedestrian", false, 3, {ElementType::Ambulance}, true, false, "GUIPopupDefeatPedestrian"},
        {"ambulance alone", false, 3, {ElementType::Ambulance}, false, false, "GUIPopupDefeatAmbulance"},
        {"ambulance and gas truck", false, 3, {ElementType::Ambulance, ElementType::GasTruck}, false, false,
         "GUIPopupDefeatAmbulance"},
        {"fire truck alone", false, 3, {ElementType::FireTruck}, false, false, "GUIPopupDefeatFireTruck"},
        {"fire truck and gas truck", false, 3, {ElementType::FireTruck, ElementType::GasTruck}, false, false,
         "GUIPopupDefeatGasTruck"},
    };
    for (const DefeatCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A hit pedestrian is one that is no longer live, while a crashed car stays live and has
        // its crash flag set.
        std::vector<Piece> pieces = {{ElementType::Vehicle, true, false}, {ElementType::Pedestrian, !test.pedestrianHit, false}};
        for (ElementType type : test.crashed) pieces.push_back({type, true, true});
        Elements(pieces);
        level->isAttemptsModeLives = test.lives;
        level->moveAttemptsLeft = test.moves;
        // Zero in every row, including those counted in moves, so it also shows that spent lives
        // are ignored unless lives mode is on.
        level->livesAttemptsLeft = 0;
        Change(ProfileLevel::PlayableState::Defeated);
        ASSERT_TRUE(screen->HasPending());
        Short(test.endDelay ? GUISettings::PopupDelayLevelEnd() : GUISettings::PopupDelayLevelFail());
        EXPECT_EQ(ActivePopup(), "");
        Past();
        EXPECT_EQ(ActivePopup(), test.popup);
        EXPECT_FALSE(screen->HasPending());
        // All rows share one screen, and an open popup keeps the next end from being scheduled, so
        // each row must finish with none active.
        GUIPopup::Hide();
        Frames(1, 0.0);
        ASSERT_EQ(ActivePopup(), "");
    }
}

TEST_F(GUIScreenGameTest, AnEndWhileAPopupIsOpenSchedulesNothing) {
    GUIPopup::Show<GUIPopupOther>();
    ASSERT_EQ(ActivePopup(), "GUIPopupOther");
    // Gives the defeat a real cause, leaving the open popup as the reason that nothing is
    // scheduled.
    level->moveAttemptsLeft = 0;
    for (auto state : {ProfileLevel::PlayableState::Defeated, ProfileLevel::PlayableState::Completed,
                       ProfileLevel::PlayableState::LuckyBoxPendingReward}) {
        Change(state);
        EXPECT_FALSE(screen->HasPending());
    }
}

TEST_F(GUIScreenGameTest, ALaterEndReplacesThePendingLuckyBox) {
    Change(ProfileLevel::PlayableState::LuckyBoxPendingReward);
    ASSERT_TRUE(screen->HasPending());
    level->moveAttemptsLeft = 0;
    Change(ProfileLevel::PlayableState::Defeated);
    // The lucky box's longer delay passes and the moves popup is what shows.
    Frames(1, GUISettings::PopupDelayLevelEnd() + 0.05);
    EXPECT_EQ(ActivePopup(), "GUIPopupDefeatMoves");
    // A further wait of the full lucky box delay, so a lucky box that was still pending would have
    // come due by now.
    Frames(1, GUISettings::PopupDelayLuckyBox());
    EXPECT_EQ(ActivePopup(), "GUIPopupDefeatMoves");
}

TEST_F(GUIScreenGameTest, AFinishedStageGoesToTheNextStageAfterTheEndDelayWithNoVictory) {
    // Index 0 of two stages leaves one more to go, so completing it is not the end of the level.
    level->generator = {"stage_a", "stage_b"};
    level->stageIndex = 0;
    Elements({});
    Change(ProfileLevel::PlayableState::Completed);
    ASSERT_TRUE(screen->HasPending());
    Short(GUISettings::PopupDelayLevelEnd());
    EXPECT_TRUE(screen->HasPending());
    Past();
    EXPECT_FALSE(screen->HasPending());
    // The delay has run out and nothing is pending, yet neither the victory sequence nor a popup
    // has started.
    EXPECT_EQ(victory->started, 0);
    EXPECT_EQ(ActivePopup(), "");
}

TEST_F(GUIScreenGameTest, LeavingTheLevelMidDelayDropsThePendingPopup) {
    level->moveAttemptsLeft = 0;
    Change(ProfileLevel::PlayableState::Defeated);
    ASSERT_TRUE(screen->HasPending());
    GUIScreen::Hide();
    Frames(1, 0.0);
    EXPECT_FALSE(screen->HasPending());
    // The next level's screen: the old delay passes and nothing shows.
    GUIScreen::Show<GUIScreenGame>();
    // One second beyond the delay, counted from the new opening, is ample for a leftover schedule
    // to fire.
    Frames(1, GUISettings::PopupDelayLevelEnd() + 1.0);
    EXPECT_EQ(ActivePopup(), "");
}

TEST_F(GUIScreenGameTest, DestroyingTheLevelDropsThePendingPopup) {
    level->moveAttemptsLeft = 0;
    Change(ProfileLevel::PlayableState::Defeated);
    ASSERT_TRUE(screen->HasPending());
    // Only the event is raised, and the pending popup must be gone at once, with no frame in
    // between.
    Quorvik::Engine::LevelManager::OnDestroyLevel().Raise(levels);
    EXPECT_FALSE(screen->HasPending());
    Frames(1, GUISettings::PopupDelayLevelEnd() + 1.0);
    EXPECT_EQ(ActivePopup(), "");
}

}  // namespace
