#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Vantor/Resources/Asset.h"

namespace Vantor {

// An asset load spread over frames: done at a later main-thread drain. Main thread only.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // The loaded asset; null while loading or when nothing could be loaded.
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> asset() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    // Runs once when done (at once when it already is).
    void completed(std::function<void(ResourceRequest&)> callback);

private:
    friend class Resources;
    void Finish(std::shared_ptr<Asset> asset);

    std::string path_;
    bool done_ = false;
    std::shared_ptr<Asset> asset_;
    std::function<void(ResourceRequest&)> completed_;
};

}  // namespace Vantor
