#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct zip;

namespace Quorvik::Engine {

// A zip archive over bytes in memory, read within fixed bounds: the entry count is checked at
// open, and every entry's unpacked bytes are counted as they come (a stated size may lie).
// The bytes must outlive the archive.
class ZipArchive {
public:
    static constexpr int64_t MaxEntries = 4096;
    static constexpr int64_t MaxEntryBytes = 32 << 20;

    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Open(std::string_view bytes, std::string& error);
    int64_t Count() const;
    std::string Name(int64_t index) const;
    // -1 when absent; the names of foreign writers may differ in letter case.
    int64_t Locate(const std::string& path) const;
    bool Read(int64_t index, std::string& data, std::string& error) const;

private:
    struct zip* archive = nullptr;
};

}  // namespace Quorvik::Engine
