#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

// Files under the streaming-assets folder, read by their path relative to it (extension kept).
// The same path checks as for resources apply.
class StreamingAssets {
public:
    static constexpr size_t MaxFileBytes = 64u << 20;

    // The folder; by default the device's streaming-assets folder.
    static void SetRoot(const std::string& folder);
    static std::string Root();

    static bool Exists(const std::string& path);
    // False with a logged reason when the path is refused or the file cannot be read.
    static bool TryReadText(const std::string& path, std::string& text);
    static bool TryReadBytes(const std::string& path, std::vector<uint8_t>& bytes);
    // The checked absolute file of `path`, false when refused.
    static bool TryFile(const std::string& path, std::string& file);
};

}  // namespace Vantor
