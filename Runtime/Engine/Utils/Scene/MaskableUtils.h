#pragma once

#include <array>
#include <cstdint>

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {
class Canvas;
class Material;
class RectTransform;
}

namespace Quorvik::Engine {

// Stencil set-up of masked interface materials and a canvas-space rectangle. Main thread only.
class MaskableUtils {
public:
    static int32_t Stencil();
    static int32_t StencilOp();
    static int32_t StencilComp();
    static int32_t StencilReadMask();
    static int32_t StencilWriteMask();
    static int32_t ColorMask();

    // Sets a material up for a mask depth (masking is on from 1). True when set up or when
    // nothing was needed; false, with a warning, for a material without the stencil
    // properties while masking is asked for.
    static bool SetStencilMaterial(Vantor::Material* material, int32_t stencilValue);

    // The rectangle around the four world corners of rectTransform in the local space of
    // rootCanvas's outermost canvas: (x min, y min, width, height). Without a rectangle the
    // shared corners stay as the last call left them; without a canvas they stay in world space.
    static Vantor::Rect RectRootCanvas(const Vantor::RectTransform* rectTransform, const Vantor::Canvas* rootCanvas);

    // The shared corner buffer of RectRootCanvas.
    static std::array<Vantor::Vector3, 4>& TempCorners();
};

}  // namespace Quorvik::Engine
