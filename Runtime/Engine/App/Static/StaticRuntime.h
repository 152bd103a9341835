#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Quorvik::Engine {

// One-time class initialisation at start-up and the deferred scene initialisers that run once,
// just before the first scene.
class StaticRuntime {
public:
    using Log = std::function<void(const std::string& line)>;

    // The after-assemblies hook: runs the class initialisation pass once per process.
    static bool Launch(bool runtime);
    static void InterfaceInitialize(const std::string& reason);
    // The scene hook: runs every pending scene initialiser in registration order, then clears them.
    static bool Scene();

    // Registers named work for the scene hook; the returned function gives its result, the
    // default of T until the work has run (and for good when registered after the scene hook).
    template <typename T>
    static std::function<T()> SceneInitialize(std::string name, std::function<T()> initialize) {
        struct Holder {
            std::mutex lock;
            T result{};
        };
        auto holder = std::make_shared<Holder>();
        Append([holder, name = std::move(name), initialize = std::move(initialize)](const Log& log) {
            if (log) log(name);
            T result = initialize();
            std::lock_guard lock(holder->lock);
            holder->result = std::move(result);
        });
        return [holder] {
            std::lock_guard lock(holder->lock);
            return holder->result;
        };
    }

    // Forgets the pass and the scene hook, so a test can boot again in the same process.
    static void Reset();

    // The platform's batch and development-build flags, for the start-up lines.
    static void SetPlatform(bool batch, bool debug);

private:
    static void Append(std::function<void(const Log&)> work);
};

}  // namespace Quorvik::Engine
