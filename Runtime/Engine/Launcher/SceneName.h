#pragma once

#include <memory>
#include <string>

#include "Vantor/Core/AsyncOperation.h"
#include "Vantor/Core/LoadSceneMode.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// A scene by build name (or address), with the instance of a scene loaded by address. Copied
// by value: the record a component field holds keeps the instance for its later unload.
class SceneName {
public:
    static constexpr const char* EditorPropertyNameScene = "nameScene";
    static constexpr int AddressPriority = 50;

    // What the address path loaded: the scene and its load operation.
    struct AddressScene {
        Vantor::Scene scene;
        std::shared_ptr<Vantor::AsyncOperation> operation;
    };

    SceneName() = default;
    explicit SceneName(std::string name) : nameScene(std::move(name)) {}

    const std::string& Name() const { return nameScene; }
    bool IsExist() const;
    const AddressScene& Address() const { return addressScene; }

    void SceneLoad(Vantor::LoadSceneMode sceneMode);
    Vantor::Routine SceneAsyncAdditive();
    Vantor::Routine SceneAsyncLoad(Vantor::LoadSceneMode sceneMode);
    Vantor::Routine SceneAsyncUnload();
    // The stand-in's addressable loader resolves an address to the registered scene builder.
    Vantor::Routine AddressAsyncLoad(Vantor::LoadSceneMode sceneMode);
    Vantor::Routine AddressAsyncUnload();

private:
    bool AddressHolds() const;

    std::string nameScene;
    AddressScene addressScene;
};

}  // namespace Quorvik::Engine
