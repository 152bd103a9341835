/*
 * Tests how safe areas and banner areas turn a screen layout into anchors, which are fractions of
 * the window. Screen publishes a device profile and refreshes the app window, Area builds a
 * component against it, and ExpectAnchors reads the result. Active areas do not follow a layout
 * change by themselves: a banner event or the slow user update has to request it, and the next
 * Frame applies it. The profile and the window are global, so every test puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/GUI/GUISafeArea.h"
#include "Vantor/Device/Device.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::RectInt;
using Vantor::Vector2;
using Part = GUIArea::Part;
using Edge = GUIArea::Edge;

// A portrait phone of 1080 × 2400 points with a safe area from y 96 to 2310.
class GUIAreaTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        // Saved before the first change, and also the base on which Screen builds its profiles.
        saved = Vantor::Device::Profile();
        Screen(1080, 2400, {0, 96, 1080, 2214});
    }
    void TearDown() override {
        Vantor::Device::SetProfile(saved);
        App::SetWindow(nullptr);
        GUIFixture::TearDown();
    }
    // Sets the device's size and safe rectangle. The window is created when there is none yet;
    // afterwards the same one is refreshed, so areas that already exist see the new layout.
    void Screen(int width, int height, Vantor::Rect safe) {
        Vantor::DeviceProfile profile = saved;
        profile.screenWidth = width;
        profile.screenHeight = height;
        profile.safeArea = {safe.x, safe.y, safe.width, safe.height};
        Vantor::Device::SetProfile(profile);
        if (App::Window() == nullptr) App::SetWindow(std::make_shared<App::AppWindow>(App::AppWindow::NativeScreen{}));
        App::Window()->Refresh();
    }
    // The banner and the edges are filled in while the object is inactive, because enabling the
    // area computes its anchors at once.
    template <class T>
    T* Area(const GUIArea::Banner& banner, int32_t edges = 0) {
        auto* object = UI("Area");
        object->SetActive(false);
        auto* area = object->AddComponent<T>();
        area->bannerArea = banner;
        if constexpr (std::is_same_v<T, GUISafeArea>) area->disableEdges = edges;
        object->SetActive(true);
        return area;
    }
    static void ExpectAnchors(const GUIArea* area, Vector2 min, Vector2 max) {
        EXPECT_FLOAT_EQ(area->RectTransform()->anchorMin().x, min.x);
        EXPECT_FLOAT_EQ(area->RectTransform()->anchorMin().y, min.y);
        EXPECT_FLOAT_EQ(area->RectTransform()->anchorMax().x, max.x);
        EXPECT_FLOAT_EQ(area->RectTransform()->anchorMax().y, max.y);
    }

    Vantor::DeviceProfile saved;
};

TEST_F(GUIAreaTest, TheSafeAreaCoversTheSafeRectangleAndDisabledEdgesReachTheWindow) {
    auto* safe = Area<GUISafeArea>({});
    // The safe rectangle as fractions of the height: 96 / 2400 = 0.04 and 2310 / 2400 = 0.9625.
    ExpectAnchors(safe, {0.0f, 0.04f}, {1.0f, 0.9625f});
    EXPECT_EQ(safe->RectTransform()->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(safe->RectTransform()->pivot(), Vector2(0.5f, 0.5f));
    // Edges are bit flags. Disabling the top one moves only the upper anchor, from 0.9625 to 1.
    auto* top = Area<GUISafeArea>({}, static_cast<int32_t>(Edge::Top));
    ExpectAnchors(top, {0.0f, 0.04f}, {1.0f, 1.0f});
    auto* both = Area<GUISafeArea>({}, static_cast<int32_t>(Edge::Top) | static_cast<int32_t>(Edge::Bottom));
    ExpectAnchors(both, {0.0f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(GUIAreaTest, ASevenPercentBottomBandIsCutFromTheSafeArea) {
    GUIArea::Banner banner;
    banner.edge = Part::Bottom;
    // 7 % of the safe height 2214, truncated: 154 points.
    EXPECT_EQ(GUIArea::BannerPoints({0, 0, 1080, 2400}, {0, 96, 1080, 2214}, banner, false), RectInt(0, 96, 75, 154));
    auto* safe = Area<GUISafeArea>(banner);
    auto* band = Area<GUIBannerArea>(banner);
    // The band takes 154 points above the inset, so the safe area starts at 96 + 154 = 250,
    // exactly where the banner area ends.
    ExpectAnchors(safe, {0.0f, 250.0f / 2400.0f}, {1.0f, 0.9625f});
    ExpectAnchors(band, {0.0f, 0.04f}, {1.0f, 250.0f / 2400.0f});
}

TEST_F(GUIAreaTest, TheAnchorTableCoversEveryBandEdge) {
    const RectInt full{0, 0, 1080, 2400};
    const RectInt safe{0, 96, 1080, 2214};
    // A top band hangs from the upper safe edge: 2310 - 154 = 2156.
    const RectInt top{0, 2156, 75, 154};
    const RectInt none{};
    // One row of the table: inside asks for the band itself, otherwise for the space left beside
    // it. b and t are the expected bottom and top in points.
    struct Case {
        Part edge;
        RectInt band;
        bool inside;
        float b, t;
    };
    // With an empty band the inside rows collapse to a line on the matching safe edge, 2310 for
    // the top and 96 for the bottom, while the outside rows keep the full safe height.
    const Case cases[] = {
        {Part::None, none, true, 0, 0},          {Part::None, none, false, 96, 2310},
        {Part::Top, top, true, 2156, 2310},      {Part::Top, top, false, 96, 2156},
        {Part::Top, none, true, 2310, 2310},     {Part::Top, none, false, 96, 2310},
        {Part::Bottom, none, true, 96, 96},      {Part::Bottom, none, false, 96, 2310},
    };
    for (const Case& each : cases) {
        const auto [min, max] = GUIArea::AnchorArea(full, 0, safe, each.edge, each.band, each.inside);
        // Scaled back to points to match the table. The edge and the side are printed because all
        // rows share this check.
        EXPECT_FLOAT_EQ(min.y * 2400.0f, each.b) << static_cast<int>(each.edge) << each.inside;
        EXPECT_FLOAT_EQ(max.y * 2400.0f, each.t) << static_cast<int>(each.edge) << each.inside;
    }
}

TEST_F(GUIAreaTest, AHiddenDynamicBannerReservesNothing) {
    GUIArea::Banner bottom;
    bottom.edge = Part::Bottom;
    bottom.dynamic = true;
    // No facade reports a displayed banner: the band is empty.
    auto* safe = Area<GUISafeArea>(bottom);
    auto* band = Area<GUIBannerArea>(bottom);
    ExpectAnchors(safe, {0.0f, 0.04f}, {1.0f, 0.9625f});
    // The banner area keeps its place at the safe edge but has no height: both anchors are 96 /
    // 2400.
    ExpectAnchors(band, {0.0f, 0.04f}, {1.0f, 0.04f});
    GUIArea::Banner top = bottom;
    top.edge = Part::Top;
    auto* topSafe = Area<GUISafeArea>(top);
    auto* topBand = Area<GUIBannerArea>(top);
    ExpectAnchors(topSafe, {0.0f, 0.04f}, {1.0f, 0.9625f});
    ExpectAnchors(topBand, {0.0f, 0.9625f}, {1.0f, 0.9625f});
    // No banner edge: the banner area sits at the window's bottom.
    ExpectAnchors(Area<GUIBannerArea>({}), {0.0f, 0.0f}, {1.0f, 0.0f});
}

TEST_F(GUIAreaTest, ABannerEventForcesOneRefreshAtTheNextUpdate) {
    GUIArea::Banner bottom;
    bottom.edge = Part::Bottom;
    bottom.dynamic = true;
    auto* safe = Area<GUISafeArea>(bottom);
    Screen(1080, 2400, {0, 0, 1080, 2400});
    Frame();  // unforced: nothing yet
    ExpectAnchors(safe, {0.0f, 0.04f}, {1.0f, 0.9625f});
    AdvertisementManager::IBanner::OnAdvertisement().Raise(nullptr, AdvertisementConst::TypesInfo{"default"}, false);
    // The event only raises the flag, even though it reports false for the banner. The next update
    // recomputes the anchors and sets the flag back to 0.
    EXPECT_EQ(safe->FlagForce(), -1);
    Frame();
    ExpectAnchors(safe, {0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(safe->FlagForce(), 0);
}

TEST_F(GUIAreaTest, TheSlowTickPicksUpARotationAndAZeroWindowLeavesTheAnchors) {
    auto* safe = Area<GUISafeArea>({});
    // In landscape the insets move to the x axis, where 96 / 2400 and 2310 / 2400 give the same
    // fractions as before.
    Screen(2400, 1080, {96, 0, 2214, 1080});
    GUILauncher::OnUserUpdate().Raise(0.7f, 0.7f);
    Frame();
    ExpectAnchors(safe, {0.04f, 0.0f}, {0.9625f, 1.0f});
    // A window without size offers nothing to divide by, so the last good anchors must survive the
    // refresh.
    Screen(0, 0, {0, 0, 0, 0});
    GUILauncher::OnUserUpdate().Raise(0.7f, 0.7f);
    Frame();
    ExpectAnchors(safe, {0.04f, 0.0f}, {0.9625f, 1.0f});
    Screen(1080, 2400, {0, 96, 1080, 2214});
    GUILauncher::OnUserUpdate().Raise(0.7f, 0.7f);
    Frame();
    // The zero window leaves no lasting effect: the next valid layout is taken up as usual.
    ExpectAnchors(safe, {0.0f, 0.04f}, {1.0f, 0.9625f});
}

TEST_F(GUIAreaTest, WithoutAWindowTheAreaKeepsItsAnchors) {
    // Removed before the area is built, so enabling it finds no window and the anchors stay at
    // their initial centre.
    App::SetWindow(nullptr);
    auto* safe = Area<GUISafeArea>({});
    ExpectAnchors(safe, {0.5f, 0.5f}, {0.5f, 0.5f});
}

}  // namespace
}  // namespace Quorvik::Engine
