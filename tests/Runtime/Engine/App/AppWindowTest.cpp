/*
 * Checks the window's sizes, banner placement and unit conversion against a made-up device. A
 * window draws on two sources: the NativeScreen it is built with and the device profile, which is
 * global state. That is why the fixture sets the profile before a window is built and puts the
 * defaults back afterwards.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Vantor/Device/Device.h"

using Quorvik::Engine::App;
using Vantor::Rect;
using Vantor::Vector2;
using Vantor::Vector2Int;

class AppWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        profile = Vantor::DeviceProfile::Defaults();
        profile.screenWidth = 1080;
        profile.screenHeight = 2400;
        // Position, then size: 100 is cut off at the bottom and 2400 - 100 - 2200 = 100 at the
        // top.
        profile.safeArea = {0, 100, 1080, 2200};
        Vantor::Device::SetProfile(profile);
    }
    void TearDown() override { Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults()); }
    Vantor::DeviceProfile profile;
};

TEST_F(AppWindowTest, ResolutionsFallBackAxisByAxis) {
    App::AppWindow::NativeScreen native;
    // A zero axis counts as not given: x falls back to the profile's 1080 while y keeps 2520. The
    // render height stays at the profile's 2400, so DRP, render over display, is about 0.952.
    native.resolution = {0, 2520};
    App::AppWindow window(native);
    EXPECT_EQ(window.DisplayResolution(), Vector2Int(1080, 2520));
    EXPECT_EQ(window.ViewResolution(), Vector2Int(1080, 2520));
    EXPECT_EQ(window.RenderResolution(), Vector2Int(1080, 2400));
    EXPECT_FLOAT_EQ(window.DRP().y, 2400.0f / 2520.0f);
    EXPECT_EQ(window.Size(), Vector2Int(1080, 2400));
    EXPECT_EQ(window.Center(), Vector2(540, 1200));
    EXPECT_EQ(window.DQP(), Vector2(1, 1));
}

TEST_F(AppWindowTest, ScreenResolutionIsAskedAtEveryCall) {
    EXPECT_EQ(App::AppWindow::ScreenResolution(), (App::AppWindow::Resolution{1080, 2400, 60}));
    profile.screenWidth = 1440;
    profile.screenRefreshRate = 120;
    Vantor::Device::SetProfile(profile);
    // A value kept from the first call would still be 1080 wide at 60.
    EXPECT_EQ(App::AppWindow::ScreenResolution(), (App::AppWindow::Resolution{1440, 2400, 120}));
}

TEST_F(AppWindowTest, BannerSizeAndPlacement) {
    App::AppWindow::NativeScreen native;
    native.density = 2.0f;
    App::AppWindow phone(native);
    native.tablet = true;
    App::AppWindow tablet(native);
    EXPECT_EQ(phone.Banner().SizeLayout(), Vector2(320, 50));
    EXPECT_EQ(tablet.Banner().SizeLayout(), Vector2(728, 90));
    // Without a window the layout size is the phone one and the size in points is zero.
    EXPECT_EQ(App::AppWindow::UtilityBanner(nullptr).SizeLayout(), Vector2(320, 50));
    EXPECT_EQ(App::AppWindow::UtilityBanner(nullptr).SizePoints(), Vector2(0, 0));
    // Layout size times density: 320 * 2 = 640 and 50 * 2 = 100.
    EXPECT_EQ(phone.Banner().SizePoints(), Vector2(640, 100));
    // At the bottom and the top of the safe area, from its left edge.
    const auto banner = phone.Banner();
    // The flag picks the edge: false sits on the safe area's bottom at 100, true ends at its top,
    // 100 + 2200 - 100 = 2200.
    EXPECT_EQ(banner.SafePoints(Vector2(640, 100), false), Rect(0, 100, 640, 100));
    EXPECT_EQ(banner.SafePoints(Vector2(640, 100), true), Rect(0, 2200, 640, 100));
    // Wider than the safe area: from the safe area's left edge, cut at the window's right edge.
    const Rect wide = banner.SafePoints(Vector2(1000, 50), Rect(100, 0, 800, 2400), Vector2Int(1080, 2400), false);
    // From x 100 the window leaves 1080 - 100 = 980 of the wanted 1000. The safe area's own width
    // of 800 doesn't limit it.
    EXPECT_EQ(wide, Rect(100, 0, 980, 50));
}

TEST_F(AppWindowTest, CachePointsNeedsBothSidesLarger) {
    using B = App::AppWindow::UtilityBanner;
    // 400 is wider than 320 but 40 is lower than 50, so the second rect is the answer. At 400x60
    // both sides are larger and the first one replaces it.
    EXPECT_EQ(B::CachePoints(Rect(0, 0, 400, 40), Rect(0, 0, 320, 50)), Rect(0, 0, 320, 50));
    EXPECT_EQ(B::CachePoints(Rect(0, 0, 400, 60), Rect(0, 0, 320, 50)), Rect(0, 0, 400, 60));
}

TEST_F(AppWindowTest, ConvertersWithoutAWindowAreIdentities) {
    App::AppWindow::UtilityConvertor none(nullptr);
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(none.DisplayLayoutToPoints(r), r);
    App::AppWindow::NativeScreen native;
    native.density = 3.0f;
    App::AppWindow window(native);
    // Position and size are both scaled by the density of 3.
    EXPECT_EQ(window.Converter().LayoutToPixels(r), Rect(3, 6, 9, 12));
}
