/*
 * Checks a touch area that follows two fingers at most and raises its events with the pointers in
 * its two slots. Presses and releases go in through the event system or straight to the field, and
 * a frame brings out the hold. Every event is noted with both slots, so the tests can tell which
 * finger sits where and which slot is empty. A pointer's pointerPress ties it to the field: once
 * it no longer names the field, its slot can be taken again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Runtime/Engine/Touch/TouchGlobal.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::EventSystem;
using Vantor::PointerEventData;

// One raised event: its name and the two pointers it carried.
struct Raised {
    std::string name;
    // Pointers are compared by address, so the test must pass the very same record for press and
    // release; null stands for an empty slot.
    PointerEventData* first;
    PointerEventData* second;
    bool operator==(const Raised&) const = default;
};

class GUITouchFieldTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        root = UI("Root");
        group = root->AddComponent<Vantor::CanvasGroup>();
        object = UI("Field", root);
        field = object->AddComponent<GUITouchField>();
        const std::pair<GUITouchField::TouchEvent*, const char*> events[] = {
            {&field->OnDown, "OnDown"}, {&field->OnHold, "OnHold"},   {&field->OnUp, "OnUp"},
            {&field->NonDown, "NonDown"}, {&field->NonUp, "NonUp"}, {&field->NonHold, "NonHold"}};
        // Each subscriber owns a copy of its name, since the table is gone once SetUp returns.
        for (const auto& [event, name] : events)
            event->Add([this, name = std::string(name)](PointerEventData* a, PointerEventData* b) {
                seen.push_back({name, a, b});
            });
        field->OnScroll.Add([this](Vantor::Vector2 delta) { scrolls.push_back(delta); });
    }
    // The wheel event is static, so its subscribers have to go before the next test.
    void TearDown() override {
        TouchGlobal::OnScroll.Clear();
        GUIFixture::TearDown();
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Raised& r) { return r.name == name; }));
    }

    Vantor::SceneObject* root = nullptr;
    Vantor::CanvasGroup* group = nullptr;
    Vantor::SceneObject* object = nullptr;
    GUITouchField* field = nullptr;
    PointerEventData a, b, c;
    std::vector<Raised> seen;
    std::vector<Vantor::Vector2> scrolls;
};

TEST_F(GUITouchFieldTest, AsksForFocusAndUpdate) {
    EXPECT_EQ(static_cast<int32_t>(field->Events()), 3072);
}

TEST_F(GUITouchFieldTest, AThirdFingerChangesNothing) {
    EventSystem::Down(object, a);
    EventSystem::Down(object, b);
    // With both slots taken the field raises nothing, and the next hold still carries the first
    // two fingers.
    EventSystem::Down(object, c);
    EXPECT_EQ(seen, (std::vector<Raised>{{"OnDown", &a, nullptr}, {"OnDown", &a, &b}}));
    EXPECT_EQ(c.pointerPress, object);  // the event system's own marking, not the field's
    Frame();
    EXPECT_EQ(seen.back(), (Raised{"OnHold", &a, &b}));
}

TEST_F(GUITouchFieldTest, LiftingOneOfTwoGivesOneUpWithBothThenHoldsWithOneEmpty) {
    EventSystem::Down(object, a);
    EventSystem::Down(object, b);
    seen.clear();
    // The up event carries both pointers as they were before the lift; the slot is emptied
    // afterwards.
    EventSystem::Up(a);
    EXPECT_EQ(seen, (std::vector<Raised>{{"OnUp", &a, &b}}));
    EXPECT_EQ(a.pointerPress, nullptr);
    Frame();
    // The second finger keeps its own slot and doesn't move up into the first.
    EXPECT_EQ(seen.back(), (Raised{"OnHold", nullptr, &b}));
    // A new finger takes the freed slot.
    EventSystem::Down(object, c);
    EXPECT_EQ(seen.back(), (Raised{"OnDown", &c, &b}));
    seen.clear();
    EventSystem::Up(b);
    EventSystem::Up(c);
    // The first up still shows both fingers; by the second, the slot of b is already empty.
    EXPECT_EQ(seen, (std::vector<Raised>{{"OnUp", &c, &b}, {"OnUp", &c, nullptr}}));
    EXPECT_FALSE(field->IsTouch());
}

TEST_F(GUITouchFieldTest, APointerReleasedElsewhereIsReusedAndDropped) {
    EventSystem::Down(object, a);
    a.pointerPress = nullptr;  // released on another object
    // The first slot still holds a, but that pointer no longer presses the field, so b takes its
    // place instead of the second slot.
    EventSystem::Down(object, b);
    EXPECT_EQ(seen.back(), (Raised{"OnDown", &b, nullptr}));
    seen.clear();
    // An untracked release still drops the dead slot and reports.
    EventSystem::Down(object, a);
    EXPECT_EQ(seen.back(), (Raised{"OnDown", &b, &a}));
    a.pointerPress = nullptr;
    seen.clear();
    // Marks c as pressing the field, although the field never saw it go down, and sends the
    // release directly.
    c.pointerPress = object;
    field->OnPointerUp(c);
    // The event still shows a, which was dead by then. The live finger b stays, so the touch goes
    // on.
    EXPECT_EQ(seen, (std::vector<Raised>{{"OnUp", &b, &a}}));
    EXPECT_TRUE(field->IsTouch());
}

TEST_F(GUITouchFieldTest, ASecondaryButtonNeitherStartsNorEnds) {
    b.button = PointerEventData::InputButton::Right;
    EventSystem::Down(object, b);
    EXPECT_TRUE(seen.empty());
    EventSystem::Down(object, a);
    PointerEventData right;
    right.button = PointerEventData::InputButton::Right;
    // With the press mark set, the button is the one thing that can make the field ignore this
    // release.
    right.pointerPress = object;
    field->OnPointerUp(right);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(field->IsTouch());
}

TEST_F(GUITouchFieldTest, RefusingDuringATouchRoutesHoldAndUpToNon) {
    EventSystem::Down(object, a);
    // Refusal takes effect in the middle of the touch: the finger stays tracked, but its hold and
    // up now go to the "non" events.
    field->Interact(false);
    Frame();
    EventSystem::Up(a);
    EXPECT_EQ(seen, (std::vector<Raised>{{"OnDown", &a, nullptr}, {"NonHold", &a, nullptr}, {"NonUp", &a, nullptr}}));
}

// Every way of breaking off a touch gives exactly one up and empties both slots.
TEST_F(GUITouchFieldTest, BreakingOffATouchGivesExactlyOneUp) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"disable", [this] { field->SetEnabled(false); }},
        {"focus lost", [] { GUILauncher::OnFocus().Raise(false); }},
        {"focus gained", [] { GUILauncher::OnFocus().Raise(true); }},
        {"developer menu",
         [] {
             // Drawing the menu while this flag is set is what breaks the touch off, so the case
             // needs both steps.
             DevGlobal::Gizmo = true;
             DevRecorder recorder;
             Dev::Menu()->MenuRaw()(recorder);
         }},
    };
    for (const auto& [name, breakOff] : cases) {
        SCOPED_TRACE(name);
        // Undoes what the previous case left behind: the menu flag from one, the disabled field
        // from another.
        DevGlobal::Gizmo = false;
        field->SetEnabled(true);
        EventSystem::Down(object, a);
        EventSystem::Down(object, b);
        seen.clear();
        breakOff();
        EXPECT_EQ(seen, (std::vector<Raised>{{"OnUp", &a, &b}}));
        EXPECT_FALSE(field->IsTouch());
        // A further frame must bring neither a hold nor a second up.
        Frame();
        EXPECT_EQ(seen.size(), 1u);
        // The same two pointers serve every case, so their press marks are removed before the next
        // round.
        a.pointerPress = b.pointerPress = nullptr;
    }
}

TEST_F(GUITouchFieldTest, TouchesAreIgnoredWhileTheDeveloperMenuIsShown) {
    // The flag stops new presses and the wheel alike.
    DevGlobal::Gizmo = true;
    EventSystem::Down(object, a);
    TouchGlobal::OnScroll.Raise({0.0f, 1.0f});
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(GUITouchFieldTest, TheWheelScrollsWhileRefusedButNotWhileInactive) {
    // Refusal concerns touches; the wheel still comes through.
    field->Interact(false);
    TouchGlobal::OnScroll.Raise({0.0f, 2.0f});
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].y, 2.0f);
    // The group sits on the parent, so an alpha of 0 there hides the field and shuts out both
    // wheel and press.
    group->SetAlpha(0.0f);
    TouchGlobal::OnScroll.Raise({0.0f, 3.0f});
    EventSystem::Down(object, a);
    EXPECT_EQ(scrolls.size(), 1u);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace Quorvik::Engine
