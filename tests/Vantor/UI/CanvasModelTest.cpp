/*
 * Checks how a rectangle's size follows from its parent, how canvases find their root, and what
 * the display list holds. SetUp resets the player and opens a scene for the objects, and the Rect
 * helper builds the small hierarchies.
 */
#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/Display.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {
namespace {

class CanvasModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    void TearDown() override {
        // The display list is static, so an added display would otherwise remain for later tests.
        Display::Reset();
        Player::Reset();
    }
    RectTransform* Rect(const char* name, Transform* parent = nullptr) {
        // The object is created with a RectTransform as its transform, which makes the static cast
        // valid.
        return static_cast<RectTransform*>(SceneObject::Create<RectTransform>(name, parent)->transform());
    }
};

TEST_F(CanvasModelTest, RectSizeFollowsTheParentBetweenTheAnchors) {
    auto* parent = Rect("P");
    parent->SetSizeDelta(Vector2(400, 200));
    auto* child = Rect("C", parent);
    child->SetAnchorMin(Vector2(0, 0));
    child->SetAnchorMax(Vector2(0.5f, 1));
    child->SetSizeDelta(Vector2(-20, 0));
    child->SetPivot(Vector2(0, 1));
    // Width is the anchor span of 0.5 * 400 = 200 plus the delta of -20, so 180; height is the
    // full 200. The pivot at the top left puts the rectangle right of and below its origin. The
    // type needs its namespace because the helper of the same name hides it.
    EXPECT_EQ(child->rect(), Vantor::Rect(0, -200, 180, 200));
    std::array<Vector3, 4> corners;
    child->SetLocalPosition(Vector3(10, 0, 0));
    child->GetWorldCorners(corners);
    // Corners run from bottom left through top left and top right to bottom right, shifted by the
    // local x of 10.
    EXPECT_EQ(corners[0], Vector3(10, -200, 0));
    EXPECT_EQ(corners[1], Vector3(10, 0, 0));
    EXPECT_EQ(corners[2], Vector3(190, 0, 0));
    EXPECT_EQ(corners[3], Vector3(190, -200, 0));
}

TEST_F(CanvasModelTest, RootCanvasIsTheOutermostAndCopiesKeepTheRectangle) {
    auto* outer = Rect("Outer");
    auto* outerCanvas = outer->sceneObject()->AddComponent<Canvas>();
    auto* middle = Rect("Middle", outer);
    auto* inner = Rect("Inner", middle);
    auto* innerCanvas = inner->sceneObject()->AddComponent<Canvas>();
    EXPECT_TRUE(outerCanvas->isRootCanvas());
    EXPECT_FALSE(innerCanvas->isRootCanvas());
    // The object between them has no canvas; the search passes over it.
    EXPECT_EQ(innerCanvas->rootCanvas(), outerCanvas);

    inner->SetSizeDelta(Vector2(7, 9));
    SceneObject* copy = Object::Instantiate(inner->sceneObject());
    // A checked cast, since the point is that the copy's transform is still a RectTransform and
    // not a plain one.
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sizeDelta(), Vector2(7, 9));
    EXPECT_NE(copy->GetComponent<Canvas>(), nullptr);
}

TEST_F(CanvasModelTest, DisplaysStartWithTheScreen) {
    auto displays = Display::displays();
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0].renderingWidth, Device::Profile().screenWidth);
    Display::Add(Display(640, 480));
    EXPECT_EQ(Display::displays().size(), 2u);
    Display::Reset();
    EXPECT_EQ(Display::displays().size(), 1u);
}

}  // namespace
}  // namespace Vantor
