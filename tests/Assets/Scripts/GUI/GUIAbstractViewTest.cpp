/*
 * Checks when a view runs its one-off show and hide actions relative to the callback its caller
 * passes. The fixture gives a popup an animation that is held, so a show or hide stays unfinished
 * until the test ends that animation, and a log of names records what ran and in which order. The
 * last test repeats the check on a screen with no animation assigned, which needs no such
 * finishing step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIViewFixture.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;
using Calls = std::vector<std::string>;

class PopupOne : public GUIAbstractPopup<PopupOne> {};
class ScreenOne : public GUIAbstractScreen<ScreenOne> {};

class GUIAbstractViewTest : public GUIViewFixture<GUIPopup, &GUIPopup::GamePopups> {
protected:
    void SetUp() override {
        GUIViewFixture::SetUp();
        auto* object = UI("Popup");
        object->AddComponent<Vantor::CanvasGroup>();
        // The object stays inactive until popupAnimation is set, so the popup is not activated
        // while its animation is missing.
        object->SetActive(false);
        popup = object->AddComponent<PopupOne>();
        animation = object->AddComponent<HeldAnimation>();
        popup->popupAnimation = animation;
        object->SetActive(true);
    }
    void Show(Calls& log, const std::string& callback) {
        popup->ShowPopup([&log, callback] { log.push_back(callback); });
        animation->Finish();
    }
    void Hide(Calls& log, const std::string& callback) {
        popup->HidePopup([&log, callback] { log.push_back(callback); });
        animation->Finish();
    }

    PopupOne* popup = nullptr;
    HeldAnimation* animation = nullptr;
};

// Registering B replaces A instead of queuing behind it, and the registration is used up by the
// hide that runs it: the first hide logs "hidden" then "B", the second only "again".
TEST_F(GUIAbstractViewTest, TheCallerRunsFirstThenTheLastRegistrationOnce) {
    Calls log;
    popup->OnHide([&log] { log.push_back("A"); });
    popup->OnHide([&log] { log.push_back("B"); });
    Show(log, "shown");
    Hide(log, "hidden");
    Hide(log, "again");
    EXPECT_EQ(log, (Calls{"shown", "hidden", "B", "again"}));
    EXPECT_FALSE(popup->CallbackHide());
}

// A null registration still occupies the slot, so CallbackHide stays true until a hide has used it
// up. A is gone and nothing runs in its place.
TEST_F(GUIAbstractViewTest, RegisteringNoneCancelsAndLeavesNothing) {
    Calls log;
    popup->OnHide([&log] { log.push_back("A"); });
    popup->OnHide(nullptr);
    EXPECT_TRUE(popup->CallbackHide());
    Show(log, "shown");
    Hide(log, "hidden");
    EXPECT_EQ(log, (Calls{"shown", "hidden"}));
    EXPECT_FALSE(popup->CallbackHide());
}

// What an action registers survives the action's own return: "second" waits for the next show.
// "late" is registered for hiding while the show is still held, and runs in the hide that follows.
TEST_F(GUIAbstractViewTest, AnActionMayRegisterTheNextAndOneRegisteredDuringTheShowRunsInIt) {
    Calls log;
    popup->OnShow([&] {
        log.push_back("first");
        popup->OnShow([&log] { log.push_back("second"); });
    });
    popup->ShowPopup(nullptr);
    popup->OnHide([&log] { log.push_back("late"); });
    animation->Finish();
    EXPECT_EQ(log, (Calls{"first"}));
    ASSERT_TRUE(popup->CallbackShow());
    Hide(log, "hidden");
    Show(log, "shown");
    EXPECT_EQ(log, (Calls{"first", "hidden", "late", "shown", "second"}));
}

TEST_F(GUIAbstractViewTest, ACompletionAfterTheViewIsGoneRunsOnlyTheCaller) {
    Calls log;
    popup->OnShow([&log] { log.push_back("registered"); });
    popup->ShowPopup([&log] { log.push_back("caller"); });
    // Moving the completion out of the animation keeps it callable after the popup's object, which
    // also carries the animation, is destroyed.
    auto end = std::move(animation->pending);
    Vantor::Object::DestroyImmediate(popup->sceneObject());
    Vantor::Object::ProcessPendingDestroys();
    end();
    EXPECT_EQ(log, (Calls{"caller"}));
}

// A registration taken off the view (as a popup does before a detour) and run after the view is
// gone would run a step of freed state: it is dropped with a line instead.
TEST_F(GUIAbstractViewTest, AOneOffRunAfterItsViewIsGoneIsDroppedWithALine) {
    Calls log;
    popup->OnHide([&log] { log.push_back("registered"); });
    const auto taken = popup->CallbackHide();
    Vantor::Object::DestroyImmediate(popup->sceneObject());
    Vantor::Object::ProcessPendingDestroys();
    taken();
    EXPECT_TRUE(log.empty());
    Vantor::MainThread::Drain();
    const auto texts = capture->Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        return line.find("Check logic, a one-off action of a destroyed view is dropped") != std::string::npos;
    }));
}

// The order matches the popup's: caller first, registration after. A null caller is accepted, so
// the hide logs its registration alone. The clone must keep the type ScreenOne, not just its base.
TEST_F(GUIAbstractViewTest, TheScreenBaseRunsItsRegistrationAtTheEndOfItsShow) {
    auto* object = UI("Screen");
    object->AddComponent<Vantor::CanvasGroup>();
    auto* screen = object->AddComponent<ScreenOne>();
    Calls log;
    screen->OnShow([&log] { log.push_back("shown"); });
    screen->OnHide([&log] { log.push_back("hidden"); });
    screen->ShowScreen([&log] { log.push_back("caller"); });
    screen->HideScreen(nullptr);
    EXPECT_EQ(log, (Calls{"caller", "shown", "hidden"}));
    EXPECT_NE(dynamic_cast<ScreenOne*>(screen->Clone().get()), nullptr);
}

}  // namespace
