/*
 * Reads and writes the engine's graphics settings as one preset and keeps the last applied preset
 * in the player's preferences. Launch tries the stored preset, then the named default; the
 * bundle's choice comes after launch and therefore wins. All of these go through the CurrentPreset
 * setter, which applies the four settings and saves them. The current preset is not remembered but
 * read back from the engine, so the IsPreset checks also notice settings changed one by one.
 */
#include "Runtime/Engine/Quality/QualityGlobal.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Render/QualitySettings.h"

namespace Quorvik::Engine {
namespace {

// Converts only A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c); });
    return text;
}

// Guards the divisions below: zero, negative, infinite and NaN values are all refused.
bool Usable(float dpi) { return std::isfinite(dpi) && dpi > 0.0f; }

}  // namespace

void QualityGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<QualityGlobal>("QualityGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<QualityGlobal>("QualityGlobal");
}

float QualityGlobal::ScreenDPI() {
    const App::AppWindow* window = App::Window();
    return window != nullptr ? window->DPI() : 0.0f;
}

float QualityGlobal::TargetDPI() {
    float target = 0.0f;
    if (StringExtension::ExtTryToFloat(AppNative::PackageValue(BundleValueTargetDPI), target) && Usable(target))
        return target;
    return ScreenDPI();
}

// The resolution actually aimed for: a factor of 0.9 with a target of 400 gives 360.
float QualityGlobal::CurrentDPI() { return Vantor::QualitySettings::resolutionScalingFixedDPIFactor() * TargetDPI(); }

PercentValue QualityGlobal::Reduce() {
    const float screen = ScreenDPI();
    if (!Usable(screen)) return PercentValue(0.0f);
    // The clamp keeps a target above the screen's DPI from showing as a negative reduction.
    const float factor = std::clamp(CurrentDPI() / screen, 0.0f, 1.0f);
    return PercentValue(1.0f - factor);
}

void QualityGlobal::Reduce(float value) {
    const float screen = ScreenDPI();
    const float target = TargetDPI();
    if (!Usable(screen) || !Usable(target)) {
        Vantor::QualitySettings::SetResolutionScalingFixedDPIFactor(1.0f);
        return;
    }
    // NaN is handled apart because std::clamp would let it through. The upper limit keeps the
    // factor above zero.
    const float reduce = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, ReduceOverflow);
    // Inverse of the getter: with screen 400, target 320 and reduce 0.1 the factor is 0.9 * 400 /
    // 320 = 1.125; reading back, 1.125 * 320 / 400 = 0.9, a reduction of 0.1.
    Vantor::QualitySettings::SetResolutionScalingFixedDPIFactor((1.0f - reduce) * screen / target);
}

int32_t QualityGlobal::AntiAliasing() { return Vantor::QualitySettings::antiAliasing(); }
void QualityGlobal::AntiAliasing(int32_t value) { Vantor::QualitySettings::SetAntiAliasing(std::clamp(value, 0, 4)); }

int32_t QualityGlobal::Framerate() { return Vantor::Application::targetFrameRate(); }
// The sync count is switched along with the target so that the two do not compete. Any value below
// 1 is stored as -1, so a preset meant to compare equal when read back should use -1, not 0.
void QualityGlobal::Framerate(int32_t value) {
    if (value < 1) {
        Vantor::QualitySettings::SetVSyncCount(1);
        Vantor::Application::SetTargetFrameRate(-1);
    } else {
        Vantor::QualitySettings::SetVSyncCount(0);
        Vantor::Application::SetTargetFrameRate(value);
    }
}

// Every mode except Disable reads as on, while switching on selects hard shadows.
bool QualityGlobal::Shadows() { return Vantor::QualitySettings::shadows() != Vantor::ShadowQuality::Disable; }
void QualityGlobal::Shadows(bool value) {
    Vantor::QualitySettings::SetShadows(value ? Vantor::ShadowQuality::HardOnly : Vantor::ShadowQuality::Disable);
}

QualityPreset QualityGlobal::CurrentPreset() {
    return QualityPreset{PercentValue(Reduce()).ToInt(), Framerate(), AntiAliasing(), Shadows()};
}

void QualityGlobal::CurrentPreset(const QualityPreset& preset) {
    // The preset holds whole percent and the setter takes a fraction: 10 becomes 0.1.
    Reduce(static_cast<float>(preset.reduce) / 100.0f);
    AntiAliasing(preset.antialiasing);
    Framerate(preset.framerate);
    Shadows(preset.shadows);
    // Saves the preset as given, not the clamped values now in force.
    PlayerPrefsUtils::SetObject(PREFS_GRAPHICS_PRESET_KEY, preset);
}

bool QualityGlobal::IsPresetHigh() {
    QualityGlobal* global = nullptr;
    return TryInstance(global) && CurrentPreset() == global->high;
}
bool QualityGlobal::IsPresetMedium() {
    QualityGlobal* global = nullptr;
    return TryInstance(global) && CurrentPreset() == global->medium;
}
bool QualityGlobal::IsPresetLow() {
    QualityGlobal* global = nullptr;
    return TryInstance(global) && CurrentPreset() == global->low;
}
// Behaves like a radio button: true applies the preset, false does nothing, as there is no other
// preset to fall back to.
void QualityGlobal::IsPresetHigh(bool value) {
    QualityGlobal* global = nullptr;
    if (value && TryInstance(global)) CurrentPreset(global->high);
}
void QualityGlobal::IsPresetMedium(bool value) {
    QualityGlobal* global = nullptr;
    if (value && TryInstance(global)) CurrentPreset(global->medium);
}
void QualityGlobal::IsPresetLow(bool value) {
    QualityGlobal* global = nullptr;
    if (value && TryInstance(global)) CurrentPreset(global->low);
}
bool QualityGlobal::IsPresetCustom() {
    QualityGlobal* global = nullptr;
    // Without an instance there is nothing to compare with, so the answer is false, as in the
    // other checks.
    return TryInstance(global) && !CurrentPreset().Equal({global->high, global->medium, global->low});
}

bool QualityGlobal::ApplyNamed(const std::string& name) const {
    if (name == "high") {
        CurrentPreset(high);
    } else if (name == "medium") {
        CurrentPreset(medium);
    } else if (name == "low") {
        CurrentPreset(low);
    } else {
        return false;
    }
    return true;
}

Vantor::Routine QualityGlobal::LaunchGlobal() {
    co_await AppGlobal::LaunchGlobal();
    QualityPreset stored;
    // A stored preset counts only while it still equals one of the three; once their values
    // change, an old one is passed over and the default applies.
    if (PlayerPrefsUtils::TryObject(PREFS_GRAPHICS_PRESET_KEY, stored) && stored.Equal({high, medium, low})) {
        CurrentPreset(stored);
        co_return;
    }
    presetQuality = Lower(presetQuality);
    // An unknown name applies nothing and leaves the engine's settings as they were.
    ApplyNamed(presetQuality);
}

void QualityGlobal::PostLaunchGlobal() {
    if (useBundle) {
        std::string text;
        if (BundleGlobal::ResolveRuntime(presetBundle, text)) {
            // Applying also saves, so the bundle's choice replaces the stored one and is what the
            // next launch finds. A text that names no preset is ignored.
            ApplyNamed(Lower(text));
        } else if (auto* log = Dev::Log()) {
            log->Warning(*this, "Can't find bundle <" + presetBundle + ">");
        }
    }
    AppGlobal::PostLaunchGlobal();
}

}  // namespace Quorvik::Engine
