#pragma once

#include <string>
#include <vector>

namespace Vantor {

// The engine's screen capture. Headless, it keeps each request instead of writing an image;
// a relative name means the persistent data folder, as on a phone.
class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& filename);
    static std::vector<std::string> Requests();
    static void Clear();
};

}  // namespace Vantor
