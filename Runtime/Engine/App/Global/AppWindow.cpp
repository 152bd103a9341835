/*
 * Joins the native side's screen figures with the engine's device profile and turns sizes and
 * rectangles from one unit into another. Construction fixes the resolutions, the density and the
 * view's place on the display; Refresh, run from the scene's quarter-second tick, renews just the
 * size, safe area and cutouts. The converter goes from layout units to display pixels, into the
 * view, then to texels and points, each step a method of its own. The banner helper builds on that
 * converter and places a banner against the safe area.
 */
#include "Runtime/Engine/App/Global/AppWindow.h"

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Rect;
using Vantor::Vector2;
using Vantor::Vector2Int;

Rect ToRect(const Vantor::DeviceProfile::Rect& r) { return {r.x, r.y, r.width, r.height}; }

std::vector<Rect> Cutouts(const Vantor::DeviceProfile& device) {
    std::vector<Rect> cutouts;
    for (const auto& c : device.cutouts) cutouts.push_back(ToRect(c));
    return cutouts;
}

// A first value of zero or less counts as missing. Nested calls take the first positive candidate:
// Pick(0, Pick(1080, 720)) gives 1080. If none is positive the last one comes through, even 0, so
// the divisions further on still check for it.
int32_t Pick(int32_t first, int32_t second) { return first > 0 ? first : second; }

Vector2 AsVector(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace

namespace {

App::AppWindow::NativeScreen AskNative() {
    // Refresh does not repeat these queries, so the native figures stay those of construction.
    App::AppWindow::NativeScreen native;
    native.tablet = AppNative::Info::TabletDevice();
    const auto [width, height] = AppNative::Info::ResolutionScreen();
    native.resolution = {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    const auto [x, y, w, h] = AppNative::Info::LayoutScreen();
    native.layout = {x, y, w, h};
    native.density = AppNative::Info::DensityScreen();
    native.space = AppNative::Info::SpaceScreen(ViewValue::SpaceType::LeftBottom);
    return native;
}

}  // namespace

App::AppWindow::AppWindow() : AppWindow(AskNative()) {}

App::AppWindow::AppWindow(const NativeScreen& native) {
    const auto& device = Vantor::Device::Profile();
    tablet = native.tablet;
    dpi = device.dpi;
    const Vector2Int screen(device.screenWidth, device.screenHeight);
    nativeDisplayResolution = native.resolution;
    // The engine's main display is the screen in this stand-in.
    vantorDisplayResolution = screen;
    displayResolution = {Pick(nativeDisplayResolution.x, Pick(vantorDisplayResolution.x, screen.x)),
                         Pick(nativeDisplayResolution.y, Pick(vantorDisplayResolution.y, screen.y))};
    // The cast drops fractions, so a width of 0.8 becomes 0 and falls back to the display width
    // below.
    nativeViewResolution = {static_cast<int32_t>(native.layout.width), static_cast<int32_t>(native.layout.height)};
    viewResolution = {Pick(nativeViewResolution.x, displayResolution.x), Pick(nativeViewResolution.y, displayResolution.y)};
    vantorRenderResolution = screen;
    renderResolution = {Pick(vantorRenderResolution.x, viewResolution.x), Pick(vantorRenderResolution.y, viewResolution.y)};
    dsp = native.density;
    // Texels per view pixel on each axis: rendering 540 wide for a 1080 wide view gives 0.5. A
    // view side of 0 gives 1 instead of a division by zero.
    drp = {viewResolution.x > 0 ? static_cast<float>(renderResolution.x) / static_cast<float>(viewResolution.x) : 1.0f,
           viewResolution.y > 0 ? static_cast<float>(renderResolution.y) / static_cast<float>(viewResolution.y) : 1.0f};
    viewSpaceVantor = SpaceType::LeftBottom;
    viewSpaceDisplay = native.space;
    // The position comes straight from the native layout, the size from the resolution chosen
    // above, so a missing native size makes the view as large as the display.
    viewLayout = ViewValue::New(AsVector(displayResolution), viewSpaceDisplay, Vector2(native.layout.x, native.layout.y),
                                AsVector(viewResolution));
    // The caches are filled before the tick is subscribed, so the first Refresh raises an event
    // only for a real change.
    cacheSize = screen;
    cacheSafe = ToRect(device.safeArea);
    // Qualified because the member Cutouts() would hide the free function here.
    cacheCutouts = Quorvik::Engine::Cutouts(device);
    refresh = App::AppScene::OnTimeOneFourth().Add([this] { Refresh(); });
}

// The subscribed lambda holds this, so it must be removed before the window goes away.
App::AppWindow::~AppWindow() { App::AppScene::OnTimeOneFourth().Remove(refresh); }

// Screen points per render texel, from the screen size at this call, while renderResolution dates
// from construction. If the screen goes from 1080 to 810 wide, x becomes 0.75.
Vantor::Vector2 App::AppWindow::DQP() const {
    const Vector2Int screen = RuntimeSize();
    return {renderResolution.x > 0 ? static_cast<float>(screen.x) / static_cast<float>(renderResolution.x) : 1.0f,
            renderResolution.y > 0 ? static_cast<float>(screen.y) / static_cast<float>(renderResolution.y) : 1.0f};
}

App::AppWindow::Resolution App::AppWindow::ScreenResolution() {
    const auto& device = Vantor::Device::Profile();
    return {device.screenWidth, device.screenHeight, device.screenRefreshRate};
}

Vantor::Vector2Int App::AppWindow::RuntimeSize() {
    const auto& device = Vantor::Device::Profile();
    return {device.screenWidth, device.screenHeight};
}

void App::AppWindow::Refresh() {
    const Vector2Int oldSize = cacheSize;
    const Rect oldSafe = cacheSafe;
    const auto& device = Vantor::Device::Profile();
    cacheSize = {device.screenWidth, device.screenHeight};
    cacheSafe = ToRect(device.safeArea);
    cacheCutouts = Quorvik::Engine::Cutouts(device);
    // The three caches are new by now, so a handler of either event reads matching values. A
    // change in the cutouts alone raises nothing.
    if (cacheSize != oldSize) OnUpdateSize.Raise();
    if (cacheSafe.x != oldSafe.x || cacheSafe.y != oldSafe.y || cacheSafe.width != oldSafe.width ||
        cacheSafe.height != oldSafe.height) {
        OnUpdateSafe.Raise();
    }
}

Vantor::Vector2 App::AppWindow::Center() const {
    return {static_cast<float>(cacheSize.x) * 0.5f, static_cast<float>(cacheSize.y) * 0.5f};
}

Vantor::Vector3 App::AppWindow::Center(float distance) const {
    const Vector2 c = Center();
    return {c.x, c.y, distance};
}

Vantor::Vector2 App::AppWindow::Center(const PaddingValue& padding) const { return padding.Center(AsVector(cacheSize)); }

Vantor::Vector3 App::AppWindow::Center(float distance, const PaddingValue& padding) const {
    const Vector2 c = Center(padding);
    return {c.x, c.y, distance};
}

CornersValue App::AppWindow::Corners(const PaddingValue& padding, float distance) const {
    return CornersValue::New(AsVector(cacheSize), padding, distance);
}

PaddingValue App::AppWindow::Corners(const CornersValue& corners) const {
    return PaddingValue::New(AsVector(cacheSize), corners);
}

App::AppWindow::UtilityConvertor App::AppWindow::Converter() const { return UtilityConvertor(this); }

App::AppWindow::UtilityBanner App::AppWindow::Banner() const { return UtilityBanner(this); }

App::AppWindow::UtilityConvertor::UtilityConvertor(const AppWindow* window) : window(window) {
    if (window != nullptr) {
        vantorSpace = window->viewSpaceVantor;
        displaySpace = window->viewSpaceDisplay;
    }
}

Vantor::Vector2 App::AppWindow::UtilityConvertor::LayoutToPixels(Vector2 value) const {
    const float f = window ? window->dsp : 1.0f;
    return {value.x * f, value.y * f};
}

Vantor::Rect App::AppWindow::UtilityConvertor::LayoutToPixels(const Rect& value) const {
    const float f = window ? window->dsp : 1.0f;
    return {value.x * f, value.y * f, value.width * f, value.height * f};
}

Vantor::Vector2 App::AppWindow::UtilityConvertor::PixelsToTexels(Vector2 value) const {
    const Vector2 f = window ? window->drp : Vector2(1.0f, 1.0f);
    return {value.x * f.x, value.y * f.y};
}

Vantor::Rect App::AppWindow::UtilityConvertor::PixelsToTexels(const Rect& value) const {
    const Vector2 f = window ? window->drp : Vector2(1.0f, 1.0f);
    return {value.x * f.x, value.y * f.y, value.width * f.x, value.height * f.y};
}

Vantor::Vector2 App::AppWindow::UtilityConvertor::TexelsToPoints(Vector2 value) const {
    const Vector2 f = window ? window->DQP() : Vector2(1.0f, 1.0f);
    return {value.x * f.x, value.y * f.y};
}

Vantor::Rect App::AppWindow::UtilityConvertor::TexelsToPoints(const Rect& value) const {
    const Vector2 f = window ? window->DQP() : Vector2(1.0f, 1.0f);
    return {value.x * f.x, value.y * f.y, value.width * f.x, value.height * f.y};
}

Vantor::Rect App::AppWindow::UtilityConvertor::DisplayToView(const Rect& value) const {
    if (window == nullptr) return value;
    // Re-expresses a display rectangle relative to the view, reading the input in the native space
    // and giving the result in the engine's.
    return window->viewLayout.TransformToChild(displaySpace, value, vantorSpace);
}

Vantor::Rect App::AppWindow::UtilityConvertor::ViewPixelsToPoints(const Rect& value) const {
    // For input already relative to the view. With drp.x 0.5 and DQP().x 0.75, a width of 960
    // becomes 480 texels, then 360 points.
    return TexelsToPoints(PixelsToTexels(value));
}

Vantor::Rect App::AppWindow::UtilityConvertor::DisplayPixelsToPoints(const Rect& value) const {
    // The view step comes first because viewLayout is built in display pixels; after scaling, its
    // offset would no longer match.
    return TexelsToPoints(PixelsToTexels(DisplayToView(value)));
}

Vantor::Rect App::AppWindow::UtilityConvertor::DisplayLayoutToPoints(const Rect& value) const {
    return DisplayPixelsToPoints(LayoutToPixels(value));
}

App::AppWindow::UtilityBanner::UtilityBanner(const AppWindow* window) : window(window) {
    if (window != nullptr) vantor = window->viewSpaceVantor;
}

Vantor::Vector2 App::AppWindow::UtilityBanner::SizeLayout() const {
    return window && window->tablet ? Vector2(728.0f, 90.0f) : Vector2(320.0f, 50.0f);
}

Vantor::Vector2 App::AppWindow::UtilityBanner::SizePoints(Vector2 sizeLayout) const {
    // Without a window the result is zero, not the unscaled size the converter would give.
    if (window == nullptr) return {0.0f, 0.0f};
    const auto converter = window->Converter();
    // The size travels as a rectangle at the origin, since the view step takes a Rect; only the
    // width and height are kept.
    const Rect points = converter.DisplayPixelsToPoints(converter.LayoutToPixels(Rect(0.0f, 0.0f, sizeLayout.x, sizeLayout.y)));
    return {points.width, points.height};
}

Vantor::Rect App::AppWindow::UtilityBanner::SafePoints(Vector2 sizePoints, const Rect& safePoints,
                                                       Vector2Int windowPoints, bool up) const {
    // The safe area is a child of the window and the banner a child of the safe area, anchored at
    // its top or bottom left corner with no offset. TransformToParent brings the banner into
    // window coordinates, and Layout gives it in the engine's space.
    const ViewValue safe = ViewValue::New(AsVector(windowPoints), vantor, safePoints);
    const ViewValue banner = ViewValue::New(Vector2(safePoints.width, safePoints.height),
                                            up ? SpaceType::LeftTop : SpaceType::LeftBottom, Vector2(0.0f, 0.0f),
                                            sizePoints);
    return safe.TransformToParent(banner).Subtract().Layout(vantor);
}

Vantor::Rect App::AppWindow::UtilityBanner::SafePoints(Vector2 sizePoints, bool up) const {
    if (window == nullptr) return SafePoints(sizePoints, Rect(), Vector2Int(0, 0), up);
    return SafePoints(sizePoints, window->Safe(), window->Size(), up);
}

Vantor::Rect App::AppWindow::UtilityBanner::NativePoints(const Rect& bannerLayout) const {
    if (window == nullptr) return Rect();
    const auto converter = window->Converter();
    return converter.DisplayPixelsToPoints(converter.LayoutToPixels(bannerLayout));
}

Vantor::Rect App::AppWindow::UtilityBanner::CachePoints(const Rect& tempPoints, const Rect& cachePoints) {
    // The new rectangle wins only if it is larger on both axes: 400 by 60 replaces 320 by 50, but
    // 400 by 50 does not.
    return tempPoints.width > cachePoints.width && tempPoints.height > cachePoints.height ? tempPoints : cachePoints;
}

}  // namespace Quorvik::Engine
