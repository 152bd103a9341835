#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Vantor/Core/AsyncOperation.h"
#include "Vantor/Core/Callbacks.h"
#include "Vantor/Core/LoadSceneMode.h"
#include "Vantor/Core/Scene.h"

namespace Vantor {

class SceneObject;

// Scenes are builder functions registered by name and build index. A load builds the scene
// at once (Awake/OnEnable after the builder returns, as one batch) or over frames.
// After Reset one empty scene "Untitled" is loaded and active.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // A name registered again replaces its builder; the index is the next free one.
    static void Register(std::string name, Builder builder);
    static void Register(std::string name, int32_t buildIndex, Builder builder);
    static int32_t sceneCountInBuildSettings();

    // An invalid scene (and a log line) for a name or index that is not registered.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and a log line) when not registered. Loads run one after the other, one step per frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int32_t buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and a log line) for a scene that is not loaded or is the last loaded one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty scene loaded additively.
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes in load order; the persistent scene is not counted.
    static int32_t sceneCount();
    static Scene GetSceneAt(int32_t index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int32_t buildIndex);
    static bool MoveSceneObjectToScene(SceneObject* object, Scene scene);
    static Scene PersistentScene();  // invalid until something is kept across loads

    static Callbacks<Scene, LoadSceneMode> sceneLoaded;
    static Callbacks<Scene> sceneUnloaded;
    static Callbacks<Scene, Scene> activeSceneChanged;

    // The frames to reach 0.9 progress for asynchronous loads (default 2).
    static void SetAsyncLoadFrames(int32_t frames);
    // Advances the asynchronous operations by one frame (the player calls it).
    static void Tick();
    // Tests: forgets scenes, builders, callbacks and operations (objects are freed by Object::ResetAll).
    static void Reset();

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class Object;
    friend class Templates;
    struct SceneData;
    struct State;
    static State& Shared();
    static SceneData* Data(int32_t handle);
    static int32_t CreationScene();
    static void PushCreationScene(int32_t handle);
    static void PopCreationScene();
    static void AddRoot(int32_t handle, SceneObject* object);
    static void RemoveRoot(int32_t handle, SceneObject* object);
    static int32_t RootIndex(int32_t handle, const SceneObject* object);
    static void MoveRoot(int32_t handle, SceneObject* object, int32_t index);
    static void Keep(SceneObject* root);
    static Scene Build(const std::string& name, int32_t buildIndex, const Builder& builder, LoadSceneMode mode);
    static void UnloadNow(int32_t handle);
};

}  // namespace Vantor
