/*
 * Checks the last steps of a frame and what can be asked of the canvas: the order of render
 * notifications and clipping, changed flags, conversion of screen points, and raycasts.
 * Player::Step runs the whole chain, while ClipperRegistry::Cull runs the clipping pass alone. The
 * raycast tests build small overlapping hierarchies and change one condition at a time, so a new
 * hit can be put down to that change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/ClipperRegistry.h"
#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/GraphicRaycaster.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RectTransformUtility.h"

namespace Vantor {
namespace {

using Names = std::vector<std::string>;

class CanvasPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    void TearDown() override { Player::Reset(); }

    RectTransform* Rect(const char* name, Transform* parent = nullptr) {
        return static_cast<RectTransform*>(SceneObject::Create<RectTransform>(name, parent)->transform());
    }
};

// Notes its name when the pass reaches it and can take another clipper out of the registry at that
// moment. The list pointer has to be set before a pass runs, as it is used without a check.
class Clipper : public IClipper {
public:
    Names* heard = nullptr;
    std::string name;
    IClipper* removes = nullptr;
    void PerformClipping() override {
        heard->push_back(name);
        if (removes != nullptr) ClipperRegistry::Unregister(removes);
    }
};

TEST_F(CanvasPassTest, TheCanvasNotificationFollowsBeforeRenderAndPrecedesTheClippingPass) {
    Names heard;
    Clipper clipper;
    clipper.heard = &heard;
    clipper.name = "clip";
    // Registered before the two handlers but expected last: the frame fixes the order, not the
    // time of registration.
    ClipperRegistry::Register(&clipper);
    const uint64_t before = Application::beforeRender.Add([&] { heard.push_back("before"); });
    const uint64_t canvases = Canvas::willRenderCanvases.Add([&] { heard.push_back("canvases"); });
    Player::Step();
    // The events and the registry outlive this test, while the handlers and the clipper are tied
    // to its locals, so all three are removed before it returns.
    Application::beforeRender.Remove(before);
    Canvas::willRenderCanvases.Remove(canvases);
    ClipperRegistry::Unregister(&clipper);
    EXPECT_EQ(heard, (Names{"before", "canvases", "clip"}));
}

TEST_F(CanvasPassTest, AClipperRegistersOnceAndOneRemovedDuringThePassIsSkipped) {
    Names heard;
    Clipper first, second;
    first.heard = second.heard = &heard;
    first.name = "first";
    second.name = "second";
    first.removes = &second;
    ClipperRegistry::Register(&first);
    // A repeated registration is ignored; with the second clipper the count is 2, not 3.
    ClipperRegistry::Register(&first);
    ClipperRegistry::Register(&second);
    EXPECT_EQ(ClipperRegistry::Count(), 2u);
    // The first clipper removes the second while the registry is still being walked. The pass must
    // neither call the removed one nor lose its place.
    ClipperRegistry::Cull();
    ClipperRegistry::Unregister(&first);
    EXPECT_EQ(heard, (Names{"first"}));
    // The second was already removed during the pass, so taking out the first leaves nothing.
    EXPECT_EQ(ClipperRegistry::Count(), 0u);
}

TEST_F(CanvasPassTest, ChangesOfARectangleSetItsTransformChangedFlag) {
    RectTransform* rect = Rect("R");
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"size", [&] { rect->SetSizeDelta(rect->sizeDelta() + Vector2(1, 0)); }},
        {"anchored position", [&] { rect->SetAnchoredPosition({3, 4}); }},
        {"pivot", [&] { rect->SetPivot({0, 0}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Cleared for each change, or the flag set by the one before would satisfy the check.
        rect->SetHasChanged(false);
        change();
        EXPECT_TRUE(rect->hasChanged());
    }
    rect->SetHasChanged(false);
    rect->SetSizeDelta(rect->sizeDelta());  // the same size is no change
    EXPECT_FALSE(rect->hasChanged());
}

TEST_F(CanvasPassTest, ScreenPointsLandOnTheRectanglePlane) {
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // A fixed pixel size makes the projection independent of the screen and puts its centre at
    // (100, 50), the point used at the end.
    camera->SetPixelSize(200, 100);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    RectTransform* rect = Rect("R");
    rect->SetLocalPosition({1, 0, 5});
    // Lies in the rectangle's plane, z = 5, so the way to the screen and back must return the same
    // point. The tolerances below allow for float error in the projection.
    const Vector3 world{2, 1, 5};
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, world);
    Vector3 back;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, camera, back));
    EXPECT_NEAR(back.x, 2.0f, 1e-3f);
    EXPECT_NEAR(back.y, 1.0f, 1e-3f);
    EXPECT_NEAR(back.z, 5.0f, 1e-3f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local));
    // Local coordinates are relative to the rectangle: (2, 1) minus its position (1, 0) gives (1,
    // 1).
    EXPECT_NEAR(local.x, 1.0f, 1e-3f);
    EXPECT_NEAR(local.y, 1.0f, 1e-3f);
    // Without a camera the screen is the canvas plane.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {3, 4, 9}), Vector2(3, 4));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {3, 4}, nullptr, local));
    // The screen x of 3 minus the rectangle's x of 1.
    EXPECT_NEAR(local.x, 2.0f, 1e-3f);
    // A rectangle behind the camera has no point under the screen.
    rect->SetLocalPosition({1, 0, -20});
    // Filled with other values first, to show that a failed conversion sets the output to zero
    // instead of leaving it alone. The camera stands at z = -10 and looks towards greater z, so
    // the plane at -20 is never met.
    local = {7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {100, 50}, camera, local));
    EXPECT_EQ(local, Vector2());
}

TEST_F(CanvasPassTest, TheRaycastFindsTheTopmostGraphicAndHonoursBlocking) {
    RectTransform* canvas = Rect("Canvas");
    canvas->sceneObject()->AddComponent<Canvas>();
    auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
    raycaster->root = Ref<Transform>(canvas);
    RectTransform* back = Rect("Back", canvas);
    back->sceneObject()->AddComponent<Graphic>();
    back->SetSizeDelta({40, 40});
    // The later sibling is drawn over the earlier one, so it wins where the two overlap.
    RectTransform* front = Rect("Front", canvas);
    front->sceneObject()->AddComponent<Graphic>();
    front->SetSizeDelta({10, 10});
    RectTransform* plain = Rect("Plain", canvas);  // no graphic: never hit
    plain->SetSizeDelta({100, 100});

    EXPECT_EQ(raycaster->Raycast({2, 2}), front->sceneObject());
    // The rectangles are centred on the origin: front reaches to 5 and back to 20 on each axis. So
    // (15, 15) lies in back alone, and (30, 30) only in the plain one, which cannot be hit.
    EXPECT_EQ(raycaster->Raycast({15, 15}), back->sceneObject());
    EXPECT_EQ(raycaster->Raycast({30, 30}), nullptr);
    auto* group = front->sceneObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(raycaster->Raycast({2, 2}), back->sceneObject());
    // Blocking is restored first, so the next miss of front comes from its being inactive alone.
    group->SetBlocksRaycasts(true);
    front->sceneObject()->SetActive(false);
    EXPECT_EQ(raycaster->Raycast({2, 2}), back->sceneObject());
    raycaster->SetEnabled(false);
    // Back still lies under the point, but a disabled raycaster reports nothing.
    EXPECT_EQ(raycaster->Raycast({2, 2}), nullptr);
}

// A graphic that is not a raycast target lets the ray through; a canvas that overrides sorting
// draws over lower orders although it stands earlier in the hierarchy.
TEST_F(CanvasPassTest, TheRaycastSkipsNonTargetsAndHonoursSortingOrder) {
    RectTransform* canvas = Rect("Canvas");
    canvas->sceneObject()->AddComponent<Canvas>();
    auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
    raycaster->root = Ref<Transform>(canvas);
    RectTransform* popup = Rect("Popup", canvas);
    // Without an override this nested canvas keeps its place in the hierarchy, so the screen,
    // which comes later, is drawn over it at first.
    auto* sorted = popup->sceneObject()->AddComponent<Canvas>();
    RectTransform* backdrop = Rect("Backdrop", popup);
    backdrop->sceneObject()->AddComponent<Graphic>();
    backdrop->SetSizeDelta({40, 40});
    RectTransform* screen = Rect("Screen", canvas);
    RectTransform* button = Rect("Button", screen);
    button->sceneObject()->AddComponent<Graphic>();
    button->SetSizeDelta({10, 10});
    RectTransform* label = Rect("Label", button);
    auto* text = label->sceneObject()->AddComponent<Graphic>();
    label->SetSizeDelta({10, 10});

    // A child is drawn after its parent, so the label covers the button of the same size.
    EXPECT_EQ(raycaster->Raycast({2, 2}), label->sceneObject());
    text->SetRaycastTarget(false);
    EXPECT_EQ(raycaster->Raycast({2, 2}), button->sceneObject());
    sorted->SetOverrideSorting(true);
    sorted->SetSortingOrder(10);
    EXPECT_EQ(raycaster->Raycast({2, 2}), backdrop->sceneObject());
    // Inside the sorted subtree drawing order still holds; a lower order stays under it.
    RectTransform* top = Rect("Top", popup);
    // No size is given: the one a new rectangle starts with already covers (2, 2). Being the later
    // sibling, it lies over the backdrop.
    top->sceneObject()->AddComponent<Graphic>();
    EXPECT_EQ(raycaster->Raycast({2, 2}), top->sceneObject());
    // Below zero the whole popup sinks under the root canvas. The button is hit and not its label,
    // which is still no raycast target.
    sorted->SetSortingOrder(-1);
    EXPECT_EQ(raycaster->Raycast({2, 2}), button->sceneObject());
}

}  // namespace
}  // namespace Vantor
