#pragma once

#include <string>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Quality/QualityPreset.h"
#include "Runtime/Engine/Values/PercentValue.h"

namespace Quorvik::Engine {

// Puts the device's graphics settings into one of three presets: the player's stored choice
// at launch, else the default choice; after launch the configuration bundle may override it.
class QualityGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.QualityGlobal";
    // The largest reduction, as a fraction.
    static constexpr float ReduceOverflow = 0.901f;
    static constexpr const char* BundleValueTargetDPI = "com.quorvik.quality.target.dpi";
    static constexpr const char* PREFS_GRAPHICS_PRESET_KEY = "global.quality.preset";

    static void RegisterTypes();

    QualityPreset high = QualityInfo::PresetHigh;
    QualityPreset medium = QualityInfo::PresetMedium;
    QualityPreset low = QualityInfo::PresetLow;
    std::string presetQuality = "high";
    bool useBundle = true;
    std::string presetBundle = "quality_config";

    Vantor::Routine LaunchGlobal() override;
    void PostLaunchGlobal() override;

    // The window's DPI.
    static float ScreenDPI();
    // The package's target DPI; the screen DPI when it has none, or none usable.
    static float TargetDPI();
    // The fixed-DPI scaling factor times the target DPI.
    static float CurrentDPI();
    // The share of the screen's resolution given up: 0 with a screen DPI of 0.
    static PercentValue Reduce();
    // Clamped to 0..ReduceOverflow; with a screen DPI of 0 the scaling factor stays 1.
    static void Reduce(float value);
    static int32_t AntiAliasing();
    static void AntiAliasing(int32_t value);
    static int32_t Framerate();
    // Below 1: synchronised to the display (one sync a frame) with target -1.
    static void Framerate(int32_t value);
    static bool Shadows();
    static void Shadows(bool value);
    static QualityPreset CurrentPreset();
    // Applies the preset and stores it.
    static void CurrentPreset(const QualityPreset& preset);

    static bool IsPresetHigh();
    static bool IsPresetMedium();
    static bool IsPresetLow();
    static void IsPresetHigh(bool value);
    static void IsPresetMedium(bool value);
    static void IsPresetLow(bool value);
    static bool IsPresetCustom();

private:
    // Applies the preset a lower-cased name gives; false for any other text.
    bool ApplyNamed(const std::string& name) const;
};

}  // namespace Quorvik::Engine
