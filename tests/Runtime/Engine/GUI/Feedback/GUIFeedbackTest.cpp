/*
 * Tests the companions that add sound, haptics and curves to buttons and scroll lists. Pointer
 * events are sent straight to the control, its companions react, and the fixture records the
 * outcome in three lists: ticks for haptics, played for sound keys and notes for curve samples.
 * The haptic and sound events are shared by the whole process, so the fixture subscribes in SetUp
 * and must unsubscribe in TearDown. Curves advance only when Frame runs, apart from the first
 * sample, which is taken at the moment a curve starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/GUI/Feedback/GUIAudioButton.h"
#include "Runtime/Engine/GUI/Feedback/GUIAudioScroll.h"
#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"
#include "Runtime/Engine/GUI/Feedback/GUICurveScroll.h"
#include "Runtime/Engine/GUI/Feedback/GUIVibrateButton.h"
#include "Runtime/Engine/GUI/Feedback/GUIVibrateScroll.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"
#include "tests/Runtime/Engine/GUI/GUIScrollKit.h"

namespace Quorvik::Engine {
namespace {

using Type = VibrateNative::Type;

// A one-second curve that records every sample it applies, by name.
class NoteCurve : public AbstractCurve {
public:
    // Keeps a reference to the list, so the list must outlive the curve.
    NoteCurve(std::string name, std::vector<std::string>& notes) : label(std::move(name)), notes(notes) {}
    // With a length of one second, the factor equals the seconds elapsed: a frame of 0.5 s gives
    // the sample 0.500000.
    float Time(Direction) override { return 1.0f; }
    void Lerp(const Frame& frame, Vantor::Component* target) override {
        // Notes read like "down Button 0.500000", and a backward sample has "end" after the label.
        // std::to_string writes six decimals, so the expected strings need them too.
        notes.push_back(label + (frame.direction == Direction::Backward ? " end " : " ") + target->sceneObject()->name() +
                        " " + std::to_string(static_cast<float>(frame.factor)));
    }

private:
    std::string label;
    std::vector<std::string>& notes;
};

class GUIFeedbackTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        // The table can hold null slots, which are skipped. Each handle is stored with its event
        // because both are needed to unsubscribe.
        for (int i = 0; i < GUIVibrate::Count; ++i)
            if (auto* event = GUIVibrate::All()[i]) handles.emplace_back(event, event->Add([this, event](Vantor::Component* served, Type type) {
                ticks.push_back({event, served, type});
            }));
        for (auto* event : {&GUIAudio::OnClick(), &GUIAudio::OnUp(), &GUIAudio::OnDown(), &GUIAudio::NonClick(),
                            &GUIAudio::NonUp(), &GUIAudio::NonDown()})
            sounds.emplace_back(event, event->Add([this](Vantor::Component* served, const std::string& key) {
                played.emplace_back(served, key);
            }));
    }
    void TearDown() override {
        // The handlers capture this fixture. Left subscribed, they would be called in a later test
        // after the fixture is gone.
        for (auto& [event, handle] : handles) event->Remove(handle);
        for (auto& [event, handle] : sounds) event->Remove(handle);
        GUIFixture::TearDown();
    }

    // A button with its sound, haptic and curve companions on one object.
    GUIButton* Button() {
        auto* object = UI("Button");
        // Built inactive so that the curves are assigned and all companions are present before any
        // of them is enabled.
        object->SetActive(false);
        auto* button = object->AddComponent<GUIButton>();
        audio = object->AddComponent<GUIAudioButton>();
        vibrate = object->AddComponent<GUIVibrateButton>();
        curve = object->AddComponent<GUICurveButton>();
        curve->downCurve = std::make_shared<NoteCurve>("down", notes);
        curve->upCurve = std::make_shared<NoteCurve>("up", notes);
        curve->disableCurve = std::make_shared<NoteCurve>("disable", notes);
        object->SetActive(true);
        return button;
    }
    // Sends a whole tap in the order down, up, click. The frame between passes no scaled time but
    // 0.5 s of unscaled time, so a curve that moves during the press must run on unscaled time.
    void Tap(GUIButton* button) {
        pointer.pointerPress = button->sceneObject();
        button->OnPointerDown(pointer);
        Frame(0.0f, 0.5f);
        button->OnPointerUp(pointer);
        button->OnPointerClick(pointer);
    }

    struct Tick {
        GUIVibrate::Event* event;
        Vantor::Component* served;
        Type type;
    };
    std::vector<std::pair<GUIVibrate::Event*, Vantor::EventHandle>> handles;
    std::vector<std::pair<GUIAudio::Event*, Vantor::EventHandle>> sounds;
    std::vector<Tick> ticks;
    std::vector<std::pair<Vantor::Component*, std::string>> played;
    std::vector<std::string> notes;
    Vantor::PointerEventData pointer;
    GUIAudioButton* audio = nullptr;
    GUIVibrateButton* vibrate = nullptr;
    GUICurveButton* curve = nullptr;
};

TEST_F(GUIFeedbackTest, AnAcceptedTapTicksOnceAtItsDownAndCurvesDownThenUp) {
    GUIButton* button = Button();
    EXPECT_EQ(audio->Button(), button);
    EXPECT_EQ(curve->Target(), button->RectTransform());
    Tap(button);
    // Down, up and click all reach the companion, yet by default only the down ticks.
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].event, &GUIVibrate::OnDown);
    EXPECT_EQ(ticks[0].served, button);
    EXPECT_EQ(ticks[0].type, Type::LightImpact);
    // Empty keys are passed on unchanged, with the button.
    ASSERT_EQ(played.size(), 3u);
    for (const auto& [served, key] : played) {
        EXPECT_EQ(served, button);
        EXPECT_EQ(key, "");
    }
    // The down curve ran half a second (unscaled, with the game paused), then the up curve began.
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes.front(), "down Button 0.000000");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "down Button 0.500000"), notes.end());
    // No frame follows the release, so the up curve has only its starting sample.
    EXPECT_EQ(notes.back(), "up Button 0.000000");
    EXPECT_FALSE(curve->Pressed());
}

// A handler subscribed before the companions that hides its button as it acts, on press-down or
// on the click: the press still ticks once and sounds its click once.
TEST_F(GUIFeedbackTest, AHandlerThatHidesItsButtonLeavesOneTickAndOneClick) {
    // The first round hides the button on press-down, the second on the click.
    for (const bool down : {true, false}) {
        ticks.clear();
        played.clear();
        auto* object = UI(down ? "HiddenOnDown" : "HiddenOnClick");
        object->SetActive(false);
        auto* button = object->AddComponent<GUIButton>();
        (down ? button->OnDown : button->OnClick).Add([object](Vantor::PointerEventData*) { object->SetActive(false); });
        // Added after the handler, so the button is already hidden when this companion's turn
        // comes, and the sound still has to be played.
        object->AddComponent<GUIAudioButton>()->onClick = "click";
        object->AddComponent<GUIVibrateButton>();
        object->SetActive(true);
        Tap(button);
        EXPECT_EQ(ticks.size(), 1u) << object->name();
        // Down and up also report their empty keys, so only entries with the key "click" are
        // counted.
        EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const auto& sound) { return sound.second == "click"; }), 1)
            << object->name();
    }
}

TEST_F(GUIFeedbackTest, ARefusedTapTicksSoftAtTheRefusedDownAndCurvesAtTheRefusedClick) {
    GUIButton* button = Button();
    audio->nonDown = "gui_locked";
    // From here on the control refuses input, and its events arrive through the Non variants.
    button->Interact(false);
    Tap(button);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].event, &GUIVibrate::NonDown);
    EXPECT_EQ(ticks[0].type, Type::SoftImpact);
    // Only the disable curve, at the click: the refused down and up play nothing by default.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "disable Button 0.000000");
    ASSERT_GE(played.size(), 1u);
    // The refused down comes before the up and the click, so its key is the first one recorded.
    EXPECT_EQ(played[0].second, "gui_locked");
}

TEST_F(GUIFeedbackTest, TheDisableModeDownPlaysTheDisableCurveAtTheRefusedDown) {
    GUIButton* button = Button();
    // Moves the disable curve from the refused click to the refused down, so the click at the end
    // of the test must not add a second note.
    curve->disableMode = GUICurveButton::DisableMode::Down;
    button->Interact(false);
    pointer.pointerPress = button->sceneObject();
    button->OnPointerDown(pointer);
    EXPECT_EQ(notes, std::vector<std::string>{"disable Button 0.000000"});
    button->OnPointerUp(pointer);  // not pressed: no up curve
    button->OnPointerClick(pointer);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(GUIFeedbackTest, DisablingAPressedCompanionEndsItsCurveAndForgetsThePress) {
    GUIButton* button = Button();
    pointer.pointerPress = button->sceneObject();
    button->OnPointerDown(pointer);
    EXPECT_TRUE(curve->Pressed());
    curve->SetEnabled(false);
    // Disabling does not just stop the curve: it applies a last sample, backward and at factor 1,
    // so the target is not left halfway.
    EXPECT_EQ(notes.back(), "down end Button 1.000000");
    EXPECT_FALSE(curve->Pressed());
    EXPECT_EQ(curve->Core(), nullptr);
    // The count is taken after the closing sample, so any later note would show that the companion
    // still listens or still runs a curve.
    const size_t seen = notes.size();
    button->OnPointerUp(pointer);  // unsubscribed
    Frame();
    EXPECT_EQ(notes.size(), seen);
}

TEST_F(GUIFeedbackTest, SwitchedHapticsAndTypesFollowTheFields) {
    GUIButton* button = Button();
    vibrate->onDown = false;
    vibrate->onClick = true;
    // This field sets the type sent for an accepted press, whichever of its events is switched on.
    vibrate->onVibration = Type::SuccessGUI;
    Tap(button);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].event, &GUIVibrate::OnClick);
    EXPECT_EQ(ticks[0].type, Type::SuccessGUI);
}

TEST_F(GUIFeedbackTest, ACompanionWithoutItsControlDoesNothing) {
    auto* object = UI("Lonely");
    auto* lonely = object->AddComponent<GUICurveButton>();
    lonely->downCurve = std::make_shared<NoteCurve>("down", notes);
    // Called directly, because without a button no event would ever lead here.
    lonely->ResetCurve();
    Frame();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(lonely->Button(), nullptr);
}

TEST_F(GUIFeedbackTest, AScrollEntrysPressPassesTheEntryAndASecondPressEndsTheFirstCurve) {
    GUIScroll* scroll = ScrollKit::VerticalList("List", 3);
    auto* object = scroll->sceneObject();
    object->SetActive(false);
    // The companions sit on the list's own object and serve all its entries; no entry carries one
    // itself.
    auto* scrollCurve = object->AddComponent<GUICurveScroll>();
    scrollCurve->downCurve = std::make_shared<NoteCurve>("down", notes);
    scrollCurve->upCurve = std::make_shared<NoteCurve>("up", notes);
    auto* scrollVibrate = object->AddComponent<GUIVibrateScroll>();
    object->AddComponent<GUIAudioScroll>()->onClick = "gui_tap";
    object->SetActive(true);
    EXPECT_EQ(scrollVibrate->Scroll(), scroll);
    GUIScrollItem* first = ScrollKit::Item(scroll, 0);
    GUIScrollItem* second = ScrollKit::Item(scroll, 1);
    first->OnPointerDown(pointer);
    ASSERT_EQ(ticks.size(), 1u);
    // The event passes on the pressed entry and not the list, so a listener can tell which one was
    // touched.
    EXPECT_EQ(ticks[0].served, first);
    Frame(0.0f, 0.25f);
    second->OnPointerDown(pointer);  // the first entry's curve ends before the second starts
    ASSERT_GE(notes.size(), 3u);
    // The second press adds two notes in a fixed order: the end of Item0's curve, although only
    // 0.25 s of it had run, then the start of Item1's.
    EXPECT_EQ(notes[notes.size() - 2], "down end Item0 1.000000");
    EXPECT_EQ(notes.back(), "down Item1 0.000000");
    second->OnPointerUp(pointer);
    second->OnPointerClick(pointer);
    EXPECT_EQ(notes.back(), "up Item1 0.000000");
    ASSERT_FALSE(played.empty());
    // The cast gives the expected pair the same component type as the recorded one.
    EXPECT_EQ(played.back(), std::make_pair(static_cast<Vantor::Component*>(second), std::string("gui_tap")));
}

}  // namespace
}  // namespace Quorvik::Engine
