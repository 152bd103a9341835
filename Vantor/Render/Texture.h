#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// A retained texture: a name and a size; no pixels.
class Texture {
public:
    Texture() = default;
    Texture(std::string name, int32_t width, int32_t height) : textureName(std::move(name)), w(width), h(height) {}

    const std::string& name() const { return textureName; }
    int32_t width() const { return w; }
    int32_t height() const { return h; }

private:
    std::string textureName;
    int32_t w = 0;
    int32_t h = 0;
};

}  // namespace Vantor
