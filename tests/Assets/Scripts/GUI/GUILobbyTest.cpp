/*
 * Tests the lobby's feature buttons with their guides, the lobby HUD with its tabs, and the map
 * screen's steps on arrival. Every fixture here builds its views by hand on top of LobbyFixture,
 * which adds a tutorial layer, helpers for parts and buttons, and a frame pump. Tests act by
 * pressing buttons or showing screens, then call Frames so that timers and deferred work run, and
 * read the result from the views and the profile statistics. Zero-second frames let work settle
 * without moving game time, while longer ones let guides, bubbles and popups run out.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUIRewardMoneyCard.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIScreenGarage.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/GUI/GUITab.h"
#include "Assets/Scripts/GUI/GUITransitLevelLayer.h"
#include "Assets/Scripts/GUI/GUITutorialLayer.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace {

using namespace Quorvik::Engine;
using TabType = GUITab::TabType;

// Counts the taps that reach it.
class CountingFeatureButton : public GUIFeatureButton {
public:
    int clicks = 0, refused = 0;
    // The clone takes the counters along, so it starts from the source's counts, not from zero.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<CountingFeatureButton>(*this); }
    // Neither handler calls the base, so a tap is counted and has no other effect of the feature
    // button's own.
    void Button_OnClick(Vantor::PointerEventData*) override { ++clicks; }
    void Button_NonClick(Vantor::PointerEventData*) override { ++refused; }
};

// A screen that is none of the five tab screens.
class GUIScreenOther : public GUIAbstractScreen<GUIScreenOther> {};

// Adds the progress settings and a tutorial layer with both hand parts to the flow fixture. The
// layer's hand is what the guide tests look at next to a button's own bubble.
class LobbyFixture : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        ASSERT_TRUE(SettingGlobal::Is<ProgressSettings>(progress));
        auto* tutorialObject = View("GUILayerTutorial");
        tutorial = tutorialObject->AddComponent<GUITutorialLayer>();
        tutorial->handRect = Part(tutorialObject, "Hand");
        tutorial->handFromTopRect = Part(tutorialObject, "HandFromTop");
        Frames(3, 0.0);
    }
    void TearDown() override {
        // The views go first, while what the base fixture set up still stands.
        ResetViews();
        FlowFixture::TearDown();
    }
    static Vantor::Ref<Vantor::RectTransform> Part(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->GetComponent<Vantor::RectTransform>());
    }
    static Vantor::Ref<GUIButton> Button(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<GUIButton>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->AddComponent<GUIButton>());
    }
    // Parts are wired after the component is added, so callers step frames before they use the
    // feature. The feature's own object and its GUIButton are separate: the button is a child.
    CountingFeatureButton* Feature(Vantor::SceneObject* parent, FeatureType type) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("Feature", parent->transform());
        auto* feature = object->AddComponent<CountingFeatureButton>();
        feature->TypeFeature(type);
        feature->button = Button(object, "Button");
        feature->bubbleGuide = Part(object, "Bubble");
        feature->handGuide = Part(object, "Hand");
        return feature;
    }
    // Steps the player n times and raises the launcher's three events by hand after each step, in
    // update, post-update, late-update order. The frame length stays set on the virtual clock
    // until the next call changes it.
    static void Frames(int n, double seconds) {
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnPostUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnLateUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    // Game time past the presentation of a guide.
    static void PastPresentation() { Frames(static_cast<int>(ProgressSettings::PresentationAnimation() * 10.0f) + 3, 0.1); }
    // GuidedFeature holds flags for several features in one value; the mask picks the asked one,
    // so other marks do not disturb the answer.
    static bool Guided(FeatureType type) { return (Statistics()->GuidedFeature() & type) != FeatureType::None; }
    // Reads the part's own switch and not its parents', so a part under a hidden object still
    // counts as shown unless it was itself switched off.
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& part) { return part->sceneObject()->activeSelf(); }

    ProgressSettings* progress = nullptr;
    GUITutorialLayer* tutorial = nullptr;
};

// The fixture guides the daily gift and, by its last row, the garage; its daily tasks row has
// no guide.
class GUIFeatureButtonTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        root = View("Root");
        // A feature already marked as guided gets no guide, so every test starts with no marks.
        Statistics()->GuidedFeature(FeatureType::None);
    }
    Vantor::SceneObject* root = nullptr;
};

TEST_F(GUIFeatureButtonTest, AGuideRunsOnceAndIsMarkedWhenItsTimePasses) {
    auto* button = Feature(root, FeatureType::DailyReward);
    Frames(2, 0.0);
    button->GuideFeature(layer);
    EXPECT_TRUE(button->Guiding());
    EXPECT_TRUE(Shown(button->bubbleGuide));
    EXPECT_TRUE(Shown(tutorial->handRect));
    // The mark is not set at the start: a guide that is cut off by hiding can then be offered
    // again.
    EXPECT_FALSE(Guided(FeatureType::DailyReward));
    // The helper turns the presentation time into tenth-second frames plus three spare ones; a 2.5
    // s guide, for example, would get 28 frames.
    PastPresentation();
    EXPECT_FALSE(button->Guiding());
    EXPECT_FALSE(Shown(button->bubbleGuide));
    EXPECT_FALSE(Shown(tutorial->handRect));
    EXPECT_TRUE(Guided(FeatureType::DailyReward));
    // The mark set by the first run now stops the second.
    button->GuideFeature(layer);
    EXPECT_FALSE(button->Guiding());
}

TEST_F(GUIFeatureButtonTest, ATouchSkipsAndMarksTheGuideButHidingDoesNot) {
    auto* touched = Feature(root, FeatureType::DailyReward);
    // A different feature from the touched one, so each button's mark can be checked by itself.
    auto* hidden = Feature(root, FeatureType::Garage);
    auto other = Button(root, "Other");
    Frames(2, 0.0);
    hidden->GuideFeature(layer);
    ASSERT_TRUE(hidden->Guiding());
    // The screen hides: the guide ends, unmarked, and its hand marks nothing later either.
    hidden->sceneObject()->SetActive(false);
    EXPECT_FALSE(hidden->Guiding());
    EXPECT_FALSE(Shown(hidden->bubbleGuide));
    // Runs well past the time at which the guide would have marked itself, to show that no timer
    // outlived the hide.
    PastPresentation();
    EXPECT_FALSE(Guided(FeatureType::Garage));

    touched->GuideFeature(layer);
    ASSERT_TRUE(touched->Guiding());
    // The press lands on an unrelated button, so a touch elsewhere is enough to end the guide, and
    // unlike hiding it sets the mark.
    other->PressClick(nullptr);
    EXPECT_FALSE(touched->Guiding());
    EXPECT_FALSE(Shown(touched->bubbleGuide));
    EXPECT_FALSE(Shown(tutorial->handRect));
    EXPECT_TRUE(Guided(FeatureType::DailyReward));
    // Nothing is running any more, so there is nothing to skip and the call reports false.
    EXPECT_FALSE(touched->SkipActiveGuideFeature());

    // Shown again, the hidden button's guide is offered once more.
    hidden->sceneObject()->SetActive(true);
    Frames(1, 0.0);
    hidden->GuideFeature(layer);
    EXPECT_TRUE(hidden->Guiding());
}

TEST_F(GUIFeatureButtonTest, NoGuideWithoutItsFlagAFlowControllerOrAnActiveObject) {
    auto* unguided = Feature(root, FeatureType::DailyQuests);
    auto* inactive = Feature(root, FeatureType::DailyReward);
    Frames(2, 0.0);
    unguided->GuideFeature(layer);
    // This button's object is still active and its feature has a guide, so the null controller
    // alone stops it here.
    inactive->GuideFeature(nullptr);
    EXPECT_FALSE(unguided->Guiding());
    EXPECT_FALSE(inactive->Guiding());
    inactive->sceneObject()->SetActive(false);
    inactive->GuideFeature(layer);
    EXPECT_FALSE(inactive->Guiding());
    // Lets the time pass in case a refused guide had started a timer that would mark its feature
    // later.
    PastPresentation();
    EXPECT_EQ(Statistics()->GuidedFeature(), FeatureType::None);
}

TEST_F(GUIFeatureButtonTest, EnablesAndDisablesLeaveOneSubscriptionEach) {
    auto* button = Feature(root, FeatureType::DailyReward);
    Frames(2, 0.0);
    // Were a subscription left behind on each of the three rounds, one tap would count four times.
    for (int i = 0; i < 3; ++i) {
        button->sceneObject()->SetActive(false);
        button->sceneObject()->SetActive(true);
    }
    Frames(1, 0.0);
    button->button->PressClick(nullptr);
    // Switching the feature off also switches off its button, so the next press takes the refused
    // path instead of the click path.
    button->Interact(false);
    EXPECT_FALSE(button->button->Interact());
    button->button->PressClick(nullptr);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(button->refused, 1);
    // The event is shared by all interactables, so a listener left over from an earlier enable
    // would raise this count.
    EXPECT_EQ(GUIInteractable::OnInteract().Count(), 1);
}

TEST_F(GUIFeatureButtonTest, InteractWithoutAButtonIsAppliedOnTheNextEnable) {
    auto* button = Feature(root, FeatureType::DailyReward);
    auto held = button->button;
    // With no button attached, Interact can store the state but has nothing to pass it to, and the
    // detached button stays interactable.
    button->button = nullptr;
    Frames(2, 0.0);
    button->Interact(false);
    EXPECT_FALSE(button->Interact());
    EXPECT_TRUE(held->Interact());
    button->sceneObject()->SetActive(false);
    button->button = held;
    // Enabling passes the stored false on to the button that is attached by then.
    button->sceneObject()->SetActive(true);
    Frames(1, 0.0);
    EXPECT_FALSE(held->Interact());
}

// The lobby HUD over the five tab screens, a map screen and the settings popup; in the fixture
// the garage opens at 1 and neither hard mode nor the leaderboard has a row.
class GUIHudLobbyTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The screens get no parts; the HUD tests need them just to be shown and to be active.
        View("GUIScreenShop")->AddComponent<GUIScreenShop>();
        View("GUIScreenHardmode")->AddComponent<GUIScreenHardmode>();
        map = View("GUIScreenMap")->AddComponent<GUIScreenMap>();
        View("GUIScreenLeaderboard")->AddComponent<GUIScreenLeaderboard>();
        View("GUIScreenGarage")->AddComponent<GUIScreenGarage>();
        View("GUIScreenOther")->AddComponent<GUIScreenOther>();
        auto* settingsObject = View("GUIPopupSettings");
        settings = settingsObject->AddComponent<GUIPopupSettings>();
        settings->contentFeatures = Part(settingsObject, "ContentFeatures");
        auto* object = View("GUIHudLobby");
        hud = object->AddComponent<GUIHudLobby>();
        hud->rootTop = Part(object, "RootTop");
        hud->buttonSettings = Button(hud->rootTop->sceneObject(), "ButtonSettings");
        hud->overlayButton = Button(object, "OverlayButton");
        hud->rootTabs = Part(object, "RootTabs");
        // One tab for each type except None. The Locked tab stands for no screen and stays closed
        // at every level.
        for (TabType type : {TabType::Shop, TabType::HardMode, TabType::Map, TabType::Leaderboard, TabType::Garage, TabType::Locked}) {
            auto* tabObject = Vantor::SceneObject::Create<Vantor::RectTransform>("Tab", hud->rootTabs->sceneObject()->transform());
            auto* tab = tabObject->AddComponent<GUITab>();
            tab->type = type;
            tab->button = Vantor::Ref<GUIButton>(tabObject->AddComponent<GUIButton>());
            tab->rootBadge = Part(tabObject, "Badge");
        }
        auto* bubbleObject = Vantor::SceneObject::Create<Vantor::RectTransform>("Bubble", object->transform());
        hud->infoBubble = Vantor::Ref<GUIBubble>(bubbleObject->AddComponent<GUIBubble>());
        auto* text = Vantor::SceneObject::Create<Vantor::RectTransform>("Text", bubbleObject->transform());
        text->AddComponent<Vantor::RichText>();
        hud->textBubble = Vantor::Ref<GUIText>(text->AddComponent<GUIText>());
        daily = Feature(hud->rootTop->sceneObject(), FeatureType::DailyReward);
        // Called once all tabs and texts exist. guiTabs, which Tab reads, is not assigned by hand
        // in this setup.
        hud->OnEditorBeforeSerialize();
        Frames(3, 0.0);
    }
    // The order matters: the level is set before the HUD shows, so the tabs lock by it, and the
    // map is shown first, so the HUD opens with the map tab selected.
    void Open(int32_t level) {
        Statistics()->LevelsProgression(level);
        GUIScreen::Show<GUIScreenMap>();
        Frames(1, 0.0);
        GUIHud::Show<GUIHudLobby>();
        Frames(1, 0.0);
    }
    // Gives null for a type without a tab, such as None, and callers use the result unchecked, so
    // they must ask for one of the six types built in SetUp.
    GUITab* Tab(TabType type) const {
        for (const auto& tab : hud->guiTabs)
            if (tab->type == type) return tab.get();
        return nullptr;
    }
    // A refusal just when the tab is locked; the same press on an open tab selects it.
    void Refuse(TabType type) { Tab(type)->button->PressClick(nullptr); }
    std::string BubbleText() const { return hud->textBubble->Text(); }
    bool BubbleShown() const { return hud->infoBubble->IsShow(); }

    GUIHudLobby* hud = nullptr;
    GUIScreenMap* map = nullptr;
    GUIPopupSettings* settings = nullptr;
    CountingFeatureButton* daily = nullptr;
};

TEST_F(GUIHudLobbyTest, TabsLockByTheirUnlockLevels) {
    struct Case {
        int32_t level;
        TabType type;
        bool locked;
    };
    // Hard mode and the leaderboard have no row, so even level 9999 leaves them locked. The
    // garage's own level counts as reached, so it is open at 1.
    for (const Case& test : {Case{1, TabType::HardMode, true}, Case{9999, TabType::HardMode, true}, Case{1, TabType::Garage, false},
                             Case{1, TabType::Shop, false}, Case{1, TabType::Map, false}, Case{9999, TabType::Leaderboard, true},
                             Case{9999, TabType::Locked, true}}) {
        SCOPED_TRACE(std::to_string(test.level) + " " + std::to_string(static_cast<int>(test.type)));
        Open(test.level);
        GUITab* tab = Tab(test.type);
        EXPECT_EQ(tab->Locked(), test.locked);
        EXPECT_EQ(tab->button->Interact(), !test.locked);
        EXPECT_EQ(Shown(tab->rootBadge), !test.locked);
        // Hidden so that the next case shows the HUD afresh and locks the tabs by its own level.
        GUIHud::Hide();
        Frames(1, 0.0);
    }
}

TEST_F(GUIHudLobbyTest, ARefusedTapShowsTheRequirementForItsTime) {
    Open(1);
    Refuse(TabType::HardMode);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(BubbleText(), LocalisationSettings::TextOpensSoon());
    // 17 frames make 1.7 s with the bubble still up; two more make 1.9 s and it is gone, so its
    // time ends between the two.
    Frames(17, 0.1);
    EXPECT_TRUE(BubbleShown());
    Frames(2, 0.1);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(hud->HasTimer());
    // A second refusal restarts the bubble; a tap on an unlocked tab hides it.
    Refuse(TabType::Leaderboard);
    EXPECT_TRUE(BubbleShown());
    Frames(10, 0.1);
    // Pressed 1.0 s into the first bubble. Ten frames later that one would be 2.0 s old and gone,
    // while the restarted one is 1.0 s old.
    Refuse(TabType::HardMode);
    Frames(10, 0.1);
    EXPECT_TRUE(BubbleShown());
    Tab(TabType::Garage)->button->PressClick(nullptr);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(hud->HasTimer());
}

TEST_F(GUIHudLobbyTest, NoRowOrTheLargestLevelShowsTheOpensSoonText) {
    for (TabType type : {TabType::Leaderboard, TabType::HardMode, TabType::Locked, TabType::None}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(GUITabExtenstion::FormatRequirementLevel(type), LocalisationSettings::TextOpensSoon());
        // One below the largest int32 value, so not even this level opens a tab that has no row.
        EXPECT_FALSE(GUITabExtenstion::LevelOpen(type, 2147483646));
    }
    EXPECT_EQ(GUITabExtenstion::FormatRequirementLevel(TabType::Map), FormatUtils::FormatProgressRequirement(0));
    EXPECT_EQ(GUITabExtenstion::FormatRequirementLevel(TabType::Garage), FormatUtils::FormatProgressRequirement(1));
    // The requirement is inclusive: level 1 meets the garage's 1, and the shop is open from 0.
    EXPECT_TRUE(GUITabExtenstion::LevelOpen(TabType::Garage, 1));
    EXPECT_TRUE(GUITabExtenstion::LevelOpen(TabType::Shop, 0));
}

TEST_F(GUIHudLobbyTest, TheSelectionFollowsEveryShownTabScreen) {
    Open(5);
    EXPECT_EQ(hud->SelectedTab(), Tab(TabType::Map));
    struct Case {
        TabType tap;
        TabType selected;
    };
    for (const Case& test : {Case{TabType::Shop, TabType::Shop}, Case{TabType::Garage, TabType::Garage},
                             Case{TabType::HardMode, TabType::Garage}, Case{TabType::Map, TabType::Map}}) {
        Tab(test.tap)->button->PressClick(nullptr);
        Frames(2, 0.0);
        EXPECT_EQ(hud->SelectedTab(), Tab(test.selected));
    }
    GUIScreenShop* shop = nullptr;
    // Shown directly and not through its tab: the selection follows the screen, not the tap.
    GUIScreen::Show<GUIScreenShop>();
    Frames(2, 0.0);
    ASSERT_TRUE(GUIScreen::Active(shop));
    EXPECT_EQ(hud->SelectedTab(), Tab(TabType::Shop));
    GUIScreen::Show<GUIScreenOther>();
    Frames(2, 0.0);
    // No tab belongs to this screen, so the last selection is kept instead of being cleared.
    EXPECT_EQ(hud->SelectedTab(), Tab(TabType::Shop));
    GUIScreen::Show<GUIScreenHardmode>();  // its tab is locked: the selection stays
    Frames(2, 0.0);
    EXPECT_EQ(hud->SelectedTab(), Tab(TabType::Shop));
}

TEST_F(GUIHudLobbyTest, TheShopTabPreparesTheShopOpenRecord) {
    Open(5);
    Tab(TabType::Shop)->button->PressClick(nullptr);
    Frames(2, 0.0);
    GUIScreenShop* shop = nullptr;
    ASSERT_TRUE(GUIScreen::Active(shop));
    // Asserted before the record is read, since it is an optional that is filled when the shop is
    // opened by its tab.
    ASSERT_TRUE(shop->OpenEvent().has_value());
    EXPECT_EQ(shop->OpenEvent()->Source, ShopOpenSource::MainMenuButton);
    EXPECT_EQ(shop->OpenEvent()->Trigger, ShopOpenTrigger::UserAction);
}

TEST_F(GUIHudLobbyTest, TheProfileOverlayClearsTheSelectionAndATapReturnsToTheMap) {
    Open(5);
    Tab(TabType::Shop)->button->PressClick(nullptr);
    Frames(2, 0.0);
    hud->OverlayProfile(true);
    EXPECT_EQ(hud->SelectedTab(), Tab(TabType::Shop));  // the overlay alone keeps it
    // This call, not the overlay, drops the selection and hides the top bar and all badges.
    hud->UnselectAll(false);
    EXPECT_EQ(hud->SelectedTab(), nullptr);
    for (const auto& tab : hud->guiTabs) EXPECT_FALSE(Shown(tab->rootBadge));
    EXPECT_FALSE(Shown(hud->rootTop));
    EXPECT_FALSE(hud->overlayButton->Interact());
    // The overlay button is not interactable here, so it is the refused press that leads back to
    // the map.
    hud->overlayButton->PressClick(nullptr);
    Frames(2, 0.0);
    EXPECT_TRUE(GUIScreen::Active<GUIScreenMap>());
    EXPECT_EQ(hud->SelectedTab(), Tab(TabType::Map));
    EXPECT_TRUE(Shown(hud->rootTop));
    EXPECT_TRUE(Shown(Tab(TabType::Shop)->rootBadge));
    // Badges come back by lock state: the open shop tab shows its own, the locked leaderboard tab
    // does not.
    EXPECT_FALSE(Shown(Tab(TabType::Leaderboard)->rootBadge));
}

TEST_F(GUIHudLobbyTest, SettingsOpensTheLobbyFormAndWelcomeGuidesOnce) {
    Open(5);
    hud->buttonSettings->PressClick(nullptr);
    Frames(2, 0.0);
    EXPECT_TRUE(GUIPopup::Active<GUIPopupSettings>());
    EXPECT_TRUE(Shown(settings->contentFeatures));
    // Clears the marks right before Welcome, so the daily reward is still due for its guide.
    Statistics()->GuidedFeature(FeatureType::None);
    int called = 0;
    hud->Welcome([&] { ++called; });
    // The callback has run inside Welcome, before any frame is stepped.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(daily->sceneObject()->activeSelf());
    EXPECT_TRUE(daily->Guiding());
    GUIHud::Hide();
    Frames(1, 0.0);
    EXPECT_FALSE(hud->IsOpen());
    EXPECT_EQ(hud->SelectedTab(), nullptr);
}

// Builds a map screen with one feature button and a level transition layer, and leaves the screen
// open for each test.
class GUIScreenMapTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        auto* object = View("GUIScreenMap");
        map = object->AddComponent<GUIScreenMap>();
        map->buttonNext = Button(object, "ButtonNext");
        map->touchBlock = Part(object, "TouchBlock");
        // Both touch blocks, the map's and the flow layer's, start switched off, so a block seen
        // later was put up by the step under test.
        map->touchBlock->sceneObject()->SetActive(false);
        map->stageRoot = Part(object, "StageRoot");
        map->seasonContent = Part(object, "SeasonContent");
        map->seasonBarContent = Part(object, "SeasonBarContent");
        feature = Feature(object, FeatureType::DailyReward);
        map->features.emplace_back(feature);
        auto* transitObject = View("GUITransitLevelLayer");
        transitObject->AddComponent<GUITransitLevelLayer>();
        layer->guiTouchBlock = Part(layer->sceneObject(), "TouchBlock");
        layer->guiTouchBlock->sceneObject()->SetActive(false);
        Frames(3, 0.0);
        GUIScreen::Show<GUIScreenMap>();
        Frames(2, 0.0);
        ASSERT_TRUE(map->IsOpen());
    }
    GUIScreenMap* map = nullptr;
    CountingFeatureButton* feature = nullptr;
};

TEST_F(GUIScreenMapTest, ASecondPlayTapStartsNoSecondTransition) {
    int transits = 0;
    auto handle = GUILayer::OnWillShow().Add([&](GUILayer* shown) {
        if (dynamic_cast<GUITransitLevelLayer*>(shown) != nullptr) ++transits;
    });
    map->buttonNext->PressClick(nullptr);
    // Pressed again before any frame runs, when the first transition has had no time to cover the
    // button.
    map->buttonNext->PressClick(nullptr);
    Frames(2, 0.0);
    // The listener captures a local counter by reference, so it must be removed before the test
    // ends.
    GUILayer::OnWillShow().Remove(handle);
    EXPECT_EQ(transits, 1);
}

TEST_F(GUIScreenMapTest, StepsWithNothingToPresentCallBackOnceWithoutBlocking) {
    int victory = 0, progress = 0, welcome = 0;
    // With no victory bank there is nothing to present, so the flow layer's touch block stays
    // down.
    map->Victory(VictoryBank::None, [&] { ++victory; });
    EXPECT_FALSE(Shown(layer->guiTouchBlock));
    map->Progress([&] { ++progress; });
    EXPECT_FALSE(Shown(map->touchBlock));
    Statistics()->GuidedFeature(FeatureType::None);
    map->Welcome(true, [&] { ++welcome; });
    Frames(2, 0.0);
    // Counted after the extra frames, so a callback that came a second time would show as 2.
    EXPECT_EQ(victory, 1);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(welcome, 1);
    EXPECT_TRUE(feature->sceneObject()->activeSelf());
    EXPECT_TRUE(feature->Guiding());
    EXPECT_FALSE(Shown(map->seasonContent));
}

TEST_F(GUIScreenMapTest, HidingHidesTheFeaturesAndDropsTheSubscriptions) {
    EXPECT_TRUE(feature->sceneObject()->activeSelf());
    GUIScreen::Hide();
    Frames(2, 0.0);
    // The feature's own object is switched off, not merely hidden along with the screen above it.
    EXPECT_FALSE(feature->sceneObject()->activeSelf());
    EXPECT_FALSE(Shown(map->stageRoot));
    EXPECT_EQ(map->buttonNext->OnClick.Count(), 0);
}

// The fixture's gift of level 30 is 40 coins. On arrival the map screen books it, marks it
// claimed, blocks touches and presents it: the box, after its 2 s the single coin card, and Next
// goes on once.
TEST_F(GUIScreenMapTest, TheReachedLevelsGiftIsBookedClaimedAndPresentedUntilNext) {
    auto* cover = View("GUITransitPopupLayer");
    cover->AddComponent<GUITransitPopupLayer>();
    auto* boxObject = View("GUIPopupOpenGift");
    auto* box = boxObject->AddComponent<GUIPopupOpenGift>();
    box->skipButton = Button(boxObject, "Skip");
    auto* cardsObject = View("GUIPopupRewardMoney");
    auto* cards = cardsObject->AddComponent<GUIPopupRewardMoney>();
    cards->rootGrid = Part(cardsObject, "Grid");
    // The order of creation is the order checked below: gridItems[0] is the coin card and
    // gridItems[1] the ticket card, which a gift of coins alone must leave hidden.
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) {
        auto* card = Part(cards->rootGrid->sceneObject(), "Card")->sceneObject()->AddComponent<GUIRewardMoneyCard>();
        card->type = type;
        auto* value = Part(card->sceneObject(), "Value")->sceneObject();
        value->AddComponent<Vantor::RichText>();
        auto* money = value->AddComponent<GUIMoney>();
        money->text = Vantor::Ref<GUIText>(value->AddComponent<GUIText>());
        card->textValue = Vantor::Ref<GUIMoney>(money);
    }
    cards->nextButton = Button(cardsObject, "Next");
    // Run after both cards are in the grid; gridItems is not assigned by hand here.
    cards->OnEditorBeforeSerialize();
    Frames(2, 0.0);

    // With no gift claimed yet and level 30 reached, the level's gift is due.
    Statistics()->ClaimedProgressGifts(0);
    Statistics()->LevelsProgression(30);
    ASSERT_TRUE(Statistics()->LevelHasGift(30));
    const int32_t coins = Balance(MoneyType::Coins);
    int gone = 0;
    map->Progress([&] { ++gone; });
    // Booked and marked before it is shown.
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 40);
    // The record holds the level up to which gifts are claimed, so it moves from 0 to 30.
    EXPECT_EQ(Statistics()->ClaimedProgressGifts(), 30);
    EXPECT_FALSE(Statistics()->LevelHasGift(30));
    EXPECT_TRUE(Shown(map->touchBlock));
    // One second in, the box is still open. The next six frames add 3 s, well past its 2 s, and
    // the cards have taken over.
    Frames(2, 0.5);
    EXPECT_TRUE(GUIPopup::Active<GUIPopupOpenGift>());
    Frames(6, 0.5);
    ASSERT_TRUE(GUIPopup::Active<GUIPopupRewardMoney>());
    EXPECT_TRUE(cards->gridItems[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(cards->gridItems[1]->sceneObject()->activeSelf());
    // The cards being up does not complete the step; it waits for Next.
    EXPECT_EQ(gone, 0);
    cards->nextButton->PressClick(nullptr);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(Shown(map->touchBlock));
    // Another 5 s lets the popup close and shows that neither the callback nor the booking happens
    // twice.
    Frames(10, 0.5);
    EXPECT_FALSE(GUIPopup::Active<GUIPopupRewardMoney>());
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 40);
    // Claimed: a second arrival at the level presents nothing.
    map->Progress([&] { ++gone; });
    // The second call returns through its callback at once, raising the count from 1 to 2 with no
    // frame stepped.
    EXPECT_EQ(gone, 2);
    EXPECT_FALSE(GUIPopup::Active<GUIPopupOpenGift>());
}

}  // namespace
