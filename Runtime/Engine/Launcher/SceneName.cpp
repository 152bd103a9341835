/*
 * Loads and unloads one scene by build name or by address, logging every outcome. The by-name
 * calls ask the scene manager whether the scene is there, while the address calls rely on the
 * instance stored in addressScene. An address unload therefore has to run on the same record, or a
 * copy of it, that did the load.
 */
#include "Runtime/Engine/Launcher/SceneName.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneManager.h"

namespace Quorvik::Engine {
namespace {

const char* const Sender = "SceneName";

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}

void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

bool Loaded(const std::string& name) {
    Vantor::Scene scene = Vantor::SceneManager::GetSceneByName(name);
    return scene.IsValid() && scene.isLoaded();
}

}  // namespace

// The name is compared as well, so a handle whose scene no longer matches nameScene does not count
// as held.
bool SceneName::AddressHolds() const {
    return addressScene.scene.IsValid() && addressScene.scene.isLoaded() && addressScene.scene.name() == nameScene;
}

// Either path is enough, so a scene loaded by name exists even for a record that holds no address
// instance.
bool SceneName::IsExist() const { return Loaded(nameScene) || AddressHolds(); }

void SceneName::SceneLoad(Vantor::LoadSceneMode sceneMode) {
    if (Loaded(nameScene)) {
        Warning("Scene <" + nameScene + "> already have loaded");
        return;
    }
    // Unlike the asynchronous loads, this one does not make the scene active.
    Vantor::SceneManager::LoadScene(nameScene, sceneMode);
    Message("Scene <" + nameScene + "> just have loaded");
}

Vantor::Routine SceneName::SceneAsyncAdditive() { co_await SceneAsyncLoad(Vantor::LoadSceneMode::Additive); }

Vantor::Routine SceneName::SceneAsyncLoad(Vantor::LoadSceneMode sceneMode) {
    // The record may be a copy inside a finished caller: read the name once.
    const std::string name = nameScene;
    if (Loaded(name)) {
        Warning("Scene async <" + name + "> already have loaded");
        co_return;
    }
    auto operation = Vantor::SceneManager::LoadSceneAsync(name, sceneMode);
    if (operation) co_await *operation;
    Message("Scene async <" + name + "> just have loaded");
    // Activation follows the wait, because the scene is looked up by name and has to be there by
    // then.
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::GetSceneByName(name));
    Message("Scene async <" + name + "> just have activated");
}

Vantor::Routine SceneName::SceneAsyncUnload() {
    const std::string name = nameScene;
    if (!Loaded(name)) {
        Warning("Scene async <" + name + "> already have unloaded");
        co_return;
    }
    auto operation = Vantor::SceneManager::UnloadSceneAsync(name);
    if (operation) co_await *operation;
    Message("Scene async <" + name + "> just have unloaded");
}

Vantor::Routine SceneName::AddressAsyncLoad(Vantor::LoadSceneMode sceneMode) {
    const std::string name = nameScene;
    if (AddressHolds()) {
        Warning("Scene address <" + name + "> already have loaded");
        co_return;
    }
    auto operation = Vantor::SceneManager::LoadSceneAsync(name, sceneMode);
    if (operation) {
        operation->SetPriority(AddressPriority);
        co_await *operation;
    }
    Message("Scene address <" + name + "> just have loaded");
    // This writes to the record after a suspension, so the record must outlive the routine. The
    // stored handle is what AddressHolds and the later unload use.
    addressScene = AddressScene{Vantor::SceneManager::GetSceneByName(name), operation};
    Vantor::SceneManager::SetActiveScene(addressScene.scene);
    Message("Scene address <" + name + "> just have activated");
}

Vantor::Routine SceneName::AddressAsyncUnload() {
    const std::string name = nameScene;
    if (!AddressHolds()) {
        Warning("Scene address <" + name + "> already have unloaded");
        co_return;
    }
    // Unloads by the stored handle, not by name, so another scene of the same name is not picked
    // by mistake.
    auto operation = Vantor::SceneManager::UnloadSceneAsync(addressScene.scene);
    if (operation) co_await *operation;
    Message("Scene address <" + name + "> just have unloaded");
    // Clearing the record makes a second unload stop at the check above and drops the load
    // operation.
    addressScene = AddressScene{};
}

}  // namespace Quorvik::Engine
