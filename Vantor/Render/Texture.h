#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// A retained texture: a name and a size; no pixels.
class Texture {
public:
    Texture() = default;
    Texture(std::string name, int32_t width, int32_t height) : textureName(std::move(name)), w(width), h(height) {}

    const std::string& name() const { return textureName; }
    int32_t width() const { return w; }
    int32_t height() const { return h; }
    void Resize(int32_t width, int32_t height) {
        w = width;
        h = height;
    }
    TextureWrapMode wrapMode() const { return wrap; }
    void SetWrapMode(TextureWrapMode mode) { wrap = mode; }
    // Whether the processor may still read its pixels.
    bool isReadable() const { return readable; }
    void SetReadable(bool value) { readable = value; }

private:
    std::string textureName;
    int32_t w = 0;
    int32_t h = 0;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    bool readable = true;
};

}  // namespace Vantor
