#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/App/Reflection/ReflectionAssembly.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

// A manager named by class: when awoken it adds a component of the named class and hands
// every phase and query to it.
class ReflectionManager : public GameLauncher::AbstractManager {
public:
    using GameLauncher::AbstractManager::ThirdManager;
    // Adds a component of one class to an object. C++ builds no object from a type name, so
    // each class a scene may name registers how to add it.
    using Adder = std::function<Vantor::Component*(Vantor::SceneObject* host)>;

    bool onScene = false;
    std::string assemblyName = ReflectionAssembly::Game;
    std::string externalName;

    static void Creatable(const Vantor::Type& type, Adder adder);
    template <typename T>
        requires std::is_base_of_v<Vantor::Component, T>
    static void Creatable(const Vantor::Type& type) {
        Creatable(type, [](Vantor::SceneObject* host) { return host->AddComponent<T>(); });
    }

    std::string Name() override { return externalName; }
    GameLauncher::AbstractManager* RuntimeManager() const { return runtimeManager.get(); }

protected:
    bool ProxyManager(GameLauncher::AbstractManager*& manager) override;
    bool ChildManager(std::vector<Vantor::Ref<GameLauncher::AbstractManager>>& manager) override;
    bool ThirdManager(ThirdFactory& manager) override;

private:
    Vantor::Ref<GameLauncher::AbstractManager> runtimeManager;
};

}  // namespace Quorvik::Engine
