#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/RenderTarget.h"

namespace Vantor {

class ComputeShader;

// One thing the device was asked to draw.
struct RenderOperation {
    enum class Kind : int32_t { Copy = 0, Clear = 1, Dispatch = 2, Execute = 3 };
    Kind kind = Kind::Copy;
    RenderTargetIdentifier source;
    RenderTargetIdentifier destination;
    // Copies through a material keep the material as it was at the copy.
    const Material* materialObject = nullptr;
    std::optional<Material> material;
    int32_t pass = -1;  // -1: every pass
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;
    Color color;
    const ComputeShader* compute = nullptr;
    std::string kernel;
    int32_t groupsX = 0;
    int32_t groupsY = 0;
    int32_t groupsZ = 0;
    std::string buffer;  // the command buffer a camera ran
};

// The log of copies, clears, dispatches and command buffers run, in order (tests read it).
class RenderRecorder {
public:
    static void Record(RenderOperation operation);
    static const std::vector<RenderOperation>& Operations();
    static void Clear();
};

}  // namespace Vantor
