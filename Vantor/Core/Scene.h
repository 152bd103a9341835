#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

class SceneObject;

// A handle on a scene kept by the scene manager; stays answerable after an unload.
class Scene {
public:
    Scene() = default;
    explicit Scene(int32_t handle) : handle_(handle) {}

    int32_t handle() const { return handle_; }
    bool IsValid() const;
    std::string name() const;
    std::string path() const;
    int32_t buildIndex() const;
    bool isLoaded() const;
    int32_t rootCount() const;
    std::vector<SceneObject*> GetRootObjects() const;

    friend bool operator==(Scene a, Scene b) { return a.handle_ == b.handle_; }
    friend bool operator!=(Scene a, Scene b) { return a.handle_ != b.handle_; }

private:
    int32_t handle_ = 0;
};

}  // namespace Vantor
