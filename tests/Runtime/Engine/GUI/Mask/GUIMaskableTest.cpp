/*
 * Puts a maskable element inside a rectangle mask and checks what reaches its renderer. SetUp
 * builds canvas, viewport and element; the tests then move the element or change a component and
 * read back the cull flag, the clip rectangle and the mask's own list of members. Moves take
 * effect only in a culling pass, which Pass runs by hand, while switching masking off or
 * destroying the mask must show at once, before another pass.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/GUI/Mask/GUIMaskable.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/ClipperRegistry.h"
#include "Vantor/UI/RectMask2D.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// A canvas with a 100 × 100 viewport mask at its centre and a 20 × 20 maskable element in it.
class GUIMaskableTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        canvas = UI("Canvas");
        canvas->AddComponent<Vantor::Canvas>();
        viewport = UI("Viewport", canvas);
        static_cast<Vantor::RectTransform*>(viewport->transform())->SetSizeDelta({100, 100});
        mask = viewport->AddComponent<Vantor::RectMask2D>();
        element = UI("Element", viewport);
        // Kept inactive while it is put together, so size, renderer and maskable are all in place
        // when activation enables them.
        element->SetActive(false);
        static_cast<Vantor::RectTransform*>(element->transform())->SetSizeDelta({20, 20});
        renderer = element->AddComponent<Vantor::CanvasRenderer>();
        maskable = element->AddComponent<GUIMaskable>();
        element->SetActive(true);
    }
    static void Pass() { Vantor::ClipperRegistry::Cull(); }
    // Compares pointers in the mask's current list, so membership is checked apart from what the
    // renderer shows.
    bool Registered() const {
        for (auto* each : mask->clippables())
            if (each == maskable) return true;
        return false;
    }

    Vantor::SceneObject* canvas = nullptr;
    Vantor::SceneObject* viewport = nullptr;
    Vantor::SceneObject* element = nullptr;
    Vantor::RectMask2D* mask = nullptr;
    Vantor::CanvasRenderer* renderer = nullptr;
    GUIMaskable* maskable = nullptr;
};

TEST_F(GUIMaskableTest, AnElementScrolledOutOfItsViewportIsCulledAndDrawnAgainWhenBack) {
    EXPECT_EQ(maskable->CanvasParentMask(), mask);
    EXPECT_TRUE(Registered());
    Pass();
    EXPECT_FALSE(renderer->cull());
    EXPECT_TRUE(renderer->hasRectClipping());
    // Written as position and size: 100 wide from -50 ends at 50.
    EXPECT_EQ(renderer->clipRect(), Vantor::Rect(-50, -50, 100, 100));
    // The counter tells a repeated write from a skipped one, which the flag alone cannot.
    const int writes = renderer->cullSets();
    Pass();  // unchanged: not written again
    EXPECT_EQ(renderer->cullSets(), writes);
    // The 20 wide element now spans 190 to 210, past the viewport's edge at 50; at 55 it spans 45
    // to 65 and overlaps by 5.
    element->transform()->SetLocalPosition({200, 0, 0});
    Pass();
    EXPECT_TRUE(renderer->cull());
    element->transform()->SetLocalPosition({55, 0, 0});  // partly inside
    Pass();
    EXPECT_FALSE(renderer->cull());
}

TEST_F(GUIMaskableTest, ANegativeWidthClipRectangleCullsCorrectly) {
    maskable->Cull(Vantor::Rect(60, -50, -120, 100), true);  // -60..60: overlaps
    EXPECT_FALSE(renderer->cull());
    maskable->Cull(Vantor::Rect(100, 0, -20, 10), true);  // 80..100: outside
    EXPECT_TRUE(renderer->cull());
    // The element lies within this rectangle, so only the false flag can cause the cull.
    maskable->Cull(Vantor::Rect(-50, -50, 100, 100), false);  // no valid rectangle
    EXPECT_TRUE(renderer->cull());
}

TEST_F(GUIMaskableTest, MaskableOffReleasesAndUnculls) {
    element->transform()->SetLocalPosition({200, 0, 0});
    Pass();
    ASSERT_TRUE(renderer->cull());
    maskable->Maskable(false);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(maskable->CanvasParentMask(), nullptr);
    EXPECT_FALSE(renderer->cull());
    EXPECT_FALSE(renderer->hasRectClipping());
    // The element is still at 200, so a mask that kept it would cull it again here.
    Pass();
    EXPECT_FALSE(renderer->cull());
    maskable->Maskable(true);
    EXPECT_TRUE(Registered());
}

TEST_F(GUIMaskableTest, DisabledItLeavesItsMaskAndEnabledItRejoins) {
    maskable->SetEnabled(false);
    EXPECT_FALSE(Registered());
    maskable->SetEnabled(true);
    EXPECT_TRUE(Registered());
}

TEST_F(GUIMaskableTest, ADestroyedMaskReleasesAndUncullsItsElements) {
    element->transform()->SetLocalPosition({200, 0, 0});
    Pass();
    ASSERT_TRUE(renderer->cull());
    Vantor::Object::DestroyImmediate(mask);
    EXPECT_FALSE(renderer->cull());
    EXPECT_EQ(maskable->CanvasParentMask(), nullptr);
    maskable->RecalculateClipping();  // the destroyed mask is not read
    Pass();
    EXPECT_FALSE(renderer->cull());
}

}  // namespace
}  // namespace Quorvik::Engine
