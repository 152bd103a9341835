/*
 * The tests check a follower that copies the size of one rectangle into the layout element of
 * another, measured in the follower's own space. Changes only mark it dirty, and the resize
 * happens at the next frame, so each test changes sizes, calls Frame and then reads the resize
 * counter and the rectangle.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/GUI/GUILayoutPrefer.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// A layout cell following a 300 × 120 rectangle whose parent is scaled by 2.
class GUILayoutPreferTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        auto* root = UI("Root");
        auto* scaled = UI("Scaled", root);
        scaled->transform()->SetLocalScale({2, 2, 1});
        content = UI("Content", scaled);
        Rect(content)->SetSizeDelta({300, 120});
        // The cell sits beside the scaled object, not below it, so the content looks twice as
        // large from here: 300 × 120 becomes 600 × 240.
        cell = UI("Cell", root);
        cell->SetActive(false);
        element = cell->AddComponent<Vantor::LayoutElement>();
        follower = cell->AddComponent<GUILayoutPrefer>();
        follower->prefer = Rect(content);
        cell->SetActive(true);
    }
    static Vantor::RectTransform* Rect(Vantor::SceneObject* object) {
        return static_cast<Vantor::RectTransform*>(object->transform());
    }

    Vantor::SceneObject* content = nullptr;
    Vantor::SceneObject* cell = nullptr;
    Vantor::LayoutElement* element = nullptr;
    GUILayoutPrefer* follower = nullptr;
};

TEST_F(GUILayoutPreferTest, TheTargetTakesThePreferredSizeSeenFromItsSpaceOnceAFrame) {
    // The fixture never sets the target; the follower found the layout element on its own object
    // when it woke.
    EXPECT_EQ(follower->target.get(), element);
    EXPECT_TRUE(follower->IsDirty());
    Frame();
    EXPECT_EQ(Rect(cell)->rect().size(), Vantor::Vector2(600, 240));
    EXPECT_FLOAT_EQ(element->preferredWidth(), 600);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 240);
    EXPECT_EQ(follower->Resizes(), 1);
    Frame();  // nothing changed
    EXPECT_EQ(follower->Resizes(), 1);
    // Several changes of its own rectangle in one frame: one resize at the next update.
    Rect(cell)->SetSizeDelta({10, 10});
    Rect(cell)->SetSizeDelta({20, 20});
    Rect(content)->SetSizeDelta({100, 50});
    Frame();
    EXPECT_EQ(follower->Resizes(), 2);
    EXPECT_EQ(Rect(cell)->rect().size(), Vantor::Vector2(200, 100));
}

// A change made while the follower is off is not lost, but enabling it does not resize at once:
// the count stays at 1 until the next frame.
TEST_F(GUILayoutPreferTest, ADisabledFollowerResizesOnlyAtTheFirstUpdateAfterItsEnable) {
    Frame();
    follower->SetEnabled(false);
    Rect(content)->SetSizeDelta({100, 50});
    Frame();
    EXPECT_EQ(follower->Resizes(), 1);
    follower->SetEnabled(true);
    EXPECT_EQ(follower->Resizes(), 1);
    Frame();
    EXPECT_EQ(follower->Resizes(), 2);
    EXPECT_EQ(Rect(cell)->rect().size(), Vantor::Vector2(200, 100));
}

// With neither a layout element nor a rectangle to follow, the update must pass without a resize.
TEST_F(GUILayoutPreferTest, AFollowerWithoutItsTargetDoesNothing) {
    auto* lonely = UI("Lonely");
    lonely->SetActive(false);
    auto* bare = lonely->AddComponent<GUILayoutPrefer>();
    lonely->SetActive(true);
    Frame();
    EXPECT_EQ(bare->Resizes(), 0);
}

}  // namespace
}  // namespace Quorvik::Engine
