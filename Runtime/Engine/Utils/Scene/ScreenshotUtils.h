#pragma once

#include <string>

namespace Quorvik::Engine {

class ScreenshotUtils {
public:
    static constexpr const char* Extension = "jpg";
    // Asks the engine to capture the screen as "<name>.jpg" in the persistent data folder and
    // returns that file's path.
    static std::string Shot(const std::string& filename);
};

}  // namespace Quorvik::Engine
