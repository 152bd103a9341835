/*
 * Runs the tutorial overlay against a fixture sheet and checks how its steps follow each other and
 * how it blocks, hides, raises and finds interface elements. The fixture registers the tutorial
 * blocks, launches the database and scene, and puts a simple statistics section into a user
 * profile, which the tutorial reads its progress from and writes it to. Tests start the sheet or
 * call a block's action directly, then advance frames with Tick or press buttons. Progress is
 * followed through captured log messages, so the wording of those messages is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Runtime/Engine/Tutorial/TutorialBlockCheckpoint.h"
#include "Runtime/Engine/Tutorial/TutorialBlockElements.h"
#include "Runtime/Engine/Tutorial/TutorialBlockGUI.h"
#include "Runtime/Engine/Tutorial/TutorialBlockShade.h"
#include "Runtime/Engine/Tutorial/TutorialBlockWait.h"
#include "Runtime/Engine/Tutorial/TutorialSettings.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Tutorial/TutorialBlockKit.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/PointerEventData.h"
#include "Vantor/UI/RectTransform.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace Quorvik::Engine {
namespace {

using Line = SettingValue::Line;

// The statistics section as far as the tutorial sees it.
class TutorialSection : public ProfileSegment, public Tutorial::ITutorialProfile {
public:
    // Plain public fields back the interface, so a test can preset progress before the tutorial
    // starts and read what was stored afterwards.
    bool TutorialPass() const override { return pass; }
    void TutorialPass(bool value) override { pass = value; }
    std::string TutorialCheckpoint() const override { return checkpoint; }
    void TutorialCheckpoint(const std::string& value) override { checkpoint = value; }
    std::string TutorialFeature() const override { return feature; }
    void TutorialFeature(const std::string& value) override { feature = value; }
    bool pass = false;
    std::string checkpoint;
    std::string feature;
};

class GameScreenView : public GUIScreen {
public:
    // Copies the concrete type; a copy made through a base class would lose what makes this a
    // GameScreenView.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GameScreenView>(*this); }
};

class IntroPopup : public GUIPopup {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<IntroPopup>(*this); }
};

class GUILayerTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        TutorialSettings::RegisterTypes();
        SettingGlobal::RegisterTypes();
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // The root is switched before unloading, so resources loaded from now on come from the
        // tutorial fixtures and not from what an earlier test left loaded.
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/tutorial/Resources");
        Vantor::Resources::UnloadAll();
        // Builds the settings object in code under the path of its template, so it needs no prefab
        // file. It must be registered before the scene below is launched.
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        // The blocks register at the scene hook, as at start-up; another test of the process may
        // have run their registration already, so each kind is added only when missing.
        StaticRuntime::Reset();
        TutorialBlockCheckpoint::StaticInitialize();
        TutorialBlockWait::StaticInitialize();
        TutorialBlockGUI::StaticInitialize();
        TutorialBlockElements::StaticInitialize();
        TutorialBlockShade::StaticInitialize();
        StaticRuntime::Scene();
        StaticRuntime::Reset();
        TutorialKit::EnsureBlock<TutorialBlockCheckpoint>();
        TutorialKit::EnsureBlock<TutorialBlockWait>();
        TutorialKit::EnsureBlock<TutorialBlockGUI>();
        TutorialKit::EnsureBlock<TutorialBlockElements>();
        TutorialKit::EnsureBlock<TutorialBlockShade>();
        section = std::make_shared<TutorialSection>();
        // The fixture and the profile share this one section, so what the tutorial stores through
        // the profile can be read through the section pointer.
        profile.Init(StackLog::Empty(), "u", "n", "1.0", 1700000000, "", {section});
    }
    void TearDown() override {
        // These lists and slots are static and would otherwise carry screens and popups of this
        // test into the next one.
        GUIScreen::GameScreens().Clear();
        GUIScreen::ActiveSlot() = nullptr;
        GUIPopup::GamePopups().Clear();
        GUIPopup::ActiveSlot() = nullptr;
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::UnloadAll();
    }
    // Builds the overlay with a touch area of 1000 by 2000, from which the blocker sizes expected
    // later are worked out. The area and its four blockers are assigned before the two frames run,
    // so they are in place when the layer first updates.
    GUILayerTutorial* MakeLayer() {
        auto* object = Rect("GUILayerTutorial");
        auto* parent = Rect("BlockTouch", object);
        auto* rect = static_cast<Vantor::RectTransform*>(parent->transform());
        rect->SetSizeDelta({1000, 2000});
        auto* layer = object->AddComponent<GUILayerTutorial>();
        layer->blockTouchParent = rect;
        for (auto* slot : {&layer->blockTouchUp, &layer->blockTouchDown, &layer->blockTouchLeft, &layer->blockTouchRight}) {
            *slot = static_cast<Vantor::RectTransform*>(Rect("Blocker", parent)->transform());
        }
        Vantor::Player::Step(2);
        return layer;
    }
    static Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    static Vantor::RectTransform* RectOf(Vantor::SceneObject* object) {
        return static_cast<Vantor::RectTransform*>(object->transform());
    }
    // Frames with the interface launcher's update.
    static void Tick(int32_t frames) {
        // The launcher's update is raised by hand after the engine's own frame, with a sixtieth of
        // a second for both times. Waits that count time need this call to move on.
        for (int32_t i = 0; i < frames; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(1.0f / 60.0f, 1.0f / 60.0f);
        }
    }
    std::vector<std::string> Logged() {
        // Runs the work queued for the main thread first, so that messages still waiting there are
        // captured before the texts are read.
        Vantor::MainThread::Drain();
        return capture.Texts();
    }
    // Searches everything logged since the test began, as nothing is cleared between calls. To pin
    // down when a message appears, a test expects it to be absent before an action and present
    // after it.
    bool Has(const std::string& part) {
        const auto texts = Logged();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    SettingTests::PrefsFile prefs;
    DevCapture capture;
    std::shared_ptr<TutorialSection> section;
    ProfileUser<> profile;
};

// Follows the whole sheet: step 1 shows a popup, 2 waits for a tap, 3 stores a checkpoint, 4 waits
// for time and 5 marks the introduction as passed. With an empty checkpoint and no pass stored, it
// starts at step 1.
TEST_F(GUILayerTutorialTest, SheetRunsFromRowOneToThePassAndThenTheFeatureRow) {
    GUILayerTutorial* layer = MakeLayer();
    EXPECT_GE(layer->AllTutorialBlocks().size(), 2u);
    EXPECT_EQ(layer->AllTutorialActions().count("WaitTime"), 1u);
    auto* root = Rect("PopupIntro");
    // The popup's object is named PopupIntro because step 1 of the sheet asks for it by that name.
    root->AddComponent<Vantor::CanvasGroup>();
    auto* button = Rect("ButtonGo", root)->AddComponent<GUIButton>();
    auto* popup = root->AddComponent<IntroPopup>();
    Tick(2);
    GameLauncher::OnGameDidLaunch().Raise();
    GUILayerTutorial::StartTutorial(&profile);
    // The popup shows at once (no animation) and the tap waits on its button.
    EXPECT_TRUE(Has("Launch step prepare <1>"));
    EXPECT_TRUE(Has("Process step prepare <<SequenceNewbie>:<1:intro:ShowPopup:[(name|PopupIntro)]>>"));
    EXPECT_EQ(GUIPopup::ActiveSlot().get(), popup);
    EXPECT_TRUE(Has("Wait step <2>"));
    Tick(1);
    Vantor::PointerEventData pointer;
    button->OnPointerDown(pointer);
    // Pressing alone must not advance the tap step; the release below does.
    EXPECT_FALSE(Has("Next step prepare <3>"));
    button->OnPointerUp(pointer);
    // The release moves on; the checkpoint stores and the wait holds at step 4.
    EXPECT_TRUE(Has("Next step prepare <3>"));
    EXPECT_EQ(section->checkpoint, "two");
    EXPECT_TRUE(Has("Wait step <4>"));
    // WaitTime 0 continues in the first update with time.
    EXPECT_FALSE(Has("Next step prepare <5>"));
    Tick(1);
    EXPECT_TRUE(Has("Next step prepare <5>"));
    Tutorial::ITutorialProfile* saved = nullptr;
    // The section is looked up by the type of the pointer, here the interface, so the tutorial
    // needs no knowledge of the concrete section class.
    ASSERT_TRUE(profile.TrySegment(saved));
    EXPECT_TRUE(saved->TutorialPass());
    EXPECT_TRUE(Has("Next step complete <5>"));
    // The feature row starts in the frame after the pass.
    EXPECT_FALSE(Has("<SequenceFeature>:<1:garage:WaitTime:[(float|5)]>"));
    Tick(1);
    EXPECT_TRUE(Has("<SequenceFeature>:<1:garage:WaitTime:[(float|5)]>"));
}

TEST_F(GUILayerTutorialTest, AnUnknownActionRunsTheNextStepAtOnceAndASkipInTheNextUpdate) {
    // With the introduction passed, the first sequence is left out and the stored feature picks
    // the row: "odd" starts at step 2 of the feature sequence.
    section->pass = true;
    section->feature = "odd";
    MakeLayer();
    GUILayerTutorial::StartTutorial(&profile);
    EXPECT_TRUE(Has("Launch step prepare <2>"));
    EXPECT_TRUE(Has("Process step error <<SequenceFeature>:<2:odd:Mystery:[(feature|odd)]>>"));
    EXPECT_TRUE(Has("Next step prepare <3>"));
    EXPECT_TRUE(Has("Skip step <3>"));
    // The unknown action led to step 3 within the same call, but a skip holds until the next
    // update, so step 4 must not have begun yet.
    EXPECT_FALSE(Has("Next step prepare <4>"));
    Tick(1);
    EXPECT_TRUE(Has("Next step prepare <4>"));
}

TEST_F(GUILayerTutorialTest, ResumesAtTheStoredCheckpoint) {
    section->checkpoint = "two";
    MakeLayer();
    GUILayerTutorial::StartTutorial(&profile);
    Tick(1);
    EXPECT_FALSE(Has("Launch step prepare <1>"));
    // "two" is the name step 3 stores, as the full run above shows, so the tutorial resumes at
    // that step and not at the one after it.
    EXPECT_TRUE(Has("Launch step prepare <3>"));
}

TEST_F(GUILayerTutorialTest, OnlyElementLaysTheBlockersRoundTheTargetAndCollapsesWhenItGoes) {
    GUILayerTutorial* layer = MakeLayer();
    auto* parent = layer->blockTouchParent.get();
    auto* button = RectOf(Rect("Button", parent->sceneObject()));
    button->SetSizeDelta({200, 100});
    button->SetLocalPosition({300, 0, 0});
    layer->OnlyElement(button);
    Tick(1);
    // Measured from the centre, the area reaches 500 sideways and 1000 up and down. A button 200
    // wide at x = 300 spans 200 to 400, which leaves 100 on the right and 700 on the left. Its
    // height of 100 leaves 950 above and below.
    EXPECT_FLOAT_EQ(layer->blockTouchRight->rect().width, 500 - 400);
    EXPECT_FLOAT_EQ(layer->blockTouchLeft->rect().width, 500 + 200);
    EXPECT_FLOAT_EQ(layer->blockTouchUp->rect().height, 1000 - 50);
    EXPECT_FLOAT_EQ(layer->blockTouchDown->rect().height, 1000 - 50);
    Vantor::Object::Destroy(button->sceneObject());
    Tick(2);
    // With the target gone, each blocker shrinks to zero along the axis it was stretched on, so
    // the area no longer stops touches.
    for (auto* blocker : {layer->blockTouchUp.get(), layer->blockTouchDown.get()}) EXPECT_FLOAT_EQ(blocker->rect().height, 0);
    for (auto* blocker : {layer->blockTouchLeft.get(), layer->blockTouchRight.get()}) EXPECT_FLOAT_EQ(blocker->rect().width, 0);
}

TEST_F(GUILayerTutorialTest, ClearShowsHiddenElementsAndPutsRaisedOnesBack) {
    GUILayerTutorial* layer = MakeLayer();
    auto* backlights = RectOf(Rect("Backlights", layer->sceneObject()));
    layer->backlights = backlights;
    auto* panel = Vantor::SceneObject::Create("Panel");
    auto* first = Vantor::SceneObject::Create("First", panel->transform());
    auto* raised = Vantor::SceneObject::Create("Raised", panel->transform());
    Vantor::SceneObject::Create("Last", panel->transform());
    layer->ActiveElement(first->transform(), false);
    // The repeated call is deliberate: if it recorded the already hidden state as the original
    // one, Clear would leave the element hidden.
    layer->ActiveElement(first->transform(), false);
    layer->BacklightElement(raised->transform(), true);
    EXPECT_EQ(raised->transform()->parent(), backlights);
    EXPECT_FALSE(first->activeSelf());
    GUILayerTutorial::Clear(layer);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(raised->transform()->parent(), panel->transform());
    // Index 1 is its old place between First and Last. Being put back at the end of the panel
    // would give 2 and change the drawing order.
    EXPECT_EQ(raised->transform()->GetSiblingIndex(), 1);
    // Path lookup: prefixes, depth first, colon parts.
    Vantor::Transform* found = nullptr;
    EXPECT_TRUE(layer->FindObject(panel->transform(), "Pan", found));
    EXPECT_EQ(found, panel->transform());
    EXPECT_TRUE(layer->FindObject(panel->transform(), "::Rai", found));
    EXPECT_EQ(found, raised->transform());
    EXPECT_FALSE(layer->FindObject(panel->transform(), "Nothing", found));
    // An empty path matches nothing, although the empty parts in front of "Rai" above did not stop
    // that search.
    EXPECT_FALSE(layer->FindObject(panel->transform(), "", found));
}

TEST_F(GUILayerTutorialTest, BlockMovesAfterTheOverlayIsGoneOnlyWarn) {
    GUILayerTutorial* layer = MakeLayer();
    GUILayerTutorial::StartTutorial(&profile);
    Tick(1);
    // Holding the block by shared pointer keeps it alive after its layer is destroyed, which is
    // the situation this test needs.
    std::shared_ptr<TutorialBlock> checkpoint;
    for (const auto& block : layer->AllTutorialBlocks())
        if (std::dynamic_pointer_cast<TutorialBlockCheckpoint>(block)) checkpoint = block;
    ASSERT_TRUE(checkpoint);
    Vantor::Object::Destroy(layer->sceneObject());
    Tick(2);
    TutorialBlock::ActionTable actions;
    // The action table is filled by the block itself, since the layer that normally offers the
    // actions is gone.
    checkpoint->Actions(actions);
    auto step = std::make_shared<TutorialSettings::SequenceNewbie>();
    step->TryParse({"5", "PassIntroduction"}, "intro", 0);
    actions["PassIntroduction"](step);
    // The action still runs without a layer, but it must leave the profile untouched and just log
    // the step.
    EXPECT_FALSE(section->pass);
    EXPECT_TRUE(Has("Check lifecycle <SequenceNewbie>:<5:intro:PassIntroduction:[]>"));
}

// A step outside the sheet, so "Next step <99>" marks the block's move.
Tutorial::Step Outside(const Line& line) {
    // The first cell is the step number, the second the action, and further cells are its
    // parameters. The caller's line thus decides the number to look for in the log.
    auto step = std::make_shared<TutorialSettings::SequenceNewbie>();
    step->TryParse(line, "outside", 0);
    return step;
}

TEST_F(GUILayerTutorialTest, WaitTapSkipIgnoresAClickWhileItsAnimationShows) {
    GUILayerTutorial* layer = MakeLayer();
    auto* skip = Rect("Skip", layer->sceneObject())->AddComponent<GUIButton>();
    auto* animation = layer->sceneObject()->AddComponent<HeldAnimation>();
    layer->skipButton = skip;
    layer->skipAnimation = animation;
    GUILayerTutorial::Clear(layer);
    Tick(2);
    layer->AllTutorialActions().at("WaitTapSkip")(Outside({"99", "WaitTapSkip"}));
    EXPECT_TRUE(skip->sceneObject()->activeSelf());
    // This click comes while the button is still being shown, so it is dropped: finishing the
    // animation afterwards does not advance the step.
    skip->PressClick(nullptr);
    animation->Finish();
    EXPECT_FALSE(Has("Next step <99>"));
    // Now the click counts, but the step moves on only when the animation it starts has finished
    // too.
    skip->PressClick(nullptr);
    EXPECT_FALSE(Has("Next step <99>"));
    animation->Finish();
    EXPECT_TRUE(Has("Next step <99>"));
}

TEST_F(GUILayerTutorialTest, ElementMapsAndWaitsOnTheirButtons) {
    GUILayerTutorial* layer = MakeLayer();
    auto* root = Rect("Game");
    auto* panel = Rect("Panel", root);
    // The object is called ButtonPlayNow while the sheet says ButtonPlay: names match by prefix,
    // and the map keeps the sheet's spelling as its key.
    auto* button = Rect("ButtonPlayNow", panel)->AddComponent<GUIButton>();
    auto* screen = root->AddComponent<GameScreenView>();
    Tick(2);
    GameLauncher::OnGameDidLaunch().Raise();
    const Tutorial::Elements* map = nullptr;
    ASSERT_TRUE(layer->AllElements("Game", map));
    // The row named its path twice: one entry; the object itself under its own name.
    EXPECT_EQ(map->size(), 2u);
    EXPECT_EQ(map->at("Game"), root->transform());
    EXPECT_EQ(map->at("Panel:ButtonPlay"), button->transform());
    // The screen is made the active one by hand, because FindCurrent takes its elements from what
    // is currently shown.
    GUIScreen::ActiveSlot() = screen;
    Vantor::Transform* found = nullptr;
    ASSERT_TRUE(layer->FindCurrent("Panel:ButtonPlay", found));
    // A held button lets WaitClickElement continue at once.
    Vantor::PointerEventData pointer;
    button->OnPointerDown(pointer);
    ASSERT_TRUE(button->IsPress());
    layer->AllTutorialActions().at("WaitClickElement")(Outside({"98", "WaitClickElement", "element:Panel:ButtonPlay"}));
    EXPECT_TRUE(Has("Next step <98>"));
    // The button is let go before the next wait starts, so that step 97 has to see a press and a
    // release of its own.
    button->OnPointerUp(pointer);
    // WaitTapElement moves on at the release after a press.
    layer->AllTutorialActions().at("WaitTapElement")(Outside({"97", "WaitTapElement", "element:Panel:ButtonPlay"}));
    EXPECT_TRUE(Has("Wait step <97>"));
    button->OnPointerDown(pointer);
    EXPECT_FALSE(Has("Next step <97>"));
    button->OnPointerUp(pointer);
    EXPECT_TRUE(Has("Next step <97>"));
}

}  // namespace
}  // namespace Quorvik::Engine
