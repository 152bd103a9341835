/*
 * Sets the contract for fetching remote files by URL and working with their local copies, holding
 * no state or behaviour itself. The URL string is the key throughout: it is what a caller passes
 * to find the local name, test for the file, fetch it or remove it. The downloads return tasks, so
 * a result is awaited while progress goes to a separate callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Render/Sprite.h"
#include "Vantor/Render/Texture.h"

namespace Pelvane {

// Remote files kept in a local cache, and images made into textures and sprites.
class IFileDownloader {
public:
    using ProgressCallback = std::function<void(float)>;

    // Virtual, so that deleting an implementation through this interface runs the implementation's
    // destructor too.
    virtual ~IFileDownloader() = default;
    virtual std::string DownloadPath() const = 0;
    virtual void DownloadPath(std::string path) = 0;
    virtual int32_t MaxConcurrentDownloads() const = 0;
    virtual void MaxConcurrentDownloads(int32_t count) = 0;
    virtual std::string LocalFilenameForUrl(const std::string& url) = 0;
    virtual bool FileAlreadyDownloaded(const std::string& url) = 0;
    virtual Vantor::Task<std::string> DownloadFile(std::string url, ProgressCallback progressCallback) = 0;
    virtual Vantor::Task<std::shared_ptr<Vantor::Texture>> DownloadTexture(std::string url,
                                                                           ProgressCallback progressCallback) = 0;
    virtual Vantor::Task<std::shared_ptr<Vantor::Sprite>> DownloadSprite(std::string url,
                                                                         ProgressCallback progressCallback) = 0;
    virtual bool RemoveFromCache(const std::string& url) = 0;
};

}  // namespace Pelvane
