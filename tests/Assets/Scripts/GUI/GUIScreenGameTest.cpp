#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Core/SceneManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatAmbulance.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatGasTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatPedestrian.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace {

using namespace Quorvik::Engine;

// Stand-ins named as the lobby's banner-keeping popups, and one that is not.
class GUIPopupInfoMeet : public GUIAbstractPopup<GUIPopupInfoMeet> {};
class GUIPopupTasksContext : public GUIAbstractPopup<GUIPopupTasksContext> {};
class GUIPopupBundleNoAds : public GUIAbstractPopup<GUIPopupBundleNoAds> {};
class GUIPopupRateUs : public GUIAbstractPopup<GUIPopupRateUs> {};
class GUIPopupOther : public GUIAbstractPopup<GUIPopupOther> {};
// A kind of settings popup is not the settings popup.
class GUIPopupSettingsKind : public GUIPopupSettings {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIPopupSettingsKind>(*this); }
};

class CountingVictory : public GUIVictoryLayer {
public:
    int started = 0;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<CountingVictory>(*this); }
    void InitiateSequenceVictory(Level&) override { ++started; }
};

class GUIScreenGameTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        level = Root()->Segment<ProfileLevel>();
        ASSERT_NE(level, nullptr);
        levels = GameLauncher::Manager<::LevelManager>();
        auto* object = View("GUIScreenGame");
        screen = object->AddComponent<GUIScreenGame>();
        screen->contentBanner = Part(object, "ContentBanner");
        screen->rootBannerButton = Part(object, "RootBannerButton");
        screen->contentWarning = Part(object, "ContentWarning");
        screen->rootHintButton = Part(object, "RootHintButton");
        screen->rootSirenButton = Part(object, "RootSirenButton");
        screen->rootHintInfo = Part(object, "RootHintInfo");
        screen->rootSirenInfo = Part(object, "RootSirenInfo");
        screen->buttonBonusHint = Button(object, "ButtonBonusHint");
        screen->buttonSettings = Button(object, "ButtonSettings");
        screen->luckyBoxCoinsEffect = Vantor::Ref<LuckyBoxCoinsEffect>(
            Vantor::SceneObject::Create("Effect", object->transform())->AddComponent<LuckyBoxCoinsEffect>());
        Popup<GUIPopupDefeatMoves>("GUIPopupDefeatMoves");
        Popup<GUIPopupDefeatLives>("GUIPopupDefeatLives");
        Popup<GUIPopupDefeatPedestrian>("GUIPopupDefeatPedestrian");
        Popup<GUIPopupDefeatGasTruck>("GUIPopupDefeatGasTruck");
        Popup<GUIPopupDefeatAmbulance>("GUIPopupDefeatAmbulance");
        Popup<GUIPopupDefeatFireTruck>("GUIPopupDefeatFireTruck");
        Popup<GUIPopupLuckyBox>("GUIPopupLuckyBox");
        settings = Popup<GUIPopupSettings>("GUIPopupSettings");
        settings->buttonRestart = Button(settings->sceneObject(), "ButtonRestart");
        settings->buttonLobby = Button(settings->sceneObject(), "ButtonLobby");
        Popup<GUIPopupInfoMeet>("GUIPopupInfoMeet");
        Popup<GUIPopupTasksContext>("GUIPopupTasksContext");
        Popup<GUIPopupBundleNoAds>("GUIPopupBundleNoAds");
        Popup<GUIPopupRateUs>("GUIPopupRateUs");
        Popup<GUIPopupOther>("GUIPopupOther");
        Popup<GUIPopupSettingsKind>("GUIPopupSettingsKind");
        auto* victoryObject = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIVictoryLayer");
        victoryObject->AddComponent<Vantor::Canvas>();
        victoryObject->AddComponent<Vantor::CanvasGroup>();
        victory = victoryObject->AddComponent<CountingVictory>();
        Frames(3, 0.0);
        // A playable level counted in moves: one live car, one pedestrian.
        Elements({{ElementType::Vehicle, true, false}, {ElementType::Pedestrian, true, false}});
        level->isAttemptsModeLives = false;
        level->moveAttemptsLeft = 5;
        GUIScreen::Show<GUIScreenGame>();
        Frames(1, 0.0);
        ASSERT_TRUE(screen->IsOpen());
    }
    void TearDown() override {
        ResetViews();
        FlowFixture::TearDown();
    }

    template <class T>
    static T* Popup(const std::string& name) {
        return View(name)->AddComponent<T>();
    }
    static Vantor::Ref<Vantor::RectTransform> Part(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->GetComponent<Vantor::RectTransform>());
    }
    static Vantor::Ref<GUIButton> Button(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<GUIButton>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->AddComponent<GUIButton>());
    }
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& part) { return part->sceneObject()->activeSelf(); }

    // n interface frames of the given unscaled length.
    static void Frames(int n, double seconds) {
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnPostUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnLateUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    // Waits just short of the delay, then past it.
    void Short(float delay) { Frames(1, delay - 0.05f); }
    void Past() { Frames(1, 0.1); }

    struct Piece {
        ElementType type;
        bool live;
        bool crash;
    };
    void Elements(const std::vector<Piece>& pieces) {
        std::vector<std::shared_ptr<ProfileElement>> list;
        int32_t uid = 1;
        for (const Piece& piece : pieces) {
            auto element = std::make_shared<ProfileElement>(uid++, piece.type, GoalType::Forward, VehicleType::WhiteSedan, 0,
                                                            std::vector<int32_t>{});
            element->Live(piece.live);
            element->Crash(piece.crash);
            list.push_back(element);
        }
        level->ReplaceItems<ProfileElement>(list);
    }
    void Change(ProfileLevel::PlayableState state) { ProfileLevel::OnPlayableStateChanged.Raise(level, state); }

    static std::string ActivePopup() {
        GUIPopup* active = nullptr;
        return GUIPopup::Active(active) ? active->sceneObject()->name() : "";
    }

    ProfileLevel* level = nullptr;
    ::LevelManager* levels = nullptr;
    GUIScreenGame* screen = nullptr;
    GUIPopupSettings* settings = nullptr;
    CountingVictory* victory = nullptr;
};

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
        std::vector<Piece> pieces = {{ElementType::Vehicle, true, false}, {ElementType::Pedestrian, !test.pedestrianHit, false}};
        for (ElementType type : test.crashed) pieces.push_back({type, true, true});
        Elements(pieces);
        level->isAttemptsModeLives = test.lives;
        level->moveAttemptsLeft = test.moves;
        level->livesAttemptsLeft = 0;
        Change(ProfileLevel::PlayableState::Defeated);
        ASSERT_TRUE(screen->HasPending());
        Short(test.endDelay ? GUISettings::PopupDelayLevelEnd() : GUISettings::PopupDelayLevelFail());
        EXPECT_EQ(ActivePopup(), "");
        Past();
        EXPECT_EQ(ActivePopup(), test.popup);
        EXPECT_FALSE(screen->HasPending());
        GUIPopup::Hide();
        Frames(1, 0.0);
        ASSERT_EQ(ActivePopup(), "");
    }
}

TEST_F(GUIScreenGameTest, AnEndWhileAPopupIsOpenSchedulesNothing) {
    GUIPopup::Show<GUIPopupOther>();
    ASSERT_EQ(ActivePopup(), "GUIPopupOther");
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
    Frames(1, GUISettings::PopupDelayLuckyBox());
    EXPECT_EQ(ActivePopup(), "GUIPopupDefeatMoves");
}

TEST_F(GUIScreenGameTest, AFinishedStageGoesToTheNextStageAfterTheEndDelayWithNoVictory) {
    level->generator = {"stage_a", "stage_b"};
    level->stageIndex = 0;
    Elements({});
    Change(ProfileLevel::PlayableState::Completed);
    ASSERT_TRUE(screen->HasPending());
    Short(GUISettings::PopupDelayLevelEnd());
    EXPECT_TRUE(screen->HasPending());
    Past();
    EXPECT_FALSE(screen->HasPending());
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
    Frames(1, GUISettings::PopupDelayLevelEnd() + 1.0);
    EXPECT_EQ(ActivePopup(), "");
}

TEST_F(GUIScreenGameTest, DestroyingTheLevelDropsThePendingPopup) {
    level->moveAttemptsLeft = 0;
    Change(ProfileLevel::PlayableState::Defeated);
    ASSERT_TRUE(screen->HasPending());
    Quorvik::Engine::LevelManager::OnDestroyLevel().Raise(levels);
    EXPECT_FALSE(screen->HasPending());
    Frames(1, GUISettings::PopupDelayLevelEnd() + 1.0);
    EXPECT_EQ(ActivePopup(), "");
}

TEST_F(GUIScreenGameTest, TheSixBannerKeepingPopupsKeepTheBannerAndOthersHideItUntilHidden) {
    layer->bannerAllowed = layer->bannerLoaded = true;
    screen->SetupBanner(true);
    ASSERT_TRUE(Shown(screen->contentBanner));
    for (const std::string name : {"GUIPopupSettings", "GUIPopupInfoMeet", "GUIPopupTasksContext", "GUIPopupBundleNoAds",
                                   "GUIPopupRateUs", "GUIPopupLuckyBox"}) {
        SCOPED_TRACE(name);
        const int hidden = layer->bannerHidden;
        GUIPopup::Show(std::type_index(typeid(void)), [&](GUIPopup* popup) { return popup->sceneObject()->name() == name; },
                       name, nullptr, nullptr);
        ASSERT_EQ(ActivePopup(), name);
        EXPECT_TRUE(Shown(screen->contentBanner));
        EXPECT_EQ(layer->bannerHidden, hidden);
        GUIPopup::Hide();
        EXPECT_TRUE(Shown(screen->contentBanner));
    }
    for (const std::string name : {"GUIPopupOther", "GUIPopupSettingsKind"}) {
        SCOPED_TRACE(name);
        const int hidden = layer->bannerHidden, shown = layer->bannerShown;
        GUIPopup::Show(std::type_index(typeid(void)), [&](GUIPopup* popup) { return popup->sceneObject()->name() == name; },
                       name, nullptr, nullptr);
        ASSERT_EQ(ActivePopup(), name);
        EXPECT_FALSE(Shown(screen->contentBanner));
        EXPECT_EQ(layer->bannerHidden, hidden + 1);
        GUIPopup::Hide();
        EXPECT_TRUE(Shown(screen->contentBanner));
        EXPECT_EQ(layer->bannerShown, shown + 1);
    }
}

TEST_F(GUIScreenGameTest, TheHintWithHintsOpensItsPanelAndPaysOnlyForAHintedCar) {
    Take(MoneyType::Hints);
    Give(MoneyType::Hints, 1);
    screen->contentWarning->sceneObject()->SetActive(false);
    screen->ButtonBonusHint_OnDown(nullptr);
    EXPECT_TRUE(Shown(screen->rootHintInfo));
    EXPECT_FALSE(Shown(screen->rootSirenInfo));
    EXPECT_FALSE(Shown(screen->rootHintButton));
    EXPECT_TRUE(layer->watched.empty());
    // No board is loaded: the level answers at once that no car can be hinted.
    EXPECT_TRUE(Shown(screen->contentWarning));
    EXPECT_EQ(Balance(MoneyType::Hints), 1);
    // Closing the panel brings the area back.
    screen->ButtonHintClose_OnDown(nullptr);
    EXPECT_FALSE(Shown(screen->rootHintInfo));
    EXPECT_FALSE(Shown(screen->contentWarning));
}

TEST_F(GUIScreenGameTest, TheHintWithoutHintsOrSkipFundsAsksForAnAd) {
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
        ASSERT_TRUE(ready);
        ready();
    });
    EXPECT_EQ(ran, 1);
}

TEST_F(GUIScreenGameTest, TheSettingsButtonShowsTheInLevelFormWithItsButtonsOnlyAfterTheTutorial) {
    auto* statistics = Root()->Segment<ProfileStatistics>();
    ASSERT_NE(statistics, nullptr);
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

}  // namespace

namespace {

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
        progress->sceneLevel = SceneMode(SceneName("ScreenTestLevel"), Vantor::LoadSceneMode::Additive, false, false);
        bool loaded = false;
        levels->LoadLevel(level, [&] { loaded = true; });
        for (int32_t i = 0; i < 20 && !loaded; ++i) Frames(1, 0.0);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(levels->TryLevel<::Level>(board));
    }

    ::Level* board = nullptr;
};

TEST_F(GUIScreenGameBoardTest, ABoosterInTheBankArmsTheLevelAndItsCloseDisarmsIt) {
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
    level->generator = {"stage_a"};
    level->stageIndex = 0;
    Change(ProfileLevel::PlayableState::Completed);
    Short(GUISettings::PopupDelayLevelEnd());
    EXPECT_EQ(victory->started, 0);
    Past();
    EXPECT_EQ(victory->started, 1);
    Frames(1, GUISettings::PopupDelayLevelEnd());
    EXPECT_EQ(victory->started, 1);
}

}  // namespace
