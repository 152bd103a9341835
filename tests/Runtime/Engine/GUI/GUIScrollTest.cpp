/*
 * Sends pointer events and snap requests to a scroll list and checks which item events come back
 * and where the list ends up. SetUp builds the list and steps the player before it subscribes, so
 * the log holds nothing from the building of the list. The log lines have the form "down Item1",
 * which lets a test compare a whole gesture, order included, in one expectation. All gestures
 * share one pointer record that is moved between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIScroll.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"
#include "tests/Runtime/Engine/GUI/GUIScrollKit.h"

namespace Quorvik::Engine {
namespace {

using Calls = std::vector<std::string>;

// A vertical list of five entries with its instance events written down.
class GUIScrollTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        scroll = ScrollKit::VerticalList("List", 5);
        Vantor::Player::Step(1);
        // The subscriber keeps its own copy of the name, because it runs long after this helper
        // has returned.
        const auto note = [this](GUIScroll::ItemEvent& event, const std::string& name) {
            event += [this, name](GUIScrollItem* item) { calls.push_back(name + " " + item->name()); };
        };
        note(scroll->OnClick, "click");
        note(scroll->NonClick, "nonclick");
        note(scroll->OnDown, "down");
        note(scroll->NonDown, "nondown");
        note(scroll->OnUp, "up");
        note(scroll->NonUp, "nonup");
        note(scroll->OnBegin, "begin");
        note(scroll->OnMove, "move");
        note(scroll->OnEnd, "end");
    }
    // Drains the main thread's queue before it looks, so that lines still waiting there are found
    // too. A part of a line is enough for a match.
    bool Logged(const std::string& part) {
        Vantor::MainThread::Drain();
        for (const auto& text : capture->Texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // Hands back the same record on every call, so moving it also changes what earlier references
    // show. The x stays at 50 and plays no part in these vertical drags.
    Vantor::PointerEventData& At(float y) {
        pointer.position = {50, y};
        return pointer;
    }

    GUIScroll* scroll = nullptr;
    Calls calls;
    Vantor::PointerEventData pointer;
};

TEST_F(GUIScrollTest, TheListTakesItsPartsFromTheEngineScrollView) {
    EXPECT_FLOAT_EQ(scroll->onMoveThreshold, 50);
    ASSERT_NE(scroll->Scroll(), nullptr);
    EXPECT_EQ(scroll->ScrollContent()->name(), "Content");
    EXPECT_EQ(scroll->ParentsItems(), scroll->ScrollContent());
    EXPECT_EQ(scroll->Items().size(), 5u);
    EXPECT_EQ(scroll->CountItems(), 5);
    EXPECT_EQ(ScrollKit::Item(scroll, 0)->Content(), ScrollKit::Item(scroll, 0)->RectTransform());
}

TEST_F(GUIScrollTest, ADragScrollsOnlyPastTheThresholdAndTurnsThePressIntoARelease) {
    GUIScrollItem* item = ScrollKit::Item(scroll, 1);
    item->OnPointerDown(At(500));
    item->OnBeginDrag(At(500));
    // 549 - 500 = 49 stays under the threshold of 50, so nothing is reported and the engine's
    // scroll view gets no drag.
    item->OnDrag(At(549));
    EXPECT_EQ(calls, (Calls{"down Item1", "begin Item1"}));
    EXPECT_FALSE(scroll->Moving());
    EXPECT_EQ(scroll->Scroll()->dragMoves(), 0);
    // 550 - 500 = 50 reaches the threshold exactly, and that already counts: the entry reports its
    // move, then an up that ends the press.
    item->OnDrag(At(550));
    EXPECT_EQ(calls, (Calls{"down Item1", "begin Item1", "move Item1", "up Item1"}));
    EXPECT_EQ(scroll->Scroll()->dragMoves(), 1);
    // A click while the drag is on is ignored; the release after the drag's own up too.
    item->OnPointerUp(At(550));
    item->OnPointerClick(At(550));
    item->OnEndDrag(At(550));
    EXPECT_EQ(calls.back(), "end Item1");
    // The four events above plus the end; the release and the click added nothing.
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_FALSE(scroll->Moving());
}

TEST_F(GUIScrollTest, ARefusedEntryReportsItsPressAndARefusedListDoesNotScroll) {
    GUIScrollItem* item = ScrollKit::Item(scroll, 2);
    // Refusing an entry turns its down and click into the "non" events, while begin, move and up
    // keep their usual names.
    item->Interact(false);
    item->OnPointerDown(At(500));
    item->OnBeginDrag(At(500));
    item->OnDrag(At(600));
    EXPECT_EQ(calls, (Calls{"nondown Item2", "begin Item2", "move Item2", "up Item2"}));
    item->OnEndDrag(At(600));
    item->OnPointerClick(At(600));
    EXPECT_EQ(calls.back(), "nonclick Item2");

    // Refusing the list switches off the engine's scroll view, yet an entry that is itself allowed
    // still reports a plain click.
    scroll->Interact(false);
    EXPECT_FALSE(scroll->Scroll()->enabled());
    ScrollKit::Item(scroll, 0)->OnPointerClick(At(500));
    EXPECT_EQ(calls.back(), "click Item0");
}

TEST_F(GUIScrollTest, EventsOfAnotherListOrOfAHiddenEntryAreIgnored) {
    GUIScroll* other = ScrollKit::VerticalList("Other", 2);
    Vantor::Player::Step(1);
    ScrollKit::Item(other, 0)->OnPointerClick(At(500));
    ScrollKit::Item(scroll, 4)->ActiveItem(false);
    ScrollKit::Item(scroll, 4)->OnPointerClick(At(500));
    EXPECT_TRUE(calls.empty());
}

TEST_F(GUIScrollTest, SnapIndicesAreClampedWithTheirWarnings) {
    // Content 500 over a 250 view: entry 2 is 200 below the first, 200 / 250 of the way.
    scroll->SnapItem(7, 2);
    EXPECT_TRUE(Logged("Check item index 7"));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.8f);
    scroll->SnapItem(0, -1);
    EXPECT_TRUE(Logged("Check desired index -1"));
    // Entry 1 lies 100 below the first, and 500 - 250 = 250 can be scrolled: 100 / 250 = 0.4.
    EXPECT_FLOAT_EQ(scroll->SnapPosition(ScrollKit::Item(scroll, 1)), 0.4f);
}

TEST_F(GUIScrollTest, ASnapHoldsEveryUpdateUntilATouchBeginsOnTheList) {
    std::vector<GUIScrollItem*> snapped;
    // The snap event is static and the subscriber refers to a local vector, so the handle is kept
    // to unsubscribe before the test returns.
    const auto handle = GUIScrollItem::OnSnap() += [&snapped](GUIScrollItem* item) { snapped.push_back(item); };
    GUIScrollItem* target = ScrollKit::Item(scroll, 3);
    scroll->SnapItem(target);
    EXPECT_EQ(snapped.size(), 1u);
    // Pulls the list away from the snapped entry; the next frame must bring it back and announce
    // the snap again.
    scroll->Scroll()->SetVerticalNormalizedPosition(0.1f);
    Frame();
    EXPECT_EQ(snapped.size(), 2u);
    // Entry 3 lies 300 below the first, more than the 250 that can be scrolled, so the list rests
    // at its end, 1.
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1.0f);
    ScrollKit::Item(scroll, 0)->OnInitializePotentialDrag(At(500));
    EXPECT_FALSE(scroll->Snapping());
    Frame();
    EXPECT_EQ(snapped.size(), 2u);
    // Setting the position also cancels.
    scroll->SnapItem(target);
    scroll->NormalizedPosition(0.25f);
    EXPECT_FALSE(scroll->Snapping());
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.25f);
    GUIScrollItem::OnSnap() -= handle;
}

TEST_F(GUIScrollTest, AListShorterThanItsViewSnapsToOneEndOnly) {
    GUIScroll* shorter = ScrollKit::VerticalList("Short", 2);
    Vantor::Player::Step(1);
    // The content (200) sits at the viewport's centre, so the view's bottom lies below it.
    EXPECT_FLOAT_EQ(shorter->SnapPosition(ScrollKit::Item(shorter, 1)), 0.0f);
    // Moving the content down by 100 flips the answer from one end to the other.
    shorter->ScrollContent()->SetLocalPosition({0, -100, 0});
    EXPECT_FLOAT_EQ(shorter->SnapPosition(ScrollKit::Item(shorter, 1)), 1.0f);
}

}  // namespace
}  // namespace Quorvik::Engine
