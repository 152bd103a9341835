#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vantor {

class SceneObject;
class Transform;

// Prefab-like templates: factories registered by path that build a fresh object tree.
class Templates {
public:
    using Factory = std::function<SceneObject*()>;

    // A path registered again replaces its factory.
    static void Register(std::string path, Factory factory);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    // Builds a copy named "<name>(Clone)" under parent (local values kept unless
    // worldPositionStays) or at the active scene's root; Awake/OnEnable run once it is
    // complete. Null (and a log line) for an unknown path or a factory that makes nothing.
    static SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                    bool worldPositionStays = false);
    // The template object itself, built once and kept outside every scene (never active,
    // no hooks run); null for an unknown path.
    static SceneObject* Load(std::string_view path);
    static void Reset();
};

}  // namespace Vantor
