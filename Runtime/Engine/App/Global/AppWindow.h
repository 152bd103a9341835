/*
 * Declares the window object that other code asks for screen figures, along with two small helpers
 * it hands out for unit conversion and banner placement. The figures fall into two groups: those
 * fixed by the constructor, and the size, safe area and cutouts that Refresh replaces. A listener
 * on either static event reads the new values from the window, as the events carry none. The
 * helpers keep a plain pointer to the window, so they must not be used after it is gone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Values/CornersValue.h"
#include "Runtime/Engine/Values/PaddingValue.h"
#include "Runtime/Engine/Values/ViewValue.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The screen in the unit systems of the native side and the engine, with the window size,
// safe area and cutouts kept at most a quarter second old.
class App::AppWindow {
public:
    using SpaceType = ViewValue::SpaceType;

    // What the native app manager reports; a value not above 0 falls back to the engine's.
    struct NativeScreen {
        bool tablet = false;
        Vantor::Vector2Int resolution;  // display pixels
        Vantor::Rect layout;            // the view on the display
        float density = 1.0f;           // layout units to display pixels
        SpaceType space = SpaceType::LeftBottom;
    };

    class UtilityConvertor;
    class UtilityBanner;

    // A screen mode of the engine: pixels and refresh rate.
    struct Resolution {
        int32_t width = 0;
        int32_t height = 0;
        int32_t refreshRate = 0;
        // The refresh rate counts too: 1080 by 1920 at 60 and at 120 are different modes.
        bool operator==(const Resolution&) const = default;
    };

    // Static, so shared by every AppWindow; a listener is not told which one raised it.
    static inline Vantor::Event<> OnUpdateSize;
    static inline Vantor::Event<> OnUpdateSafe;

    AppWindow();  // the native app manager's answers
    explicit AppWindow(const NativeScreen& native);
    ~AppWindow();
    // The tick's lambda captures this window's address, so a copy would hold a handle to a
    // subscription that refreshes the original.
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    bool Tablet() const { return tablet; }
    float DPI() const { return dpi; }
    Vantor::Vector2Int NativeDisplayResolution() const { return nativeDisplayResolution; }
    Vantor::Vector2Int VantorDisplayResolution() const { return vantorDisplayResolution; }
    Vantor::Vector2Int DisplayResolution() const { return displayResolution; }
    Vantor::Vector2Int NativeViewResolution() const { return nativeViewResolution; }
    Vantor::Vector2Int ViewResolution() const { return viewResolution; }
    Vantor::Vector2Int VantorRenderResolution() const { return vantorRenderResolution; }
    Vantor::Vector2Int RenderResolution() const { return renderResolution; }
    float DSP() const { return dsp; }
    // Worked out at each call from the current screen, unlike the stored DRP.
    Vantor::Vector2 DQP() const;
    Vantor::Vector2 DRP() const { return drp; }
    SpaceType ViewSpaceVantor() const { return viewSpaceVantor; }
    SpaceType ViewSpaceDisplay() const { return viewSpaceDisplay; }
    const ViewValue& ViewLayout() const { return viewLayout; }

    UtilityConvertor Converter() const;
    UtilityBanner Banner() const;

    // As of the last Refresh; RuntimeSize asks the engine instead.
    Vantor::Vector2Int Size() const { return cacheSize; }
    Vantor::Rect Safe() const { return cacheSafe; }
    // Refers to the cache itself, which Refresh overwrites; copy it to keep the old list.
    const std::vector<Vantor::Rect>& Cutouts() const { return cacheCutouts; }
    static Vantor::Vector2Int RuntimeSize();
    // The engine's current screen resolution, asked at every call.
    static Resolution ScreenResolution();
    Vantor::Vector2 Center() const;
    Vantor::Vector3 Center(float distance) const;
    Vantor::Vector2 Center(const PaddingValue& padding) const;
    Vantor::Vector3 Center(float distance, const PaddingValue& padding) const;
    CornersValue Corners() const { return Corners(PaddingValue(), 0.0f); }
    CornersValue Corners(float distance) const { return Corners(PaddingValue(), distance); }
    CornersValue Corners(const PaddingValue& padding, float distance) const;
    PaddingValue Corners(const CornersValue& corners) const;

    // Reads the engine's screen now; raises OnUpdateSize, then OnUpdateSafe, on a change.
    void Refresh();

private:
    bool tablet = false;
    float dpi = 0.0f;
    Vantor::Vector2Int nativeDisplayResolution;
    Vantor::Vector2Int vantorDisplayResolution;
    // Per axis the first positive of native display, engine display and screen, so the width can
    // come from one source and the height from another.
    Vantor::Vector2Int displayResolution;
    Vantor::Vector2Int nativeViewResolution;
    // The native view size, or displayResolution on an axis where that is not positive.
    Vantor::Vector2Int viewResolution;
    Vantor::Vector2Int vantorRenderResolution;
    // The engine's render size, with viewResolution as the fallback per axis. It is fixed at
    // construction and is the base that DQP compares the current screen with.
    Vantor::Vector2Int renderResolution;
    // Display pixels per layout unit: at 3, a 320 wide layout is 960 pixels.
    float dsp = 1.0f;
    Vantor::Vector2 drp{1.0f, 1.0f};
    SpaceType viewSpaceVantor = SpaceType::LeftBottom;
    SpaceType viewSpaceDisplay = SpaceType::LeftBottom;
    // The view's rectangle inside the display, in display pixels and the native space;
    // DisplayToView works from it.
    ViewValue viewLayout;
    Vantor::Vector2Int cacheSize;
    Vantor::Rect cacheSafe;
    std::vector<Vantor::Rect> cacheCutouts;
    Vantor::EventHandle refresh;
};

// Conversions between the unit systems; without a window every factor is 1.
class App::AppWindow::UtilityConvertor {
public:
    explicit UtilityConvertor(const AppWindow* window);
    Vantor::Vector2 LayoutToPixels(Vantor::Vector2 value) const;
    Vantor::Rect LayoutToPixels(const Vantor::Rect& value) const;
    Vantor::Vector2 PixelsToTexels(Vantor::Vector2 value) const;
    Vantor::Rect PixelsToTexels(const Vantor::Rect& value) const;
    Vantor::Vector2 TexelsToPoints(Vantor::Vector2 value) const;
    Vantor::Rect TexelsToPoints(const Vantor::Rect& value) const;
    Vantor::Rect DisplayToView(const Vantor::Rect& value) const;
    Vantor::Rect ViewPixelsToPoints(const Vantor::Rect& value) const;
    // For a rectangle measured on the whole display. One already relative to the view goes through
    // ViewPixelsToPoints, or the view's offset would be applied twice.
    Vantor::Rect DisplayPixelsToPoints(const Vantor::Rect& value) const;
    Vantor::Rect DisplayLayoutToPoints(const Vantor::Rect& value) const;

private:
    const AppWindow* window;
    SpaceType vantorSpace = SpaceType::LeftBottom;
    SpaceType displaySpace = SpaceType::LeftBottom;
};

// Banner placement in points.
class App::AppWindow::UtilityBanner {
public:
    explicit UtilityBanner(const AppWindow* window);
    // In layout units, larger for a tablet; no window counts as not a tablet.
    Vantor::Vector2 SizeLayout() const;
    Vantor::Vector2 SizePoints(Vantor::Vector2 sizeLayout) const;
    Vantor::Vector2 SizePoints() const { return SizePoints(SizeLayout()); }
    // A true up chooses the safe area's top edge, false its bottom; sizePoints must already be in
    // points.
    Vantor::Rect SafePoints(Vantor::Vector2 sizePoints, const Vantor::Rect& safePoints, Vantor::Vector2Int windowPoints,
                            bool up) const;
    Vantor::Rect SafePoints(Vantor::Vector2 sizePoints, bool up) const;
    Vantor::Rect SafePoints(bool up) const { return SafePoints(SizePoints(), up); }
    Vantor::Rect NativePoints(const Vantor::Rect& bannerLayout) const;
    // Returns one of the two rectangles whole and never mixes their sides.
    static Vantor::Rect CachePoints(const Vantor::Rect& tempPoints, const Vantor::Rect& cachePoints);

private:
    const AppWindow* window;
    SpaceType vantor = SpaceType::LeftBottom;
};

}  // namespace Quorvik::Engine
