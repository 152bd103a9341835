#pragma once

#include <cstdint>
#include <string_view>

#include "Vantor/Render/Texture.h"

namespace Vantor {

// Image files as far as a retained texture needs them: the size, read from a PNG's or a
// JPEG's header. No pixels are decoded.
class ImageConversion {
public:
    // Each side at most this; a larger header is taken as damaged.
    static constexpr int32_t MaxSide = 16384;

    // False, and the texture unchanged, for bytes that are not a PNG or JPEG with a readable
    // size. `markNonReadable` drops the processor's copy.
    static bool LoadImage(Texture& texture, std::string_view bytes, bool markNonReadable = false);
    static bool TryReadSize(std::string_view bytes, int32_t& width, int32_t& height);
};

}  // namespace Vantor
