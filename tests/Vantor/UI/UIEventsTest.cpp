/*
 * Exercises how UI notifications and pointer events travel through a scene tree. A Listener
 * component records the calls it gets as short strings, and each test builds a small tree, changes
 * a group, canvas or pointer, and compares the recorded lists. Order and number both matter, since
 * whole lists are compared. The player, the active scene and the selected object are shared static
 * state, so the fixture sets them up before a test and clears them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {
namespace {

// Writes down every notification and pointer call it gets.
class Listener : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::vector<std::string> calls;
    void OnCanvasGroupChanged() override { calls.push_back("group"); }
    void OnCanvasHierarchyChanged() override { calls.push_back("canvas"); }
    void OnPointerDown(PointerEventData& data) override {
        calls.push_back("down");
        // Kept here because a later Up sets pointerPress back to null, so the test could not read
        // it afterwards.
        pressSeen = data.pointerPress;
    }
    void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
    SceneObject* pressSeen = nullptr;
};

using Calls = std::vector<std::string>;

class UIEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    void TearDown() override {
        // The selection is static and would otherwise still name an object of this test's scene
        // when the next test starts.
        EventSystem::SetSelectedGameObject(nullptr);
        Player::Reset();
    }
};

TEST_F(UIEventsTest, GroupAndCanvasChangesReachTheComponentsBelowOnly) {
    auto* root = SceneObject::Create("Root");
    auto* group = root->AddComponent<CanvasGroup>();
    auto* canvas = root->AddComponent<Canvas>();
    auto* below = SceneObject::Create("Below", root->transform())->AddComponent<Listener>();
    auto* beside = SceneObject::Create("Beside")->AddComponent<Listener>();
    // Drops whatever was recorded while the tree was being built, so the list below starts with
    // the first SetAlpha.
    below->calls.clear();
    group->SetAlpha(0.5f);
    group->SetAlpha(0.5f);  // unchanged: no notification
    // The stored value goes from 0.5 to 1, so this counts as a change and notifies.
    group->SetAlpha(7.0f);  // kept to 1
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    EXPECT_EQ(group->alpha(), 1.0f);
    // Four group calls: alpha 0.5, alpha kept to 1, interactable, raycasts. The repeated 0.5 adds
    // none. Switching the canvas off and on adds one canvas call each.
    EXPECT_EQ(below->calls, (Calls{"group", "group", "group", "group", "canvas", "canvas"}));
    EXPECT_TRUE(beside->calls.empty());
}

// The components a group tells are those below it at the change, however the tree moved since
// the change before.
TEST_F(UIEventsTest, AGroupChangeReachesWhatIsBelowItNow) {
    auto* root = SceneObject::Create("Root");
    auto* group = root->AddComponent<CanvasGroup>();
    auto* mid = SceneObject::Create("Mid", root->transform());
    auto* first = SceneObject::Create("First", root->transform())->AddComponent<Listener>();
    group->SetAlpha(0.5f);
    auto* second = SceneObject::Create("Second", mid->transform())->AddComponent<Listener>();
    group->SetAlpha(0.4f);
    // First has heard 0.5 and 0.4 by now. Moved to the top level, it must miss 0.3 and 0.2, which
    // gives its two calls.
    first->transform()->SetParent(nullptr);
    group->SetAlpha(0.3f);
    auto* third = mid->AddComponent<Listener>();
    // The component second points to dies with its object, so nothing reads it after this line.
    // Third, added after 0.3, hears 0.2 alone.
    Object::DestroyImmediate(second->sceneObject());
    group->SetAlpha(0.2f);
    EXPECT_EQ(first->calls, (Calls{"group", "group"}));
    EXPECT_EQ(third->calls, (Calls{"group"}));
}

TEST_F(UIEventsTest, PointerCallsGoToTheTargetAndTheObjectPressed) {
    auto* target = SceneObject::Create("Button");
    auto* listener = target->AddComponent<Listener>();
    auto* other = SceneObject::Create("Other")->AddComponent<Listener>();
    PointerEventData pointer;
    EventSystem::Down(target, pointer);
    EXPECT_EQ(listener->pressSeen, target);
    EventSystem::Up(pointer);
    EXPECT_EQ(pointer.pointerPress, nullptr);
    EventSystem::Up(pointer);  // nothing pressed: nobody hears it
    listener->SetEnabled(false);
    // A tap on an enabled listener would add to the list checked below, so its absence there shows
    // that the disabled one was skipped.
    EventSystem::Tap(target, pointer);  // a disabled component hears nothing
    listener->SetEnabled(true);
    EventSystem::Click(target, pointer);
    EXPECT_EQ(listener->calls, (Calls{"down", "up", "click"}));
    EXPECT_TRUE(other->calls.empty());

    EventSystem::SetSelectedGameObject(target);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), target);
    // Destroying the selected object must clear the selection, or it would point at a dead object.
    // Target and listener are both invalid from here on.
    Object::DestroyImmediate(target);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace Vantor
