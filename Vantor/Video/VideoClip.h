#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// An imported video: its facts only (the frames are the platform's).
struct VideoClip {
    std::string name;
    std::string originalPath;
    uint64_t frameCount = 0;
    double frameRate = 0.0;
    double length = 0.0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t pixelAspectRatioNumerator = 1;
    uint32_t pixelAspectRatioDenominator = 1;
    bool sRGB = true;
    uint16_t audioTrackCount = 0;
};

}  // namespace Vantor
