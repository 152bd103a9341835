/*
 * Works out the scale factor and reference pixels per unit that a canvas scaler asks for and
 * applies them to a canvas. ExtHandle picks the calculation from the render mode and the scaler's
 * mode, and ExtScale passes its pair to two setters that ignore values that are not positive, so
 * (0, 0) means "change nothing". The canvas measured is the one found through the scaler, while
 * the canvas changed is the caller's argument. The renderer helpers at the end are independent of
 * this and forward only to living renderers.
 */
#include "Runtime/Engine/Extensions/CanvasExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Vantor/Device/Device.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Display.h"

namespace Quorvik::Engine {

using Vantor::Canvas;
using Vantor::CanvasRenderer;
using Vantor::CanvasScaler;
using Vantor::Object;

namespace {

// A dead scaler and a missing or dead canvas both give nullptr, so callers need a single check.
Canvas* CanvasOf(const CanvasScaler* scaler) {
    if (!Object::IsAlive(scaler)) return nullptr;
    Canvas* canvas = scaler->GetComponent<Canvas>();
    return Object::IsAlive(canvas) ? canvas : nullptr;
}

}  // namespace

bool CanvasExtension::Approximately(float a, float b) {
    constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the values: at 1000 it is about 0.001, so 1000 and 1000.0005 match
    // while 1000 and 1000.002 do not. The tiny floor keeps it above zero, without which 0 would
    // not match 0 under the strict comparison. NaN matches nothing.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
}

void CanvasExtension::ExtScaleFactor(Canvas* canvas, float value) {
    // The test also rejects NaN, which fails every comparison.
    if (Object::IsAlive(canvas) && value > 0.0f) canvas->SetScaleFactor(value);
}

void CanvasExtension::ExtReferencePixelsPerUnit(Canvas* canvas, float value) {
    if (Object::IsAlive(canvas) && value > 0.0f) canvas->SetReferencePixelsPerUnit(value);
}

void CanvasExtension::ExtScale(Canvas* canvas, Pair pair) {
    // The halves are applied independently: (0, 100) leaves the scale factor alone and still sets
    // the pixels per unit.
    ExtScaleFactor(canvas, pair.first);
    ExtReferencePixelsPerUnit(canvas, pair.second);
}

void CanvasExtension::ExtScale(Canvas* canvas, Pair pair, Pair previous) {
    // The comparison is with the caller's previous pair, not with the canvas, so a value changed
    // elsewhere stays until the scaler's own result changes.
    if (!Approximately(pair.first, previous.first)) ExtScaleFactor(canvas, pair.first);
    if (!Approximately(pair.second, previous.second)) ExtReferencePixelsPerUnit(canvas, pair.second);
}

void CanvasExtension::ExtScale(Canvas* canvas, const CanvasScaler* scaler) { ExtScale(canvas, ExtHandle(scaler)); }

CanvasExtension::Pair CanvasExtension::ExtScale(Canvas* canvas, const CanvasScaler* scaler, Pair previous) {
    Pair pair = ExtHandle(scaler);
    ExtScale(canvas, pair, previous);
    // Returned for the caller to pass as `previous` next time, even when nothing was set.
    return pair;
}

CanvasExtension::Pair CanvasExtension::ExtHandle(const CanvasScaler* scaler) {
    Canvas* canvas = CanvasOf(scaler);
    if (canvas == nullptr || !canvas->isRootCanvas()) return {0.0f, 0.0f};
    // Tested before the scale mode, so a world-space canvas ignores uiScaleMode.
    if (canvas->renderMode() == Vantor::RenderMode::WorldSpace) return ExtHandleWorldCanvas(scaler);
    switch (scaler->uiScaleMode) {
        case CanvasScaler::ScaleMode::ConstantPixelSize: return ExtHandleConstantPixelSize(scaler);
        case CanvasScaler::ScaleMode::ScaleWithScreenSize: return ExtHandleScaleWithScreenSize(scaler);
        case CanvasScaler::ScaleMode::ConstantPhysicalSize: return ExtHandleConstantPhysicalSize(scaler);
    }
    // Reached only when uiScaleMode holds none of the listed values; the setters then change
    // nothing.
    return {0.0f, 0.0f};
}

CanvasExtension::Pair CanvasExtension::ExtHandleWorldCanvas(const CanvasScaler* scaler) {
    if (CanvasOf(scaler) == nullptr) return {0.0f, 0.0f};
    return {scaler->dynamicPixelsPerUnit, scaler->referencePixelsPerUnit};
}

CanvasExtension::Pair CanvasExtension::ExtHandleConstantPixelSize(const CanvasScaler* scaler) {
    if (CanvasOf(scaler) == nullptr) return {0.0f, 0.0f};
    return {scaler->scaleFactor, scaler->referencePixelsPerUnit};
}

CanvasExtension::Pair CanvasExtension::ExtHandleConstantPhysicalSize(const CanvasScaler* scaler) {
    if (CanvasOf(scaler) == nullptr) return {0.0f, 0.0f};
    float dpi = Vantor::Device::Profile().dpi;
    // A reported dpi of 0 gives no usable scale, so the scaler's fallback takes its place.
    if (dpi == 0.0f) dpi = scaler->fallbackScreenDPI;
    float k = 1.0f;
    switch (scaler->physicalUnit) {
        case CanvasScaler::Unit::Centimeters: k = 2.54f; break;
        case CanvasScaler::Unit::Millimeters: k = 25.4f; break;
        case CanvasScaler::Unit::Inches: k = 1.0f; break;
        case CanvasScaler::Unit::Points: k = 72.0f; break;
        case CanvasScaler::Unit::Picas: k = 6.0f; break;
    }
    // Here k is the number of units in an inch. With 96 dpi, points, 100 reference pixels per unit
    // and a sprite dpi of 96, the pair is 96 / 72 = 1.33 and 72 * 100 / 96 = 75.
    return {dpi / k, k * scaler->referencePixelsPerUnit / scaler->defaultSpriteDPI};
}

CanvasExtension::Pair CanvasExtension::ExtHandleScaleWithScreenSize(const CanvasScaler* scaler) {
    Canvas* canvas = CanvasOf(scaler);
    if (canvas == nullptr) return {0.0f, 0.0f};
    Vantor::Vector2 size = canvas->renderingDisplaySize();
    int32_t display = canvas->targetDisplay();
    auto displays = Vantor::Display::displays();
    // Display 0, or an index beyond the list, keeps the size the canvas reported.
    if (display > 0 && display < static_cast<int32_t>(displays.size())) {
        const auto& target = displays[static_cast<std::size_t>(display)];
        size = Vantor::Vector2(static_cast<float>(target.renderingWidth), static_cast<float>(target.renderingHeight));
    }
    Vantor::Vector2 reference = scaler->referenceResolution;
    float scale = 0.0f;
    switch (scaler->screenMatchMode) {
        case CanvasScaler::ScreenMatchMode::MatchWidthOrHeight: {
            float a = std::log2(size.x / reference.x);
            float b = std::log2(size.y / reference.y);
            float m = std::clamp(scaler->matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms makes doubling and halving cancel out: width ratio 2 and height
            // ratio 0.5 at m = 0.5 give 2^0 = 1, where a plain average would give 1.25.
            scale = std::pow(2.0f, a + (b - a) * m);
            break;
        }
        case CanvasScaler::ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area visible: 1920x1080 against 800x600
            // gives min(2.4, 1.8) = 1.8. Shrink would take 2.4 and cut the visible height to 450
            // units.
            scale = std::min(size.x / reference.x, size.y / reference.y);
            break;
        case CanvasScaler::ScreenMatchMode::Shrink:
            scale = std::max(size.x / reference.x, size.y / reference.y);
            break;
    }
    return {scale, scaler->referencePixelsPerUnit};
}

// A missing renderer reads as not culled.
bool CanvasExtension::ExtCull(const CanvasRenderer* renderer) { return Object::IsAlive(renderer) && renderer->cull(); }

void CanvasExtension::ExtCull(CanvasRenderer* renderer, bool value) {
    if (Object::IsAlive(renderer)) renderer->SetCull(value);
}

void CanvasExtension::ExtEnableRectClipping(CanvasRenderer* renderer, Vantor::Rect rect) {
    if (Object::IsAlive(renderer)) renderer->EnableRectClipping(rect);
}

void CanvasExtension::ExtDisableRectClipping(CanvasRenderer* renderer) {
    if (Object::IsAlive(renderer)) renderer->DisableRectClipping();
}

void CanvasExtension::ExtClippingSoftness(CanvasRenderer* renderer, Vantor::Vector2 softness) {
    if (Object::IsAlive(renderer)) renderer->SetClippingSoftness(softness);
}

}  // namespace Quorvik::Engine
