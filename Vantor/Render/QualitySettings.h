#pragma once

#include <cstdint>

namespace Vantor {

enum class ShadowQuality : int32_t { Disable = 0, HardOnly = 1, All = 2 };
enum class AnisotropicFiltering : int32_t { Disable = 0, Enable = 1, ForceEnable = 2 };

// The engine's render quality switches. The target frame rate is the application's
// (Application::targetFrameRate); it applies only while vSyncCount is 0.
class QualitySettings {
public:
    // Multisample count: 0, 2, 4 or 8; other values are kept as given.
    static int32_t antiAliasing();
    static void SetAntiAliasing(int32_t value);
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality value);
    // The factor by which fixed-DPI scaling multiplies the target DPI; 1 until set.
    static float resolutionScalingFixedDPIFactor();
    static void SetResolutionScalingFixedDPIFactor(float value);
    // Display syncs per frame, 0..4; values outside are clamped.
    static int32_t vSyncCount();
    static void SetVSyncCount(int32_t value);
    static AnisotropicFiltering anisotropicFiltering();
    static void SetAnisotropicFiltering(AnisotropicFiltering value);

    // Back to the defaults: no anti-aliasing, no shadows, factor 1, vSync 0, filtering enabled.
    static void Reset();
};

}  // namespace Vantor
