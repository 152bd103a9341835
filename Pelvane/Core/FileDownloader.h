#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Pelvane/Core/FileDownloaderSettings.h"
#include "Pelvane/Core/IFileDownloader.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Pelvane {

// One file on its way into the cache; its completion gives the local path, or empty.
struct FileDownloadTask {
    IFileDownloader::ProgressCallback progressCallback;
    Vantor::TaskCompletionSource<std::string> taskCompletionSource;
};

// Downloads files into the cache folder under the upper-case SHA-256 of their URL (with the
// URL's extension), a few at once, one transfer per URL; ".gz" files are stored unpacked, and
// "resources://" URLs are served from built-in files. A file reaches its cached name only
// whole: it is written to a ".temp" twin and moved into place. Main thread only.
class FileDownloader : public IFileDownloader {
public:
    // The bounds of one download; past one it fails.
    static constexpr size_t MaxBodyBytes = 32u << 20;
    static constexpr size_t MaxUnpackedBytes = 32u << 20;
    static constexpr int32_t DefaultTimeoutSeconds = 60;
    static constexpr const char* ResourcesScheme = "resources://";
    static constexpr const char* TempSuffix = ".temp";

    static FileDownloader& Instance();
    // Tests: a fresh instance (settings read again, nothing registered).
    static void Reset();

    // Empty until set: the persistent data folder joined with "FileDownloader".
    std::string DownloadPath() const override;
    void DownloadPath(std::string path) override { downloadPath = std::move(path); }
    int32_t MaxConcurrentDownloads() const override { return maxConcurrentDownloads; }
    void MaxConcurrentDownloads(int32_t count) override { maxConcurrentDownloads = count < 1 ? 1 : count; }
    // The whole transfer's time-out in seconds.
    int32_t TimeoutSeconds() const { return timeoutSeconds; }
    void TimeoutSeconds(int32_t seconds) { timeoutSeconds = seconds < 1 ? 1 : seconds; }

    std::string LocalFilenameForUrl(const std::string& url) override;
    bool FileAlreadyDownloaded(const std::string& url) override;
    Vantor::Task<std::string> DownloadFile(std::string url, ProgressCallback progressCallback) override;
    Vantor::Task<std::shared_ptr<Vantor::Texture>> DownloadTexture(std::string url,
                                                                   ProgressCallback progressCallback) override;
    Vantor::Task<std::shared_ptr<Vantor::Sprite>> DownloadSprite(std::string url,
                                                                 ProgressCallback progressCallback) override;
    bool RemoveFromCache(const std::string& url) override;

    // The extension of the URL's path (".png"), without query or fragment; empty when none.
    static std::string UrlExtension(const std::string& url);
    // Unpacks a gzip buffer into `localPath` through its ".temp" twin, at most
    // MaxUnpackedBytes; false with the reason otherwise (nothing left behind).
    static bool DecompressToFile(const std::string& localPath, const std::string& buffer, std::string& error);
    // Writes the bytes through the ".temp" twin; false with the reason (nothing left behind).
    static bool WriteFile(const std::string& localPath, const std::string& bytes, std::string& error);

    const FileDownloaderSettings& Settings() const { return settings; }
    size_t ActiveDownloads() const { return activeDownloads.size(); }

private:
    void Init();
    void ServeBuiltIn(const std::string& url, const std::string& path);
    void MigrateOldFiles(const std::string& url, const std::string& localPath, const std::string& withExtension);
    Vantor::Task<std::string> PushFileOntoQueue(std::string url, ProgressCallback progressCallback);
    std::string Fail(const std::string& url, const std::shared_ptr<FileDownloadTask>& task);

    std::string downloadPath;
    int32_t maxConcurrentDownloads = 3;
    int32_t timeoutSeconds = DefaultTimeoutSeconds;
    bool initialized = false;
    FileDownloaderSettings settings;
    std::map<std::string, std::shared_ptr<FileDownloadTask>> downloadingFiles;
    std::set<std::shared_ptr<FileDownloadTask>> activeDownloads;
    std::map<std::string, Vantor::TaskCompletionSource<std::shared_ptr<Vantor::Texture>>> downloadingTextures;
};

}  // namespace Pelvane
