#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Vantor/Core/Ref.h"
#include "Vantor/Resources/Asset.h"

namespace Vantor {

class SceneObject;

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
    // The template object when the path names a template (Templates) rather than a file;
    // null otherwise or once it is gone.
    SceneObject* templateObject() const { return template_.get(); }
    // Runs once when done (at once when it already is).
    void completed(std::function<void(ResourceRequest&)> callback);

private:
    friend class Resources;
    void Finish(std::shared_ptr<Asset> asset);
    void Finish(SceneObject* templateObject);

    std::string path_;
    bool done_ = false;
    std::shared_ptr<Asset> asset_;
    Ref<SceneObject> template_;
    std::function<void(ResourceRequest&)> completed_;
};

}  // namespace Vantor
