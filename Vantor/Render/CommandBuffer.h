#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/RenderTarget.h"
#include "Vantor/Render/RenderTexture.h"

namespace Vantor {

// A recorded list of rendering commands a camera runs at one of its stages.
class CommandBuffer {
public:
    struct Command {
        enum class Kind : int32_t { GetTemporary = 0, Copy = 1, ReleaseTemporary = 2 };
        Kind kind = Kind::Copy;
        int32_t id = 0;  // the temporary target's identifier
        int32_t width = 0;
        int32_t height = 0;
        int32_t depthBuffer = 0;
        FilterMode filter = FilterMode::Point;
        RenderTargetIdentifier source;
        RenderTargetIdentifier destination;
        Vector2 scale{1.0f, 1.0f};
        Vector2 offset;
    };

    std::string name;

    void GetTemporaryRT(int32_t id, int32_t width, int32_t height, int32_t depthBuffer, FilterMode filter);
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination);
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, Vector2 scale, Vector2 offset);
    void ReleaseTemporaryRT(int32_t id);
    void Clear() { list.clear(); }
    // Drops the commands; a disposed buffer records nothing more.
    void Dispose();
    bool Disposed() const { return disposed; }

    const std::vector<Command>& Commands() const { return list; }

private:
    void Add(Command command);

    std::vector<Command> list;
    bool disposed = false;
};

}  // namespace Vantor
