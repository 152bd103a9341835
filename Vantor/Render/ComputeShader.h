#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

class Texture;

// A retained compute shader: named kernels with their thread-group sizes, the textures and
// floats bound to it, and its dispatches recorded by the render recorder.
class ComputeShader {
public:
    struct Kernel {
        std::string name;
        uint32_t x = 8;
        uint32_t y = 8;
        uint32_t z = 1;
        bool supported = true;
        std::map<std::string, const Texture*> textures;
    };

    std::string name;
    std::vector<Kernel> kernels;

    // -1 for a name it does not have.
    int32_t FindKernel(const std::string& kernel) const;
    bool HasKernel(const std::string& kernel) const { return FindKernel(kernel) >= 0; }
    // False for an index out of range.
    bool IsSupported(int32_t kernel) const;
    void GetKernelThreadGroupSizes(int32_t kernel, uint32_t& x, uint32_t& y, uint32_t& z) const;
    void SetTexture(int32_t kernel, const std::string& property, const Texture* texture);
    // Null when none is bound.
    const Texture* GetTexture(int32_t kernel, const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 when never set.
    float GetFloat(const std::string& property) const;
    int32_t FindKernelCount() const { return finds; }
    // Recorded; an index out of range records nothing.
    void Dispatch(int32_t kernel, int32_t groupsX, int32_t groupsY, int32_t groupsZ);

private:
    std::map<std::string, float> floats;
    mutable int32_t finds = 0;
};

}  // namespace Vantor
