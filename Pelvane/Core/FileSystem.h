#pragma once

#include <cstdint>
#include <string>

namespace Pelvane {

// The disk-space texts of the crash metadata; this platform reports no sizes.
class FileSystem {
public:
    static int64_t GetTotalDiskSpace() { return 0; }
    static int64_t GetFreeDiskSpace() { return 0; }
    // Bytes with " b", else " Kb", " Mb" or " Gb" by powers of 1024, two decimals.
    static std::string Pretty(int64_t size);
    static std::string GetTotalDiskSpacePretty() { return Pretty(GetTotalDiskSpace()); }
    static std::string GetFreeDiskSpacePretty() { return Pretty(GetFreeDiskSpace()); }
};

}  // namespace Pelvane
