#pragma once

#include <filesystem>
#include <string>

namespace Vantor {

// Turns a relative asset path into a file under a root folder, refusing any path that could
// leave it: empty, absolute, backslashes, empty, "." or ".." parts, NUL bytes, or a symbolic
// link that points outside the root.
class ResourcePath {
public:
    static constexpr size_t MaxLength = 1024;
    static bool IsSafe(const std::string& relative, std::string& error);
    // True with the file when `relative` is safe and the file lies under `root`;
    // the file itself need not exist.
    static bool TryResolve(const std::filesystem::path& root, const std::string& relative,
                           std::filesystem::path& file, std::string& error);
};

}  // namespace Vantor
