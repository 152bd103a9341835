#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Vantor {

// Whole-file reads with a size cap, for the platform's own data files.
class FileUtils {
public:
    // Reads `file` into `text` when it is at most `maxBytes` long. On failure `error` holds the
    // file system's message, "larger than <N> MiB" or "cannot open", and `text` is untouched.
    static bool ReadBounded(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& text,
                            std::string& error);
};

}  // namespace Vantor
