/*
 * Works out which part of the window an element covers and writes it to the rectangle as anchors,
 * that is, fractions of the window size. A refresh takes the window and safe area, lets
 * ResizeAreaSafe decide whether to go on and get a banner band from the subclass, then lets
 * ResizeAreaFull record the inputs and get the anchors from the subclass. Start, enable and
 * disable refresh at once, while the user tick only sets flagForce, which the next OnEventUpdate
 * acts on.
 */
#include "Runtime/Engine/GUI/GUIArea.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/App/Global/AppWindow.h"

namespace Quorvik::Engine {

namespace {

using Vantor::RectInt;
using Vantor::Vector2;
using Vantor::Vector2Int;

bool HasEdge(int32_t set, GUIArea::Edge edge) {
    const auto flag = static_cast<int32_t>(edge);
    return (set & flag) == flag;
}

int32_t Truncate(float value) { return static_cast<int32_t>(std::trunc(value)); }

// Origin and size are cut separately, so the far edge can move by more than a point: x 10.6 with
// width 5.6 ends at 16.2, but becomes 10 and 5 and ends at 15.
RectInt Truncate(const Vantor::Rect& rect) {
    return {Truncate(rect.x), Truncate(rect.y), Truncate(rect.width), Truncate(rect.height)};
}

// Width and height made non-negative, the same corners kept.
RectInt Normalised(const RectInt& rect) { return {rect.xMin(), rect.yMin(), rect.xMax() - rect.xMin(), rect.yMax() - rect.yMin()}; }

// A square counts as landscape, as it does in FullPoints.
bool Portrait(const RectInt& full) { return full.height > full.width; }

}  // namespace

bool GUIArea::FlagSimulate() const { return simulateEditor && App::Platform().IsEditor(); }

RectInt GUIArea::FullPoints(bool simulate) {
    if (simulate) {
        const App::AppWindow* window = App::Window();
        // With no window the simulation takes the portrait size.
        const bool portrait = window == nullptr || window->Size().y > window->Size().x;
        return portrait ? RectInt(0, 0, 786, 1704) : RectInt(0, 0, 1704, 786);
    }
    const App::AppWindow* window = App::Window();
    if (window == nullptr) return {};
    return {0, 0, window->Size().x, window->Size().y};
}

// In the simulated portrait window of 786 by 1704 the safe area starts at y 68 and is 1704 - 118 -
// 68 = 1518 high, so it ends at 1586, 118 below the top. In landscape each side loses 118 and the
// bottom 42, while the top loses nothing.
RectInt GUIArea::SafePoints(const RectInt& full, bool simulate) {
    if (simulate) {
        if (Portrait(full)) return {0, 68, full.width, full.height - 118 - 68};
        return {118, 42, full.width - 118 - 118, full.height - 42};
    }
    const App::AppWindow* window = App::Window();
    if (window == nullptr) return {};
    return Normalised(Truncate(window->Safe()));
}

RectInt GUIArea::BannerPoints(const RectInt& full, const RectInt& safe, const Banner& banner, bool simulate) {
    if (banner.edge == Part::None) return {};
    RectInt band;
    // Simulation never asks the facade for a rectangle, even when the percent is negative.
    if (!simulate && banner.percent < 0) {
        const Vantor::Rect points = std::all_of(banner.type.begin(), banner.type.end(), [](unsigned char c) { return std::isspace(c) != 0; })
                                        ? AdvertisementManager::PointsBanner()
                                        : AdvertisementManager::PointsBanner(AdvertisementConst::TypesInfo{banner.type});
        band = Truncate(points);
    } else {
        Vector2 size;
        const App::AppWindow* window = App::Window();
        if (simulate) {
            const Vector2 standard = window != nullptr ? window->Banner().SizePoints() : Vector2(320.0f, 50.0f);
            size = Portrait(full) ? standard * 2.0f : Vector2(standard.y, standard.x) * 2.0f;
        } else {
            // Multiplied before the integer division, because 7 / 100 alone would be 0: 7 percent
            // of a safe height of 1518 is 10626 / 100 = 106.
            size = {static_cast<float>(banner.percent * safe.width / 100),
                    static_cast<float>(banner.percent * safe.height / 100)};
        }
        // At the top or the bottom edge of the safe area.
        const float y = banner.edge == Part::Top ? static_cast<float>(safe.yMax()) - size.y : static_cast<float>(safe.yMin());
        band = Truncate(Vantor::Rect(static_cast<float>(safe.xMin()), y, size.x, size.y));
    }
    // A dynamic banner that is not displayed takes no room, in simulation too.
    if (banner.dynamic && !AdvertisementManager::DisplayBanner()) return {};
    return band;
}

// Only the vertical bounds of the band matter; left and right come from the safe area or the
// window. With a window height of 1704, a safe area from 68 to 1586 and a bottom band from 68 to
// 168, the banner area gets vertical anchors 68 / 1704 and 168 / 1704, about 0.04 and 0.099, and
// the remaining area runs from 0.099 to about 0.931.
GUIArea::Anchors GUIArea::AnchorArea(const RectInt& full, int32_t edge, const RectInt& safe, Part bandEdge,
                                     const RectInt& band, bool bandInside) {
    const int32_t B = HasEdge(edge, Edge::Bottom) ? full.yMin() : safe.yMin();
    const int32_t T = HasEdge(edge, Edge::Top) ? full.yMax() : safe.yMax();
    const int32_t L = HasEdge(edge, Edge::Left) ? full.xMin() : safe.xMin();
    const int32_t R = HasEdge(edge, Edge::Right) ? full.xMax() : safe.xMax();
    const bool empty = band.width == 0 && band.height == 0;
    int32_t b = B, t = T;
    switch (bandEdge) {
        case Part::None:
            // Without a banner edge the banner area collapses to zero height at the window's
            // bottom, and the remaining area stays uncut.
            if (bandInside) b = t = 0;
            break;
        case Part::Bottom:
            if (bandInside) t = std::max(B, band.yMax());
            else b = std::max(B, band.yMax());
            break;
        case Part::Top: {
            // An empty band has yMin 0, which would drag the edge down to the bottom of the
            // window. T in its place gives a banner area of no height and cuts nothing from the
            // remaining area.
            const int32_t bandMin = empty ? T : band.yMin();
            if (bandInside) b = std::min(T, bandMin);
            else t = std::min(T, bandMin);
            break;
        }
    }
    // Width and height must not be 0 here; RefreshArea returns early for such a window, a direct
    // caller has to check for itself.
    const auto w = static_cast<float>(full.width);
    const auto h = static_cast<float>(full.height);
    return {Vector2(static_cast<float>(L) / w, static_cast<float>(b) / h),
            Vector2(static_cast<float>(R) / w, static_cast<float>(t) / h)};
}

Vector2Int GUIArea::Convert(Vector2 value) { return {Truncate(value.x), Truncate(value.y)}; }

std::pair<Vector2Int, Vector2Int> GUIArea::Convert(Vector2 min, Vector2 max) { return {Convert(min), Convert(max)}; }

void GUIArea::RefreshArea(const RectInt& full, bool force) { RefreshArea(full, force, FlagSimulate()); }

void GUIArea::RefreshArea(const RectInt& full, bool force, bool simulate) {
    RefreshArea(full, SafePoints(full, simulate), force, simulate);
}

void GUIArea::RefreshArea(const RectInt& full, const RectInt& safe, bool force, bool simulate) {
    // No window to divide by: the anchors stay, and the next sized refresh applies.
    if (full.width <= 0 || full.height <= 0) return;
    RectInt band;
    if (!ResizeAreaSafe(full, safe, force, simulate, band)) return;
    Anchors anchor;
    if (!ResizeAreaFull(full, safe, band, anchor)) return;
    Vantor::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin(anchor.first);
    rect->SetAnchorMax(anchor.second);
    // Zero offset and zero size delta leave the rectangle exactly on the span between its anchors.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
}

bool GUIArea::ResizeAreaSafe(const RectInt& full, const RectInt& safe, bool force, bool simulate, RectInt& band) {
    if (!force && full.min() == lastFullLB && full.max() == lastFullRT && safe.min() == lastSafeLB &&
        safe.max() == lastSafeRT)
        return false;
    band = ResizeAreaSafeSpec(full, safe, simulate);
    return true;
}

bool GUIArea::ResizeAreaFull(const RectInt& full, const RectInt& safe, const RectInt& band, Anchors& anchor) {
    // Recorded only when a refresh goes ahead, so the next unforced one compares with the inputs
    // last used.
    lastSafeLB = safe.min();
    lastSafeRT = safe.max();
    lastFullLB = full.min();
    lastFullRT = full.max();
    anchor = ResizeAreaFullAnchor(full, safe, band);
    return true;
}

GUIBehaviour::Event GUIArea::OnLifecycleAwake() {
    return GUIBehaviour::OnLifecycleAwake() | Event::Update | Event::UserUpdate;
}

void GUIArea::OnLifecycleStart() {
    // Drops a pending request, since the refresh happens right here.
    flagForce = 0;
    RefreshArea(FullPoints(FlagSimulate()), false);
    GUIBehaviour::OnLifecycleStart();
}

void GUIArea::OnLifecycleEnable(bool refresh) {
    flagForce = 0;
    RefreshArea(FullPoints(FlagSimulate()), true);
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUIArea::OnLifecycleDisable(bool refresh) {
    flagForce = 0;
    RefreshArea(FullPoints(FlagSimulate()), true);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIArea::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    // Each forced refresh counts a negative value up by one, so -1 gives a single refresh and -3
    // gives one in each of three updates.
    if (flagForce != 0) {
        RefreshArea(FullPoints(FlagSimulate()), true);
        ++flagForce;
    }
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

void GUIArea::OnEventUserUpdate(float deltaTime, float unscaledDeltaTime) {
    // Assigned, not decremented, so repeated requests before the next update still cost one
    // refresh.
    flagForce = -1;
    GUIBehaviour::OnEventUserUpdate(deltaTime, unscaledDeltaTime);
}

}  // namespace Quorvik::Engine
