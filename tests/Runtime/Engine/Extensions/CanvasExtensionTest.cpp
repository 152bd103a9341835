/*
 * Checks canvas scaling, renderer clipping, rectangle corners and the mask rectangle against
 * numbers worked out by hand. The scaling helpers turn a scaler's settings and the screen size
 * into a pair, scale factor and reference pixels per unit, and apply it to a canvas only where it
 * differs from the previous pair. The fixture fixes the screen at 1080 by 1920 and 400 dpi, and
 * the expected factors follow from that. The canvas counts its setter calls, which lets the tests
 * tell a skipped write from one that repeats the same value.
 */
#include "Runtime/Engine/Extensions/CanvasExtension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Engine/Extensions/RectTransformExtension.h"
#include "Runtime/Engine/Utils/Scene/MaskableUtils.h"
#include "Vantor/Device/Device.h"
#include "Vantor/UI/Display.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Canvas;
using Vantor::CanvasScaler;
using Vantor::RectTransform;
using Vantor::Vector2;
using Vantor::Vector3;

// The device profile and the display list are shared by the whole process, so TearDown puts both
// back; otherwise later tests would compute with this screen size.
class CanvasExtensionTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        saved = Vantor::Device::Profile();
        // Changing a copy leaves the other profile fields as they were and keeps saved intact for
        // TearDown.
        auto profile = saved;
        profile.screenWidth = 1080;
        profile.screenHeight = 1920;
        profile.dpi = 400;
        Vantor::Device::SetProfile(profile);
    }
    void TearDown() override {
        Vantor::Device::SetProfile(saved);
        Vantor::Display::Reset();
        SceneFixture::TearDown();
    }
    std::pair<Canvas*, CanvasScaler*> Root() {
        // Created with a RectTransform, as the UI objects in these tests are. The static_cast
        // calls further down rely on the transform being of that type.
        auto* object = Vantor::SceneObject::Create<RectTransform>("Canvas");
        return {object->AddComponent<Canvas>(), object->AddComponent<CanvasScaler>()};
    }
    Vantor::DeviceProfile saved;
};

TEST_F(CanvasExtensionTest, ScaleModesGiveTheirPairs) {
    auto [canvasPart, scalerPart] = Root();
    // The lambdas below capture plain pointers, because C++17 does not let a lambda capture a
    // structured binding.
    Canvas* canvas = canvasPart;
    [[maybe_unused]] CanvasScaler* scaler = scalerPart;
    scaler->referencePixelsPerUnit = 50;
    struct Case {
        const char* name;
        std::function<void()> set;
        float factor, pixels;
    };
    // The cases build on each other: each changes only some settings of the one scaler and
    // inherits the rest, so their order matters. "physical cm", for instance, changes just the
    // unit and relies on the mode set before it. With physical units the factor is dpi over units
    // per inch, 400 / 72 for points, and the pixels are 72 * 50 / 96 = 37.5.
    const Case cases[] = {
        {"pixel size", [&] { scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize; scaler->scaleFactor = 2; }, 2, 50},
        {"physical points", [&] { scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize; }, 400.0f / 72, 72 * 50 / 96.0f},
        {"physical cm", [&] { scaler->physicalUnit = CanvasScaler::Unit::Centimeters; }, 400 / 2.54f, 2.54f * 50 / 96},
        {"match width", [&] {
             // 1080 / 540 gives 2, and a match value of 0 takes the width ratio alone.
             scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
             scaler->referenceResolution = Vector2(540, 960);
             scaler->matchWidthOrHeight = 0;
         }, 2, 50},
        {"expand", [&] {
             // The ratios are now 1080 / 1080 = 1 for width and 1920 / 960 = 2 for height. Expand
             // takes the smaller and Shrink, in the next case, the larger.
             scaler->referenceResolution = Vector2(1080, 960);
             scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
         }, 1, 50},
        {"shrink", [&] { scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink; }, 2, 50},
        {"match half", [&] {
             // Halfway between the ratios 1 and 2 is their geometric mean, sqrt(2), not 1.5, since
             // the blend is done on logarithms. In the next case a match value of 3 is clamped to
             // 1, which gives the height ratio 2.
             scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
             scaler->matchWidthOrHeight = 0.5f;
         }, std::sqrt(2.0f), 50},
        {"match clamps", [&] { scaler->matchWidthOrHeight = 3; }, 2, 50},
        {"unknown match", [&] { scaler->screenMatchMode = static_cast<CanvasScaler::ScreenMatchMode>(9); }, 0, 50},
        {"world space", [&] { canvas->SetRenderMode(Vantor::RenderMode::WorldSpace); scaler->dynamicPixelsPerUnit = 3; }, 3, 50},
    };
    for (const auto& c : cases) {
        c.set();
        auto pair = CanvasExtension::ExtHandle(scaler);
        EXPECT_NEAR(pair.first, c.factor, 1e-4f) << c.name;
        EXPECT_NEAR(pair.second, c.pixels, 1e-4f) << c.name;
    }
}

TEST_F(CanvasExtensionTest, PhysicalSizeFallsBackToTheScalerDpiAndOtherDisplaysCount) {
    auto [canvasPart, scalerPart] = Root();
    Canvas* canvas = canvasPart;
    [[maybe_unused]] CanvasScaler* scaler = scalerPart;
    auto profile = Vantor::Device::Profile();
    // A dpi of 0 means the device does not know it, so the scaler's fallback is used: 120 dpi at
    // one unit per inch gives 120.
    profile.dpi = 0;
    Vantor::Device::SetProfile(profile);
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->physicalUnit = CanvasScaler::Unit::Inches;
    scaler->fallbackScreenDPI = 120;
    EXPECT_FLOAT_EQ(CanvasExtension::ExtHandle(scaler).first, 120);

    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Width and height ratios are equal on both displays, 1 on the screen and 2160 / 1080 = 3840 /
    // 1920 = 2 on the added one, so the match setting has no influence on the result.
    scaler->referenceResolution = Vector2(1080, 1920);
    canvas->SetTargetDisplay(1);
    EXPECT_FLOAT_EQ(CanvasExtension::ExtHandle(scaler).first, 1);  // no display 1: the screen
    Vantor::Display::Add(Vantor::Display(2160, 3840));
    EXPECT_FLOAT_EQ(CanvasExtension::ExtHandle(scaler).first, 2);
}

// Only a root canvas is scaled. For a nested canvas or a null scaler the handlers return the pair
// (0, 0), which stands for nothing to apply.
TEST_F(CanvasExtensionTest, NestedCanvasesAndMissingScalersApplyNothing) {
    auto [canvasPart, scalerPart] = Root();
    Canvas* canvas = canvasPart;
    [[maybe_unused]] CanvasScaler* scaler = scalerPart;
    auto* child = Vantor::SceneObject::Create<RectTransform>("Child", canvas->transform());
    auto* inner = child->AddComponent<Canvas>();
    auto* innerScaler = child->AddComponent<CanvasScaler>();
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), canvas);
    EXPECT_EQ(CanvasExtension::ExtHandle(innerScaler), CanvasExtension::Pair(0, 0));
    CanvasExtension::ExtScale(inner, innerScaler);
    EXPECT_EQ(inner->scaleFactorSets(), 0);
    EXPECT_EQ(inner->referencePixelsPerUnitSets(), 0);
    EXPECT_EQ(CanvasExtension::ExtHandle(nullptr), CanvasExtension::Pair(0, 0));
    EXPECT_EQ(CanvasExtension::ExtHandleConstantPixelSize(nullptr), CanvasExtension::Pair(0, 0));

    // Zero and negative factors are ignored without a setter call, so the canvas keeps its factor
    // of 1. This is also what makes a (0, 0) pair harmless.
    CanvasExtension::ExtScaleFactor(canvas, 0);
    CanvasExtension::ExtScaleFactor(canvas, -1);
    EXPECT_EQ(canvas->scaleFactorSets(), 0);
    EXPECT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(CanvasExtensionTest, ScaleAppliesOnlyWhatChanged) {
    auto [canvasPart, scalerPart] = Root();
    Canvas* canvas = canvasPart;
    [[maybe_unused]] CanvasScaler* scaler = scalerPart;
    scaler->scaleFactor = 2;
    // The last argument is the pair applied before. Its factor matches the new 2, so that write is
    // skipped, while 1 against 100 makes the pixels be written once.
    auto pair = CanvasExtension::ExtScale(canvas, scaler, {2.0000001f, 1});
    EXPECT_EQ(pair, CanvasExtension::Pair(2, 100));
    EXPECT_EQ(canvas->scaleFactorSets(), 0);  // equal within the tolerance
    EXPECT_EQ(canvas->referencePixelsPerUnitSets(), 1);
    EXPECT_EQ(canvas->referencePixelsPerUnit(), 100);
    // This overload takes a finished pair. Now the factor differs, 2 against 3, and the pixels
    // agree, so just the other counter moves.
    CanvasExtension::ExtScale(canvas, pair, {3, 100});
    EXPECT_EQ(canvas->scaleFactorSets(), 1);
    EXPECT_EQ(canvas->referencePixelsPerUnitSets(), 1);

    struct Case {
        float a, b;
        bool equal;
    };
    // The tolerance grows with the values compared: near 1 a gap of about 5e-7 passes and 1e-5
    // does not. Next to zero only a tiny floor remains, so 1e-44 equals 0 but 1e-30 does not.
    const Case cases[] = {{1, 1.0000005f, true}, {1, 1.00001f, false}, {0, 0, true}, {0, 1e-44f, true}, {0, 1e-30f, false}};
    for (auto c : cases) EXPECT_EQ(CanvasExtension::Approximately(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST_F(CanvasExtensionTest, RendererClippingAndCulling) {
    auto* object = Vantor::SceneObject::Create<RectTransform>("Graphic");
    auto* renderer = object->AddComponent<Vantor::CanvasRenderer>();
    CanvasExtension::ExtCull(renderer, true);
    EXPECT_TRUE(CanvasExtension::ExtCull(renderer));
    // A null renderer reads as not culled.
    EXPECT_FALSE(CanvasExtension::ExtCull(nullptr));
    CanvasExtension::ExtEnableRectClipping(renderer, Vantor::Rect(1, 2, 3, 4));
    EXPECT_TRUE(renderer->hasRectClipping());
    EXPECT_EQ(renderer->clipRect(), Vantor::Rect(1, 2, 3, 4));
    CanvasExtension::ExtDisableRectClipping(renderer);
    EXPECT_FALSE(renderer->hasRectClipping());
    CanvasExtension::ExtClippingSoftness(renderer, Vector2(2, 3));
    EXPECT_EQ(renderer->clippingSoftness(), Vector2(2, 3));
}

TEST_F(CanvasExtensionTest, WorldCornersAndStretch) {
    auto* parent = Vantor::SceneObject::Create<RectTransform>("Parent");
    auto* parentRect = static_cast<RectTransform*>(parent->transform());
    parentRect->SetSizeDelta(Vector2(200, 100));
    auto* object = Vantor::SceneObject::Create<RectTransform>("Rect", parent->transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta(Vector2(20, 10));
    // With the pivot in the lower left corner, the position is that corner, so the others follow
    // by adding the size: 5 + 20 = 25 and 5 + 10 = 15.
    rect->SetPivot(Vector2(0, 0));
    rect->SetPosition(Vector3(5, 5, 0));
    CornersValue corners = RectTransformExtension::ExtGetWorldCorners(rect);
    EXPECT_EQ(corners.leftBottom, Vector3(5, 5, 0));
    EXPECT_EQ(corners.rightBottom, Vector3(25, 5, 0));
    EXPECT_EQ(corners.rightTop, Vector3(25, 15, 0));
    EXPECT_EQ(corners.leftTop, Vector3(5, 15, 0));
    EXPECT_EQ(RectTransformExtension::ExtGetWorldCorners(nullptr), CornersValue{});

    // Anchors at the parent's corners with a zero size delta make the size equal to the parent's,
    // 200 by 100. The pivot set above is replaced by the centre.
    RectTransformExtension::ExtStretch(rect);
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(rect->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->rect().size(), Vector2(200, 100));  // fills its parent
}

TEST_F(CanvasExtensionTest, MaskRectangleInTheOutermostCanvasSpace) {
    auto [canvasPart, scalerPart] = Root();
    Canvas* canvas = canvasPart;
    [[maybe_unused]] CanvasScaler* scaler = scalerPart;
    canvas->transform()->SetPosition(Vector3(100, 50, 0));
    // The offset and the scale of 2 make the results differ by space: a rectangle in canvas space
    // must show neither, one in world space must show both.
    canvas->transform()->SetLocalScale(Vector3(2, 2, 1));
    auto* inner = Vantor::SceneObject::Create<RectTransform>("Inner", canvas->transform());
    auto* innerCanvas = inner->AddComponent<Canvas>();
    auto* object = Vantor::SceneObject::Create<RectTransform>("Mask", inner->transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta(Vector2(20, 10));
    rect->SetLocalPosition(Vector3(3, 4, 0));

    // Through the inner canvas: the outermost canvas's space.
    Vantor::Rect local = MaskableUtils::RectRootCanvas(rect, innerCanvas);
    // The mask is centred on its position, so its left edge is 3 - 20 / 2 = -7 and its bottom edge
    // 4 - 10 / 2 = -1.
    EXPECT_NEAR(local.x, -7, 1e-4f);
    EXPECT_NEAR(local.y, -1, 1e-4f);
    EXPECT_NEAR(local.width, 20, 1e-4f);
    EXPECT_NEAR(local.height, 10, 1e-4f);

    // Without a canvas the result is in world space: 100 + 2 * -7 = 86 for the left edge, and the
    // width doubles to 40.
    Vantor::Rect world = MaskableUtils::RectRootCanvas(rect, nullptr);
    EXPECT_NEAR(world.x, 86, 1e-4f);
    EXPECT_NEAR(world.width, 40, 1e-4f);
    // Without a rectangle the corners stay as the last call left them.
    Vantor::Rect again = MaskableUtils::RectRootCanvas(nullptr, nullptr);
    // The corners are kept between calls, so this holds only because the call just before was the
    // one that produced world.
    EXPECT_EQ(again, world);
}

}  // namespace
}  // namespace Quorvik::Engine
