/*
 * Gives the base effect a plain copy and a downscale of at least 1, so 0.5 reads as 1.
 */
#include "Runtime/Engine/Camera/CameraEffect.h"

#include <algorithm>

namespace Quorvik::Engine {

float CameraEffect::Downscale() const { return std::max(1.0f, renderDownscale); }

void CameraEffect::Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) { Vantor::Graphics::Blit(pre, post); }

}  // namespace Quorvik::Engine
