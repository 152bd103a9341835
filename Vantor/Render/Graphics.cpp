#include "Vantor/Render/Graphics.h"

#include <mutex>

namespace Vantor {
namespace {

using RT = RenderTextureFormat;
using GF = GraphicsFormat;

struct State {
    std::mutex lock;
    std::set<RT> renderTextures;
    std::set<RT> randomWrites;
    std::set<GF> renders;

    State() { Defaults(); }
    void Defaults() {
        renderTextures = {RT::ARGB32, RT::Depth, RT::ARGBHalf, RT::Shadowmap, RT::RGB565, RT::ARGB4444,
                          RT::ARGB1555, RT::Default, RT::DefaultHDR, RT::RGHalf, RT::RHalf, RT::R8, RT::BGRA32,
                          RT::RGB111110Float, RT::RG16};
        randomWrites = {RT::ARGB32, RT::ARGBHalf, RT::RHalf, RT::R8, RT::RGHalf};
        renders = {GF::R8_UNorm, GF::R8G8_UNorm, GF::R8G8B8A8_SRGB, GF::R8G8B8A8_UNorm, GF::R16_SFloat,
                   GF::R16G16_SFloat, GF::R16G16B16A16_SFloat, GF::B10G11R11_UFloatPack32, GF::D24_UNorm_S8_UInt};
    }
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

bool Graphics::SupportsRenderTextureFormat(RenderTextureFormat format) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.renderTextures.count(format) > 0;
}

bool Graphics::SupportsRandomWrite(RenderTextureFormat format) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.randomWrites.count(format) > 0;
}

bool Graphics::IsFormatSupported(GraphicsFormat format, FormatUsage) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.renders.count(format) > 0;
}

void Graphics::SetRenderTextureFormats(std::set<RenderTextureFormat> formats) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.renderTextures = std::move(formats);
}

void Graphics::SetRandomWriteFormats(std::set<RenderTextureFormat> formats) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.randomWrites = std::move(formats);
}

void Graphics::SetRenderFormats(std::set<GraphicsFormat> formats) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.renders = std::move(formats);
}

void Graphics::Reset() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.Defaults();
}

}  // namespace Vantor
