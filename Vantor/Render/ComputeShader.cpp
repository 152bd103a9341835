#include "Vantor/Render/ComputeShader.h"

#include "Vantor/Render/RenderRecorder.h"

namespace Vantor {

int32_t ComputeShader::FindKernel(const std::string& kernel) const {
    ++finds;
    for (size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i].name == kernel) return static_cast<int32_t>(i);
    return -1;
}

bool ComputeShader::IsSupported(int32_t kernel) const {
    return kernel >= 0 && kernel < static_cast<int32_t>(kernels.size()) && kernels[kernel].supported;
}

void ComputeShader::GetKernelThreadGroupSizes(int32_t kernel, uint32_t& x, uint32_t& y, uint32_t& z) const {
    x = y = z = 0;
    if (kernel < 0 || kernel >= static_cast<int32_t>(kernels.size())) return;
    x = kernels[kernel].x;
    y = kernels[kernel].y;
    z = kernels[kernel].z;
}

void ComputeShader::SetTexture(int32_t kernel, const std::string& property, const Texture* texture) {
    if (kernel >= 0 && kernel < static_cast<int32_t>(kernels.size())) kernels[kernel].textures[property] = texture;
}

const Texture* ComputeShader::GetTexture(int32_t kernel, const std::string& property) const {
    if (kernel < 0 || kernel >= static_cast<int32_t>(kernels.size())) return nullptr;
    auto found = kernels[kernel].textures.find(property);
    return found == kernels[kernel].textures.end() ? nullptr : found->second;
}

float ComputeShader::GetFloat(const std::string& property) const {
    auto found = floats.find(property);
    return found == floats.end() ? 0.0f : found->second;
}

void ComputeShader::Dispatch(int32_t kernel, int32_t groupsX, int32_t groupsY, int32_t groupsZ) {
    if (kernel < 0 || kernel >= static_cast<int32_t>(kernels.size())) return;
    RenderOperation operation;
    operation.kind = RenderOperation::Kind::Dispatch;
    operation.compute = this;
    operation.kernel = kernels[kernel].name;
    operation.groupsX = groupsX;
    operation.groupsY = groupsY;
    operation.groupsZ = groupsZ;
    RenderRecorder::Record(std::move(operation));
}

}  // namespace Vantor
