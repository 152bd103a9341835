/*
 * Loads the referenced template, instantiates it and exposes the AbstractManager found on the
 * instance; an asset that fails to load ends in a warning and false.
 */
#include "Runtime/Engine/Launcher/ResourceManager.h"

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

bool ResourceManager::ProxyManager(GameLauncher::AbstractManager*& manager) {
    manager = nullptr;
    runtimeManager.reset();
    const std::string path = resourceRefer.Path();
    Vantor::Transform* template_ = nullptr;
    if (!resourceRefer.TryAsset(template_)) {
        Warning("Can't proxy manager <" + path + ">");
        return false;
    }
    Vantor::SceneObject* instance = nullptr;
    if (onScene) {
        instance = Vantor::Templates::Instantiate(path);
        // A free-standing instance is moved into the scene of this manager's object; without
        // onScene it is created under this manager's transform instead.
        if (instance && sceneObject()) Vantor::SceneManager::MoveSceneObjectToScene(instance, sceneObject()->scene());
    } else {
        instance = Vantor::Templates::Instantiate(path, Transform(), false);
    }
    // Without an instance, or a manager on it, the reference stays empty and the result is false.
    if (instance) runtimeManager = Vantor::Ref<GameLauncher::AbstractManager>(
                      instance->GetComponent<GameLauncher::AbstractManager>());
    manager = runtimeManager.get();
    return manager != nullptr;
}

bool ResourceManager::ChildManager(std::vector<Vantor::Ref<GameLauncher::AbstractManager>>&) { return false; }

bool ResourceManager::ThirdManager(ThirdFactory& manager) {
    manager = nullptr;
    return false;
}

}  // namespace Quorvik::Engine
