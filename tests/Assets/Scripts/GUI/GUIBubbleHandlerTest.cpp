/*
 * Builds a button, a bubble handler and a money bubble by hand and checks which clicks, presses
 * and timers show or hide the bubble. The first fixture has no animation, so a show or hide ends
 * within the call itself. The second adds a HeldAnimation that ends only when the test calls
 * Finish(), which lets a test look at the bubble in the middle of a move. Time moves through
 * Frame, whose first argument is game time and whose second is real time.
 */
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"
#include "Vantor/UI/PointerEventData.h"

using namespace Quorvik::Engine;

namespace {

// A handler on an owner with a button and a money bubble of coins and tickets (no animation:
// the bubble switches at once).
class GUIBubbleHandlerTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MoneyTypeExtension::Currencies();
        auto* owner = UI("Owner");
        button = UI("Button", owner)->AddComponent<GUIButton>();
        handler = owner->AddComponent<GUIBubbleHandler>();
        handler->button = Vantor::Ref<GUIButton>(button);
        bubble = UI("Bubble", owner)->AddComponent<GUIBubbleMoney>();
        // The order matters: the tests read values[0] as Coins and values[1] as Tickets.
        for (const char* currency : {"Coins", "Tickets"}) {
            auto* object = UI(currency, bubble->sceneObject());
            object->AddComponent<Vantor::RichText>();
            auto* money = object->AddComponent<GUIMoney>();
            money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
            money->type = currency;
        }
        // Nothing fills bubble->values by hand, so both money children have to be in place before
        // this call.
        bubble->OnEditorBeforeSerialize();
        handler->preset = Vantor::Ref<GUIBubble>(bubble);
        // Enabled again, so the handler takes its button.
        owner->SetActive(false);
        owner->SetActive(true);
        Vantor::Player::Step(1);
    }

    GUIButton* button = nullptr;
    GUIBubbleHandler* handler = nullptr;
    GUIBubbleMoney* bubble = nullptr;
};

}  // namespace

TEST_F(GUIBubbleHandlerTest, AMoneyBubbleShowsOnlyTheCurrenciesOfItsCost) {
    handler->Prepare<GUIBubbleMoney>([](GUIBubbleMoney* money) {
        money->Prepare(CostValue::New({MoneyValue::New(MoneyType::Tickets, 3)}));
    });
    EXPECT_FALSE(bubble->values[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(bubble->values[1]->sceneObject()->activeSelf());
    // An empty cost has to switch off the row that the earlier cost had lit, not just leave the
    // rows as they were.
    bubble->Prepare(CostValue::None);
    EXPECT_FALSE(bubble->values[1]->sceneObject()->activeSelf());
    // A preset of another kind is not prepared as one.
    int other = 0;
    handler->Prepare<GUIBubbleHandler>([&other](GUIBubbleHandler*) { ++other; });
    EXPECT_EQ(other, 0);
}

TEST_F(GUIBubbleHandlerTest, AClickShowsTheBubbleWhichAutoHidesAfterItsRealTime) {
    handler->autoHide = true;
    button->PressClick(nullptr);
    EXPECT_TRUE(bubble->IsShow());
    EXPECT_TRUE(handler->HasTimer());
    Frame(5.0f, 1.0f);  // game time does not count
    EXPECT_TRUE(bubble->IsShow());
    // The real time is now 1.0 + 0.9 = 1.9 s. The bubble was still up at 1.0 s, so the delay lies
    // between the two.
    Frame(0.0f, 0.9f);
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_FALSE(handler->HasTimer());
}

TEST_F(GUIBubbleHandlerTest, APressAnywhereHidesTheBubble) {
    button->PressClick(nullptr);
    ASSERT_TRUE(bubble->IsShow());
    EXPECT_FALSE(handler->HasTimer());  // without autoHide it stays
    auto* other = UI("Other")->AddComponent<GUIButton>();
    // The event is shared by all interactables and is raised here for a button the handler does
    // not hold, so the hide does not depend on which one was pressed.
    GUIInteractable::OnInteract().Raise(other, InteractType::NonDown);
    EXPECT_FALSE(bubble->IsShow());
}

TEST_F(GUIBubbleHandlerTest, WithoutAPresetAHideCallsBackAtOnce) {
    handler->preset = nullptr;
    int hidden = 0, prepared = 0;
    // With no bubble to hide, the callback must still run, or a caller waiting for the hide would
    // never go on. Prepare differs: it has no bubble to hand over, so its callback is skipped.
    handler->Hide(false, [&hidden] { ++hidden; });
    handler->Prepare([&prepared](GUIBubble*) { ++prepared; });
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(prepared, 0);
}

namespace {

// The same handler over a bubble whose animation plays until the test ends it.
class GUIBubbleAnimatedTest : public GUIBubbleHandlerTest {
protected:
    void SetUp() override {
        GUIBubbleHandlerTest::SetUp();
        auto* shown = UI("Animated", bubble->sceneObject());
        held = shown->AddComponent<HeldAnimation>();
        bubble->animation = Vantor::Ref<AbstractAnimation>(held);
        // The first argument makes the hide immediate, so no animation is played. The tests
        // therefore start from a hidden bubble with held->plays at 0.
        bubble->Hide(true, nullptr);
    }

    HeldAnimation* held = nullptr;
};

}  // namespace

TEST_F(GUIBubbleAnimatedTest, AShowOrHideAskedWhileTheSameMoveRunsJoinsIt) {
    std::vector<std::string> calls;
    bubble->Show(false, [&calls] { calls.push_back("show 1"); });
    // The second show starts no new play, but its callback is kept. Both callbacks wait for
    // Finish() and then run in the order they were asked.
    bubble->Show(false, [&calls] { calls.push_back("show 2"); });
    EXPECT_EQ(held->plays, 1);
    EXPECT_TRUE(bubble->IsTransit());
    held->Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"show 1", "show 2"}));
    EXPECT_TRUE(bubble->IsShow());
    // A hide after a finished show is a new move, so plays goes from 1 to 2; the second hide joins
    // it in the same way.
    bubble->Hide(false, [&calls] { calls.push_back("hide 1"); });
    bubble->Hide(false, [&calls] { calls.push_back("hide 2"); });
    EXPECT_EQ(held->plays, 2);
    held->Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"show 1", "show 2", "hide 1", "hide 2"}));
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_FALSE(held->sceneObject()->activeSelf());
}

TEST_F(GUIBubbleAnimatedTest, ATurnedMoveDropsTheCallbacksOfTheFirst) {
    int shown = 0, hidden = 0;
    bubble->Show(false, [&shown] { ++shown; });
    // The hide arrives while the show is still running and replaces it. The show's callback is
    // dropped rather than called late, so a caller cannot count on it once the move is turned.
    bubble->Hide(false, [&hidden] { ++hidden; });
    held->Finish();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(bubble->IsShow());
}

TEST_F(GUIBubbleAnimatedTest, APressOnTheOwnerOfAShownBubbleClosesIt) {
    handler->autoHide = true;
    button->PressClick(nullptr);
    held->Finish();
    ASSERT_TRUE(bubble->IsShow());
    // The press hides every bubble; the click that follows finds it still shown and only
    // restarts the hide timer.
    button->OnPointerDown(*std::make_unique<Vantor::PointerEventData>());
    button->PressClick(nullptr);
    EXPECT_TRUE(handler->HasTimer());
    // One play for the show and one for the hide begun by the press. A third would mean that the
    // click had turned the bubble back to showing.
    EXPECT_EQ(held->plays, 2);
    held->Finish();
    EXPECT_FALSE(bubble->IsShow());
}

TEST_F(GUIBubbleAnimatedTest, TheAutoHideCountsFromTheEndOfTheShowAndAClickRestartsIt) {
    handler->autoHide = true;
    button->PressClick(nullptr);
    Frame(0.0f, 5.0f);  // the show still runs: no timer yet
    EXPECT_FALSE(handler->HasTimer());
    held->Finish();
    Frame(0.0f, 1.0f);
    // The bubble is fully shown, so this plays nothing and only restarts the count.
    handler->Show(false, nullptr);  // a click while shown
    Frame(0.0f, 1.0f);
    // 2.0 s have passed since the show ended, longer than the 1.9 s that sufficed without a second
    // click, yet no hide has begun because the count restarted at 1.0 s.
    EXPECT_EQ(held->plays, 1);
    Frame(0.0f, 0.9f);
    EXPECT_EQ(held->plays, 2);  // 1.8 s after the restart
}
