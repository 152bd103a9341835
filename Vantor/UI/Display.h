#pragma once

#include <cstdint>
#include <vector>

namespace Vantor {

// The connected displays. Display 0 is the device's screen; further ones exist only when a
// test or the device adds them.
class Display {
public:
    Display(int32_t renderingWidth, int32_t renderingHeight)
        : renderingWidth(renderingWidth), renderingHeight(renderingHeight) {}

    int32_t renderingWidth = 0;
    int32_t renderingHeight = 0;

    // The screen from the device profile, then any added displays.
    static std::vector<Display> displays();
    static void Add(Display display);
    static void Reset();
};

}  // namespace Vantor
