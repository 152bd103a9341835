#include "Vantor/Render/Graphics.h"

#include <mutex>

#include "Vantor/Render/Material.h"
#include "Vantor/Render/RenderRecorder.h"
#include "Vantor/Render/RenderTexture.h"

namespace Vantor {
namespace {

using RT = RenderTextureFormat;
using GF = GraphicsFormat;

struct State {
    std::mutex lock;
    std::set<RT> renderTextures;
    std::set<RT> randomWrites;
    std::set<GF> renders;
    bool compute = true;

    State() { Defaults(); }
    void Defaults() {
        compute = true;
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

bool Graphics::SupportsComputeShaders() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.compute;
}

void Graphics::SetComputeShaders(bool supported) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.compute = supported;
}

void Graphics::Blit(const Texture* source, RenderTexture* destination) {
    Blit(source, destination, Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f));
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, Vector2 scale, Vector2 offset) {
    RenderOperation operation;
    operation.source = source;
    operation.destination = destination;
    operation.scale = scale;
    operation.offset = offset;
    RenderRecorder::Record(std::move(operation));
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, Material* material, int32_t pass) {
    RenderOperation operation;
    operation.source = source;
    operation.destination = destination;
    operation.materialObject = material;
    if (material != nullptr) operation.material = *material;
    operation.pass = pass;
    RenderRecorder::Record(std::move(operation));
}

void Graphics::ClearRenderTarget(RenderTexture* target, Color color) {
    RenderOperation operation;
    operation.kind = RenderOperation::Kind::Clear;
    operation.destination = target;
    operation.color = color;
    RenderRecorder::Record(std::move(operation));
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
