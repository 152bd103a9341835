/*
 * Keeps the process-wide quality values in one State object, which the static getters and setters
 * reach through S(). Nothing here locks, so callers must not write from one thread while another
 * reads or writes.
 */
#include "Vantor/Render/QualitySettings.h"

#include <algorithm>

namespace Vantor {
namespace {

// The initializers are the defaults that Reset restores, because it assigns a fresh State; a field
// added here is covered by Reset without further code.
struct State {
    int32_t antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::Disable;
    float dpiFactor = 1.0f;
    int32_t vSyncCount = 0;
    AnisotropicFiltering anisotropic = AnisotropicFiltering::Enable;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int32_t QualitySettings::antiAliasing() { return S().antiAliasing; }
void QualitySettings::SetAntiAliasing(int32_t value) { S().antiAliasing = value; }
ShadowQuality QualitySettings::shadows() { return S().shadows; }
void QualitySettings::SetShadows(ShadowQuality value) { S().shadows = value; }
float QualitySettings::resolutionScalingFixedDPIFactor() { return S().dpiFactor; }
void QualitySettings::SetResolutionScalingFixedDPIFactor(float value) { S().dpiFactor = value; }
int32_t QualitySettings::vSyncCount() { return S().vSyncCount; }
// The only setter that alters its input: 7 is stored as 4 and -1 as 0.
void QualitySettings::SetVSyncCount(int32_t value) { S().vSyncCount = std::clamp(value, 0, 4); }
AnisotropicFiltering QualitySettings::anisotropicFiltering() { return S().anisotropic; }
void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering value) { S().anisotropic = value; }
void QualitySettings::Reset() { S() = State(); }

}  // namespace Vantor
