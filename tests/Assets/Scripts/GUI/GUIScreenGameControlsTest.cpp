/*
 * Presses the game screen's buttons and feeds it level states, then reads back which panels are
 * shown, what the bank holds and what the layer recorded. The first tests run without a board, so
 * a hint can open its panel but finds no car. The board fixture loads a small level scene, which
 * lets the later tests see a booster arm the level and a finished stage start the victory. Each
 * test sets balances, ad flags or level fields before it acts, because the screen's answer depends
 * on them.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIScreenGameFixture.h"

#include <string>
#include <vector>

namespace {

using namespace Quorvik::Engine;
using ScreenGameTests::GUIScreenGameTest;

TEST_F(GUIScreenGameTest, TheSixBannerKeepingPopupsKeepTheBannerAndOthersHideItUntilHidden) {
    // Both flags are set before the banner is set up, so that it starts out visible and a later
    // hide can be noticed.
    layer->bannerAllowed = layer->bannerLoaded = true;
    screen->SetupBanner(true);
    ASSERT_TRUE(Shown(screen->contentBanner));
    for (const std::string name : {"GUIPopupSettings", "GUIPopupInfoMeet", "GUIPopupTasksContext", "GUIPopupBundleNoAds",
                                   "GUIPopupRateUs", "GUIPopupLuckyBox"}) {
        SCOPED_TRACE(name);
        // Taken afresh for each popup, so a failure points at the popup named in the trace and not
        // at an earlier one.
        const int hidden = layer->bannerHidden;
        // The popup is picked by its object's name through the predicate; the void type stands for
        // no popup class.
        GUIPopup::Show(std::type_index(typeid(void)), [&](GUIPopup* popup) { return popup->sceneObject()->name() == name; },
                       name, nullptr, nullptr);
        ASSERT_EQ(ActivePopup(), name);
        EXPECT_TRUE(Shown(screen->contentBanner));
        EXPECT_EQ(layer->bannerHidden, hidden);
        GUIPopup::Hide();
        EXPECT_TRUE(Shown(screen->contentBanner));
    }
    // The second name begins with that of a banner-keeping popup, so matching by prefix would
    // wrongly keep the banner; only the whole name may count.
    for (const std::string name : {"GUIPopupOther", "GUIPopupSettingsKind"}) {
        SCOPED_TRACE(name);
        const int hidden = layer->bannerHidden, shown = layer->bannerShown;
        GUIPopup::Show(std::type_index(typeid(void)), [&](GUIPopup* popup) { return popup->sceneObject()->name() == name; },
                       name, nullptr, nullptr);
        ASSERT_EQ(ActivePopup(), name);
        EXPECT_FALSE(Shown(screen->contentBanner));
        // Exactly one hide on opening, and below exactly one show on closing, so repeated calls to
        // the layer would fail too.
        EXPECT_EQ(layer->bannerHidden, hidden + 1);
        GUIPopup::Hide();
        EXPECT_TRUE(Shown(screen->contentBanner));
        EXPECT_EQ(layer->bannerShown, shown + 1);
    }
}

TEST_F(GUIScreenGameTest, TheHintWithHintsOpensItsPanelAndPaysOnlyForAHintedCar) {
    // Emptying the balance first makes it exactly 1 after the gift, whatever the profile started
    // with.
    Take(MoneyType::Hints);
    Give(MoneyType::Hints, 1);
    // Hidden beforehand, so that seeing it later is the work of the press.
    screen->contentWarning->sceneObject()->SetActive(false);
    screen->ButtonBonusHint_OnDown(nullptr);
    EXPECT_TRUE(Shown(screen->rootHintInfo));
    EXPECT_FALSE(Shown(screen->rootSirenInfo));
    EXPECT_FALSE(Shown(screen->rootHintButton));
    EXPECT_TRUE(layer->watched.empty());
    // No board is loaded: the level answers at once that no car can be hinted.
    EXPECT_TRUE(Shown(screen->contentWarning));
    // Opening the panel costs nothing; with no car hinted the one hint is still there.
    EXPECT_EQ(Balance(MoneyType::Hints), 1);
    // Closing the panel brings the area back.
    screen->ButtonHintClose_OnDown(nullptr);
    EXPECT_FALSE(Shown(screen->rootHintInfo));
    EXPECT_FALSE(Shown(screen->contentWarning));
}

TEST_F(GUIScreenGameTest, TheHintWithoutHintsOrSkipFundsAsksForAnAd) {
    // With hints and tickets both gone, the screen has only the ad left to offer.
    Take(MoneyType::Hints);
    Take(MoneyType::Tickets);
    layer->rewardAllowed = layer->rewardLoaded = true;
    screen->ButtonBonusHint_OnDown(nullptr);
    EXPECT_EQ(layer->watched, std::vector<std::string>{"reward_core_hint"});
    EXPECT_FALSE(Shown(screen->rootHintInfo));
    // With no ad loaded a press on the locked button reports the ad as not shown.
    layer->rewardLoaded = false;
    screen->ButtonBonusHint_NonDown(nullptr);
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_core_hint"});
    EXPECT_EQ(bus.Values(::AnalyticsManager::EventAdsNotShown, "ad_format"), std::vector<std::string>{"reward"});
}

TEST_F(GUIScreenGameTest, WelcomeWithoutAStepRunsNothingAndWithOneRunsTheReadyAction) {
    screen->Welcome(nullptr);
    int ran = 0;
    screen->Welcome([&](GUIScreenGame::Ready ready) {
        ++ran;
        // A failed assertion leaves only this lambda, so it stands before the call it guards, and
        // the count is raised first.
        ASSERT_TRUE(ready);
        ready();
    });
    EXPECT_EQ(ran, 1);
}

TEST_F(GUIScreenGameTest, TheSettingsButtonShowsTheInLevelFormWithItsButtonsOnlyAfterTheTutorial) {
    auto* statistics = Root()->Segment<ProfileStatistics>();
    ASSERT_NE(statistics, nullptr);
    // The same popup object serves both rounds, so the second one proves that the buttons are set
    // on each opening and do not stay hidden from the first.
    for (bool passed : {false, true}) {
        statistics->TutorialPass(passed);
        screen->ButtonSettings_OnClick(nullptr);
        ASSERT_EQ(ActivePopup(), "GUIPopupSettings");
        EXPECT_EQ(settings->buttonRestart->sceneObject()->activeSelf(), passed);
        EXPECT_EQ(settings->buttonLobby->sceneObject()->activeSelf(), passed);
        GUIPopup::Hide();
    }
}

TEST_F(GUIScreenGameTest, TheSettingsRestartClosesThePopupAndCountsTheClick) {
    int restarts = 0;
    // The event is static and the handler refers to a local counter, so it is removed as soon as
    // the click is done.
    auto handle = GUIPopupSettings::OnRestartClick.Add([&] { ++restarts; });
    screen->ButtonSettings_OnClick(nullptr);
    ASSERT_EQ(ActivePopup(), "GUIPopupSettings");
    settings->buttonRestart->PressClick(nullptr);
    GUIPopupSettings::OnRestartClick.Remove(handle);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(ActivePopup(), "");
}

TEST_F(GUIScreenGameTest, AMovesLevelShowsMovesAndAnInfiniteOneNeither) {
    auto* object = screen->sceneObject();
    auto* moves = Vantor::SceneObject::Create<Vantor::RectTransform>("TextMoves", object->transform());
    moves->AddComponent<Vantor::RichText>();
    screen->textMoves = Vantor::Ref<GUIText>(moves->AddComponent<GUIText>());
    screen->textLives = Vantor::Ref<GUILivesValue>(
        Vantor::SceneObject::Create<Vantor::RectTransform>("TextLives", object->transform())->AddComponent<GUILivesValue>());
    // Three states are tried: four attempts in moves mode show the moves, four in lives mode show
    // the lives, and -1 shows neither although lives mode is still on.
    level->isAttemptsModeLives = false;
    level->moveAttemptsLeft = 4;
    screen->Setup(level);
    EXPECT_TRUE(moves->activeSelf());
    EXPECT_FALSE(screen->textLives->sceneObject()->activeSelf());
    level->isAttemptsModeLives = true;
    screen->Setup(level);
    EXPECT_FALSE(moves->activeSelf());
    EXPECT_TRUE(screen->textLives->sceneObject()->activeSelf());
    level->moveAttemptsLeft = -1;
    screen->Setup(level);
    EXPECT_FALSE(moves->activeSelf());
    EXPECT_FALSE(screen->textLives->sceneObject()->activeSelf());
}

// The level's board loaded into a level scene of this test.
class GUIScreenGameBoardTest : public GUIScreenGameTest {
protected:
    void SetUp() override {
        GUIScreenGameTest::SetUp();
        Vantor::SceneManager::Register("ScreenTestLevel", [](Vantor::Scene) {
            auto* board = Vantor::SceneObject::Create("Level");
            auto* built = board->AddComponent<::Level>();
            built->root =
                Vantor::Ref<Vantor::Transform>(Vantor::SceneObject::Create("Elements", board->transform())->transform());
            board->AddComponent<BuilderEditor>();
        });
        ProgressSettings* progress = nullptr;
        ASSERT_TRUE(SettingGlobal::Is<ProgressSettings>(progress));
        // The settings must point at the small scene before the load below, since that is where
        // the level's scene is named.
        progress->sceneLevel = SceneMode(SceneName("ScreenTestLevel"), Vantor::LoadSceneMode::Additive, false, false);
        bool loaded = false;
        levels->LoadLevel(level, [&] { loaded = true; });
        // The load may take several frames, so up to 20 are run with a time step of 0.0; the
        // assertion after the loop catches a load that never finished.
        for (int32_t i = 0; i < 20 && !loaded; ++i) Frames(1, 0.0);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(levels->TryLevel<::Level>(board));
    }

    ::Level* board = nullptr;
};

TEST_F(GUIScreenGameBoardTest, ABoosterInTheBankArmsTheLevelAndItsCloseDisarmsIt) {
    // Pointers to members let one body test both boosters: each row gives the currency, the
    // button, the close button and the panel.
    struct Case {
        MoneyType type;
        void (GUIScreenGame::*press)(GUIScreenGame::Pointer);
        void (GUIScreenGame::*close)(GUIScreenGame::Pointer);
        Vantor::Ref<Vantor::RectTransform> GUIScreenGame::*info;
    };
    for (const Case& test : {Case{MoneyType::Hints, &GUIScreenGame::ButtonBonusHint_OnDown,
                                  &GUIScreenGame::ButtonHintClose_OnDown, &GUIScreenGame::rootHintInfo},
                             Case{MoneyType::Sirens, &GUIScreenGame::ButtonBonusSiren_OnDown,
                                  &GUIScreenGame::ButtonSirenClose_OnDown, &GUIScreenGame::rootSirenInfo}}) {
        SCOPED_TRACE(Quorvik::Engine::EnumUtils::Name(test.type));
        Take(test.type);
        Give(test.type, 1);
        // In the second round this also confirms that closing the first booster left the level
        // disarmed.
        ASSERT_FALSE(board->IsBoosterArmed());
        (screen->*test.press)(nullptr);
        EXPECT_TRUE(Shown(screen->*test.info));
        EXPECT_TRUE(board->IsBoosterArmed());
        // Closing the panel disarms it, and nothing was paid.
        (screen->*test.close)(nullptr);
        EXPECT_FALSE(Shown(screen->*test.info));
        EXPECT_FALSE(board->IsBoosterArmed());
        EXPECT_EQ(Balance(test.type), 1);
    }
}

TEST_F(GUIScreenGameBoardTest, ACompletedLastStageStartsTheVictoryAfterTheEndDelay) {
    // A single stage at index 0 is also the last one, so completing it ends the level and not just
    // a stage.
    level->generator = {"stage_a"};
    level->stageIndex = 0;
    Change(ProfileLevel::PlayableState::Completed);
    Short(GUISettings::PopupDelayLevelEnd());
    // Not started yet at this point, and started after the next step, so it is the delay that
    // brings the victory and not the completion itself.
    EXPECT_EQ(victory->started, 0);
    Past();
    EXPECT_EQ(victory->started, 1);
    // A further full delay passes without a second start.
    Frames(1, GUISettings::PopupDelayLevelEnd());
    EXPECT_EQ(victory->started, 1);
}

}  // namespace
