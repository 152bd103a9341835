#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Vantor/Render/Graphics.h"
#include "Vantor/Render/Texture.h"

namespace Vantor {

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class RenderTextureReadWrite : int32_t { Default = 0, Linear = 1, sRGB = 2 };

// What a render texture is made of; temporary textures are pooled by it.
struct RenderTextureDescriptor {
    int32_t width = 0;
    int32_t height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int32_t depthBufferBits = 0;
    bool enableRandomWrite = false;
    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

// A retained off-screen target: size, format, depth bits, random write and whether it was
// created on the device. Temporary ones come from a pool and go back to it.
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    RenderTextureFormat format() const { return desc.colorFormat; }
    int32_t depth() const { return desc.depthBufferBits; }
    RenderTextureReadWrite readWrite() const { return colorSpace; }
    bool enableRandomWrite() const { return desc.enableRandomWrite; }
    void SetEnableRandomWrite(bool value) { desc.enableRandomWrite = value; }
    FilterMode filterMode() const { return filter; }
    void SetFilterMode(FilterMode value) { filter = value; }
    const RenderTextureDescriptor& descriptor() const { return desc; }

    // Fails for an unsupported format or an empty size.
    bool Create();
    bool IsCreated() const { return created; }
    void Release() { created = false; }

    // The target draws go to; null is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    static RenderTexture* GetTemporary(const RenderTextureDescriptor& descriptor);
    // Back to the pool; null and unknown textures are ignored.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporary textures handed out and not released (tests).
    static int32_t TemporaryInUse();
    // Drops the pool and the active target.
    static void ResetAll();

private:
    RenderTextureDescriptor desc;
    RenderTextureReadWrite colorSpace = RenderTextureReadWrite::Default;
    FilterMode filter = FilterMode::Bilinear;
    bool created = false;
};

}  // namespace Vantor
