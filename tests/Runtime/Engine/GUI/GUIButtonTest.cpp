#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/EventSystem.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Names = std::vector<std::string>;
using Vantor::EventSystem;
using Vantor::PointerEventData;

// A button under a canvas group, with every event written down by name.
class GUIButtonTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        root = UI("Root");
        group = root->AddComponent<Vantor::CanvasGroup>();
        object = UI("Button", root);
        button = object->AddComponent<GUIButton>();
        const std::pair<GUIButton::PointerEvent*, const char*> events[] = {
            {&button->OnDown, "OnDown"},     {&button->OnUp, "OnUp"},         {&button->OnHold, "OnHold"},
            {&button->OnClick, "OnClick"},   {&button->NonDown, "NonDown"},   {&button->NonUp, "NonUp"},
            {&button->NonHold, "NonHold"},   {&button->NonClick, "NonClick"}, {&button->OnRepeat, "OnRepeat"},
            {&button->NonRepeat, "NonRepeat"}};
        for (const auto& [event, name] : events)
            event->Add([this, name = std::string(name)](PointerEventData* data) {
                seen.push_back(name);
                data_.push_back(data);
            });
        GUIInteractable::OnInteract().Add([this](GUIInteractable* element, InteractType type) {
            if (element == button) interactions.push_back(type);
        });
    }

    int Count(const std::string& name) const { return static_cast<int>(std::count(seen.begin(), seen.end(), name)); }
    // The update numbers (from 1) in which a repeat of either kind came.
    std::vector<int> HoldRepeats(int updates, float step) {
        std::vector<int> at;
        for (int i = 1; i <= updates; ++i) {
            const auto before = Count("OnRepeat") + Count("NonRepeat");
            Frame(step);
            if (Count("OnRepeat") + Count("NonRepeat") != before) at.push_back(i);
        }
        return at;
    }

    Vantor::SceneObject* root = nullptr;
    Vantor::CanvasGroup* group = nullptr;
    Vantor::SceneObject* object = nullptr;
    GUIButton* button = nullptr;
    PointerEventData pointer;
    Names seen;
    std::vector<PointerEventData*> data_;
    std::vector<InteractType> interactions;
};

TEST_F(GUIButtonTest, HeldAtSixtyFramesGivesOneDownHoldsAndOneRepeat) {
    EventSystem::Down(object, pointer);
    const auto repeats = HoldRepeats(33, 1.0f / 60.0f);  // 0.55 s
    EventSystem::Up(pointer);
    EXPECT_EQ(Count("OnDown"), 1);
    EXPECT_EQ(Count("OnHold"), 33);
    ASSERT_EQ(repeats.size(), 1u);
    EXPECT_GE(repeats[0], 30);
    EXPECT_EQ(Count("OnUp"), 1);
    EXPECT_FALSE(button->IsPress());
    EXPECT_EQ(interactions.front(), InteractType::OnDown);
    EXPECT_EQ(interactions.back(), InteractType::OnUp);
    EXPECT_EQ(data_.front(), &pointer);
}

TEST_F(GUIButtonTest, RepeatsAtASixteenthPerUpdateComeAtNineAndTwelve) {
    EventSystem::Down(object, pointer);
    EXPECT_EQ(HoldRepeats(13, 1.0f / 16.0f), (std::vector<int>{9, 12}));
}

TEST_F(GUIButtonTest, InteractOffMidPressSwitchesToTheRefusedForms) {
    int states = 0;
    button->OnStateChange().Add([&] { ++states; });
    EventSystem::Down(object, pointer);
    button->Interact(false);
    EXPECT_EQ(states, 1);
    HoldRepeats(10, 1.0f / 16.0f);
    EventSystem::Up(pointer);
    EXPECT_EQ(Count("OnDown"), 1);
    EXPECT_EQ(Count("OnHold"), 0);
    EXPECT_EQ(Count("NonHold"), 10);
    EXPECT_EQ(Count("NonRepeat"), 1);
    EXPECT_EQ(Count("NonUp"), 1);
    EXPECT_EQ(Count("OnUp"), 0);
    EXPECT_EQ(interactions.back(), InteractType::NonUp);
}

TEST_F(GUIButtonTest, IgnoredPointers) {
    PointerEventData other;
    EventSystem::Down(object, pointer);
    EventSystem::Down(object, other);  // a second finger
    other.pointerPress = object;
    EventSystem::Up(other);  // not the tracked press
    EXPECT_EQ(Count("OnDown"), 1);
    EXPECT_EQ(Count("OnUp"), 0);
    EXPECT_TRUE(button->IsPress());
    EventSystem::Up(pointer);

    PointerEventData right;
    right.button = PointerEventData::InputButton::Right;
    EventSystem::Tap(object, right);
    EXPECT_EQ(Count("OnDown"), 1);
    EXPECT_EQ(Count("OnClick"), 0);
}

TEST_F(GUIButtonTest, HidingTheParentGroupRaisesOneUp) {
    EventSystem::Down(object, pointer);
    Frame();
    GUIExtensions::GuiVisible(group, false);
    EXPECT_EQ(Count("OnUp"), 1);
    EXPECT_FALSE(button->IsPress());
    Frame();
    GUIExtensions::GuiVisible(group, true);
    EventSystem::Up(pointer);
    Frame();
    EXPECT_EQ(Count("OnUp"), 1);
    EXPECT_EQ(Count("OnHold"), 1);
}

TEST_F(GUIButtonTest, ToggleHiddenWhileOnComesBackOffWithoutUp) {
    button->Switcher(true);
    EventSystem::Tap(object, pointer);
    EXPECT_TRUE(button->IsPress());
    Frame();
    EXPECT_EQ(Count("OnHold"), 0);
    EventSystem::Tap(object, pointer);
    EXPECT_FALSE(button->IsPress());
    EventSystem::Tap(object, pointer);
    GUIExtensions::GuiVisible(group, false);
    GUIExtensions::GuiVisible(group, true);
    EXPECT_FALSE(button->IsPress());
    EXPECT_EQ(seen, (Names{"OnDown", "OnClick", "OnUp", "OnClick", "OnDown", "OnClick"}));
    // Clicks carry no pointer data.
    EXPECT_EQ(data_[1], nullptr);
}

TEST_F(GUIButtonTest, DeveloperMenuIgnoresPressesButDeliversAnEarlierRelease) {
    EventSystem::Down(object, pointer);
    DevGlobal::Gizmo = true;
    PointerEventData other;
    EventSystem::Tap(object, other);
    EventSystem::Up(pointer);
    EXPECT_EQ(seen, (Names{"OnDown", "OnUp"}));
    EventSystem::Down(object, pointer);
    EXPECT_EQ(Count("OnDown"), 1);
}

TEST_F(GUIButtonTest, FocusChangeReleasesAHeldPress) {
    EventSystem::Down(object, pointer);
    GUILauncher::OnFocus().Raise(false);
    EXPECT_EQ(Count("OnUp"), 1);
    Frame();
    EXPECT_EQ(Count("OnHold"), 0);
    button->PressClick(&pointer);
    EXPECT_EQ(interactions.back(), InteractType::OnClick);
    EXPECT_EQ(data_.back(), nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine
