#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"

namespace Quorvik::Third {

// The downloaded link texts kept on disk between runs, dropped when the app's build changes.
// The map is touched on the main thread only; file work runs on worker threads.
class PelvaneLinkCache {
public:
    static constexpr const char* FILE_NAME = "remote_links_cache.json";
    static constexpr const char* TEMPRARY_FORMAT = ".tmp";
    // A cache file holds a few link texts: larger or deeper files are not read.
    static constexpr size_t MaxFileBytes = 128u << 20;
    static constexpr size_t MaxItems = 4096;

    struct CacheItem {
        std::string url;
        std::string content;
    };

    int32_t Count() const { return static_cast<int32_t>(cache.size()); }
    bool IsDirty() const { return isDirty; }
    static std::string FilePath();
    static std::string TempFilePath();
    static std::string BuildVersion();

    void Set(const std::string& key, const std::string& url, const std::string& content);
    std::vector<std::tuple<std::string, std::string, std::string>> GetAll() const;

    Vantor::Task<void> LoadAsync(Vantor::CancellationToken token);
    Vantor::Task<void> SaveAsync(Vantor::CancellationToken token);
    void Delete();
    void DeleteDebug() { Delete(); }

private:
    std::unordered_map<std::string, CacheItem> cache;
    // Insertion order, so the file lists its entries as they came.
    std::vector<std::string> order;
    bool isDirty = false;
    // Counts the changes: a save only clears the mark when nothing changed while it wrote.
    uint64_t generation = 0;
};

}  // namespace Quorvik::Third
