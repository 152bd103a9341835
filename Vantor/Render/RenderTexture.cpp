/*
 * Implements render targets as retained state, plus a shared pool of temporary ones and the
 * current target. GetTemporary marks a pool entry as used and ReleaseTemporary marks it free
 * again; the texture itself stays in the pool until ResetAll. The pool and the active pointer are
 * unlocked shared state.
 */
#include "Vantor/Render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace Vantor {
namespace {

struct Pooled {
    // Owned through a pointer so that the address handed to callers survives when the pool vector
    // grows.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
};

struct State {
    std::vector<Pooled> pool;
    // Not owned; whoever sets it must keep the texture alive while it is active.
    RenderTexture* active = nullptr;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : Texture("RenderTexture", width, height), colorSpace(readWrite) {
    desc.width = width;
    desc.height = height;
    desc.depthBufferBits = depth;
    desc.colorFormat = format;
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture("RenderTexture", descriptor.width, descriptor.height), desc(descriptor) {}

bool RenderTexture::Create() {
    // A created texture succeeds without being checked again; after Release the size and format
    // tests run anew.
    if (created) return true;
    if (desc.width <= 0 || desc.height <= 0 || !Graphics::SupportsRenderTextureFormat(desc.colorFormat)) return false;
    if (desc.enableRandomWrite && !Graphics::SupportsRandomWrite(desc.colorFormat)) return false;
    created = true;
    return true;
}

RenderTexture* RenderTexture::active() { return Shared().active; }

void RenderTexture::SetActive(RenderTexture* texture) { Shared().active = texture; }

RenderTexture* RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    auto& pool = Shared().pool;
    for (auto& item : pool) {
        // Reuse needs an equal descriptor in every field. Two 256x256 requests with no release
        // between them give two textures; once one is released, a third equal request gets that
        // one back.
        if (!item.inUse && item.texture->descriptor() == descriptor) {
            item.inUse = true;
            return item.texture.get();
        }
    }
    pool.push_back(Pooled{std::make_unique<RenderTexture>(descriptor), true});
    pool.back().texture->Create();
    return pool.back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    for (auto& item : Shared().pool)
        if (item.texture.get() == texture) item.inUse = false;
}

int32_t RenderTexture::TemporaryInUse() {
    const auto& pool = Shared().pool;
    return static_cast<int32_t>(std::count_if(pool.begin(), pool.end(), [](const Pooled& p) { return p.inUse; }));
}

// Destroys pooled textures even when they are still handed out, so pointers from GetTemporary must
// not be used afterwards.
void RenderTexture::ResetAll() {
    Shared().pool.clear();
    Shared().active = nullptr;
}

}  // namespace Vantor
