#include "Vantor/Render/ImageConversion.h"

#include <cstring>

namespace Vantor {
namespace {

uint32_t Big32(std::string_view bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
}

uint32_t Big16(std::string_view bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1]));
}

bool Sides(uint32_t width, uint32_t height, int32_t& w, int32_t& h) {
    if (width == 0 || height == 0 || width > ImageConversion::MaxSide || height > ImageConversion::MaxSide) return false;
    w = static_cast<int32_t>(width);
    h = static_cast<int32_t>(height);
    return true;
}

// The signature, then the first chunk, which must be the 13-byte header.
bool Png(std::string_view bytes, int32_t& w, int32_t& h) {
    static constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || std::memcmp(bytes.data(), Signature, 8) != 0) return false;
    if (Big32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return false;
    return Sides(Big32(bytes, 16), Big32(bytes, 20), w, h);
}

// Walks the markers to the first start-of-frame (baseline, progressive or lossless).
bool Jpeg(std::string_view bytes, int32_t& w, int32_t& h) {
    if (bytes.size() < 4 || static_cast<uint8_t>(bytes[0]) != 0xFF || static_cast<uint8_t>(bytes[1]) != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return false;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end or scan before any frame
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const uint32_t length = Big16(bytes, at + 2);
        if (length < 2 || at + 2 + length > bytes.size()) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7) return false;
            return Sides(Big16(bytes, at + 7), Big16(bytes, at + 5), w, h);
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool ImageConversion::TryReadSize(std::string_view bytes, int32_t& width, int32_t& height) {
    return Png(bytes, width, height) || Jpeg(bytes, width, height);
}

bool ImageConversion::LoadImage(Texture& texture, std::string_view bytes, bool markNonReadable) {
    int32_t width = 0, height = 0;
    if (!TryReadSize(bytes, width, height)) return false;
    texture.Resize(width, height);
    if (markNonReadable) texture.SetReadable(false);
    return true;
}

}  // namespace Vantor
