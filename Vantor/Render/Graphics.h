#pragma once

#include <cstdint>
#include <set>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

class Material;
class RenderTexture;
class Texture;

// Render-texture formats the engine names; values are the engine's.
enum class RenderTextureFormat : int32_t {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGB64 = 10,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
    ARGBInt = 17,
    RGInt = 18,
    RInt = 19,
    BGRA32 = 20,
    RGB111110Float = 22,
    RG32 = 23,
    RGBAUShort = 24,
    RG16 = 25,
    R16 = 28,
};

// A subset of the engine's graphics formats: the ones render targets use.
enum class GraphicsFormat : int32_t {
    None = 0,
    R8_UNorm = 5,
    R8G8_UNorm = 6,
    R8G8B8A8_SRGB = 8,
    R8G8B8A8_UNorm = 4,
    R16_SFloat = 45,
    R16G16_SFloat = 46,
    R16G16B16A16_SFloat = 48,
    R32_SFloat = 49,
    R32G32_SFloat = 50,
    R32G32B32A32_SFloat = 52,
    B10G11R11_UFloatPack32 = 74,
    D24_UNorm_S8_UInt = 92,
};

enum class FormatUsage : int32_t { Sample = 0, Linear = 1, Sparse = 2, Render = 3, Blend = 4, GetPixels = 5, SetPixels = 6 };

// The device's graphics capabilities. Defaults are a mid-range phone's; tests replace them.
class Graphics {
public:
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
    static bool SupportsRandomWrite(RenderTextureFormat format);
    static bool IsFormatSupported(GraphicsFormat format, FormatUsage usage);

    static bool SupportsComputeShaders();
    static void SetComputeShaders(bool supported);

    // Copies, recorded by the render recorder. A pass of -1 runs every pass of the material.
    static void Blit(const Texture* source, RenderTexture* destination);
    static void Blit(const Texture* source, RenderTexture* destination, Vector2 scale, Vector2 offset);
    static void Blit(const Texture* source, RenderTexture* destination, Material* material, int32_t pass = -1);
    // Fills the target (null: the screen) with a colour.
    static void ClearRenderTarget(RenderTexture* target, Color color);

    static void SetRenderTextureFormats(std::set<RenderTextureFormat> formats);
    static void SetRandomWriteFormats(std::set<RenderTextureFormat> formats);
    // The formats supported for rendering; other usages answer as rendering does.
    static void SetRenderFormats(std::set<GraphicsFormat> formats);
    static void Reset();
};

}  // namespace Vantor
