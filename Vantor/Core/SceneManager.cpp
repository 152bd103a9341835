/*
 * Keeps a table of scenes by handle, the registered builders that fill them, and a queue of
 * asynchronous jobs. LoadScene goes straight to Build, while LoadSceneAsync and UnloadSceneAsync
 * only queue a job that Tick works off from the front, ending in Build or UnloadNow. Build makes
 * the scene's entry first, then runs the builder with the handle on the creation stack and inside
 * a Lifecycle batch, and raises the callbacks last. Unloading keeps the entry in the table, so
 * code that gets data from a handle must still check its loaded flag. Handle 0 stands for no scene
 * throughout.
 */
#include "Vantor/Core/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {

// Raised as the last step of Build, so a scene made by CreateScene does not raise it.
Callbacks<Scene, LoadSceneMode> SceneManager::sceneLoaded;
// Raised when the scene is already marked unloaded and off the loaded list; its name can still be
// read through the handle.
Callbacks<Scene> SceneManager::sceneUnloaded;
// Gets the previous scene, then the new one. The previous one may be unloaded by then, or have
// handle 0 if none was active.
Callbacks<Scene, Scene> SceneManager::activeSceneChanged;

struct SceneManager::SceneData {
    int32_t handle = 0;
    std::string name;
    std::string path;
    int32_t buildIndex = -1;
    bool loaded = false;
    // Plain pointers without ownership, in root order; AddRoot, RemoveRoot and MoveRoot keep them
    // up to date.
    std::vector<SceneObject*> roots;
};

namespace {

struct Entry {
    std::string name;
    int32_t buildIndex;
    SceneManager::Builder builder;
};

struct Job {
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    std::string name;  // load
    LoadSceneMode mode = LoadSceneMode::Single;
    int32_t handle = 0;  // unload
};

}  // namespace

struct SceneManager::State {
    std::map<int32_t, std::unique_ptr<SceneData>> all;  // every scene ever made, by handle
    std::vector<int32_t> loaded;                         // load order, without the persistent one
    int32_t persistent = 0;
    // 0 while no scene is active, as between the unloads of a single load and the new scene's
    // entry.
    int32_t active = 0;
    int32_t nextHandle = 1;
    std::vector<int32_t> creation;  // scenes being built; 0 builds templates outside scenes
    std::vector<Entry> entries;
    std::deque<Job> jobs;
    int32_t asyncFrames = 2;
};

// Made on first use with one loaded, active and empty scene, so there is an active scene before
// any load.
SceneManager::State& SceneManager::Shared() {
    static State* s = [] {
        auto* st = new State;
        auto data = std::make_unique<SceneData>();
        data->handle = st->nextHandle++;
        data->name = "Untitled";
        data->loaded = true;
        st->loaded.push_back(data->handle);
        st->active = data->handle;
        st->all.emplace(data->handle, std::move(data));
        return st;
    }();
    return *s;
}

SceneManager::SceneData* SceneManager::Data(int32_t handle) {
    if (handle == 0) return nullptr;
    auto& s = Shared();
    auto it = s.all.find(handle);
    // An unloaded scene is still found; null means the handle was not in the table.
    return it == s.all.end() ? nullptr : it->second.get();
}

namespace {

// The result points into the entries vector, so a Register call can leave it dangling. Callers
// copy the entry before running a builder.
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view name) {
    for (auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

const Entry* FindEntry(const std::vector<Entry>& entries, int32_t index) {
    for (auto& e : entries)
        if (e.buildIndex == index) return &e;
    return nullptr;
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    auto& s = Shared();
    for (auto& e : s.entries)
        if (e.name == name) {
            // A known name gets the new builder but keeps its build index and its place.
            e.builder = std::move(builder);
            return;
        }
    int32_t index = 0;
    // The new index is one past the highest in use: 0 for the first scene, and 6 after indices 0
    // and 5.
    for (auto& e : s.entries) index = std::max(index, e.buildIndex + 1);
    s.entries.push_back({std::move(name), index, std::move(builder)});
}

void SceneManager::Register(std::string name, int32_t buildIndex, Builder builder) {
    auto& s = Shared();
    // Names and indices both stay unique. With A at 0 and B at 1, registering A at 1 removes both
    // and leaves one entry.
    std::erase_if(s.entries, [&](const Entry& e) { return e.name == name || e.buildIndex == buildIndex; });
    s.entries.push_back({std::move(name), buildIndex, std::move(builder)});
}

// Counts entries, which is not the highest index plus one when explicit indices leave gaps.
int32_t SceneManager::sceneCountInBuildSettings() { return static_cast<int32_t>(Shared().entries.size()); }

namespace {

void DestroyRoots(std::vector<SceneObject*> roots) {
    // Destroying one root may destroy others, so each is held by a handle and looked up again just
    // before its turn. The roots must all be live on entry, since making a handle reads the
    // object.
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (SceneObject* o = r.get()) Object::DestroyImmediate(o);
}

}  // namespace

Scene SceneManager::Build(const std::string& name, int32_t buildIndex, const Builder& builder, LoadSceneMode mode) {
    auto& s = Shared();
    Scene previous(s.active);
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases from s.loaded, so the loop walks a copy. The persistent scene is not in
        // that list and survives a single load.
        auto loaded = s.loaded;
        for (int32_t h : loaded) UnloadNow(h);
        s.active = 0;
    }
    auto data = std::make_unique<SceneData>();
    int32_t handle = s.nextHandle++;
    data->handle = handle;
    data->name = name;
    data->path = name;
    data->buildIndex = buildIndex;
    data->loaded = true;
    s.all.emplace(handle, std::move(data));
    s.loaded.push_back(handle);
    // An additive scene also becomes active when there is no active one.
    bool becomesActive = mode == LoadSceneMode::Single || s.active == 0;
    // Set before the builder runs, so the builder already sees its own scene as the active one.
    if (becomesActive) s.active = handle;
    Scene scene(handle);
    Builder run = builder;  // the builder may register scenes
    Lifecycle::BeginBatch();
    PushCreationScene(handle);
    // A throwing builder is logged and goes no further, so the pop and EndBatch below still run.
    // The scene stays loaded with whatever was built until then.
    try {
        if (run) run(scene);
    } catch (const std::exception& e) {
        Debug::Log(LogType::Error, std::string("Scene ") + name + ": builder threw: " + e.what());
    } catch (...) {
        Debug::Log(LogType::Error, std::string("Scene ") + name + ": builder threw");
    }
    PopCreationScene();
    Lifecycle::EndBatch();
    // Both callbacks come after the batch has ended, with the change of active scene told before
    // the load.
    if (becomesActive) activeSceneChanged.Invoke(previous, scene);
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::UnloadNow(int32_t handle) {
    auto& s = Shared();
    auto* data = Data(handle);
    if (!data || !data->loaded) return;
    // Destroy hooks may make new roots here; they go too.
    for (int round = 0; round < 16 && !data->roots.empty(); ++round) DestroyRoots(data->roots);
    // Cleared only after the destroy hooks, which therefore still see the scene as loaded.
    data->loaded = false;
    data->roots.clear();
    std::erase(s.loaded, handle);
    // No successor is chosen here; Build and Tick set the next active scene themselves.
    if (s.active == handle) s.active = 0;
    sceneUnloaded.Invoke(Scene(handle));
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Entry* e = FindEntry(Shared().entries, name);
    if (!e) {
        Debug::Log(LogType::Error,
                   std::string("Scene '") + std::string(name) + "' couldn't be loaded: it is not registered");
        return {};
    }
    // The builder may register scenes and so move or replace the entry, hence the copy.
    Entry copy = *e;
    return Build(copy.name, copy.buildIndex, copy.builder, mode);
}

Scene SceneManager::LoadScene(int32_t buildIndex, LoadSceneMode mode) {
    const Entry* e = FindEntry(Shared().entries, buildIndex);
    if (!e) {
        Debug::Log(LogType::Error, std::string("Scene with build index ") +
                                       std::to_string(static_cast<int>(buildIndex)) +
                                       " couldn't be loaded: it is not registered");
        return {};
    }
    Entry copy = *e;
    return Build(copy.name, copy.buildIndex, copy.builder, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto& s = Shared();
    if (!FindEntry(s.entries, name)) {
        Debug::Log(LogType::Error,
                   std::string("Scene '") + std::string(name) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The job stores the name and not the builder, so the entry registered at activation time is
    // the one that is built.
    s.jobs.push_back({op, false, std::string(name), mode, 0});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int32_t buildIndex, LoadSceneMode mode) {
    const Entry* e = FindEntry(Shared().entries, buildIndex);
    if (!e) {
        Debug::Log(LogType::Error, std::string("Scene with build index ") +
                                       std::to_string(static_cast<int>(buildIndex)) +
                                       " couldn't be loaded: it is not registered");
        return nullptr;
    }
    // Names are unique among the entries, so going on by name reaches the same entry.
    std::string name = e->name;
    return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto& s = Shared();
    auto* data = Data(scene.handle());
    if (!data || !data->loaded || scene.handle() == s.persistent) {
        Debug::Log(LogType::Warning, "Check logic: unloading a scene that is not loaded");
        return nullptr;
    }
    // Judged when the request is made; queued unloads that have not run yet still count as loaded.
    if (s.loaded.size() <= 1) {
        Debug::Log(LogType::Warning, "Check logic: unloading the last loaded scene is not supported");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    s.jobs.push_back({op, true, {}, LoadSceneMode::Single, scene.handle()});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // An unknown name gives handle 0, which ends in the warning and a null result.
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::CreateScene(std::string name) {
    auto& s = Shared();
    auto data = std::make_unique<SceneData>();
    int32_t handle = s.nextHandle++;
    data->handle = handle;
    data->name = std::move(name);
    data->loaded = true;
    s.all.emplace(handle, std::move(data));
    s.loaded.push_back(handle);
    // The new scene takes over only when none is active, and then without raising
    // activeSceneChanged.
    if (s.active == 0) s.active = handle;
    return Scene(handle);
}

Scene SceneManager::GetActiveScene() { return Scene(Shared().active); }

bool SceneManager::SetActiveScene(Scene scene) {
    auto& s = Shared();
    auto* data = Data(scene.handle());
    if (!data || !data->loaded || scene.handle() == s.persistent) {
        Debug::Log(LogType::Warning, "Check logic: only a loaded scene can be the active one");
        return false;
    }
    // Choosing the scene that is already active succeeds without a callback.
    if (s.active == scene.handle()) return true;
    Scene previous(s.active);
    s.active = scene.handle();
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

int32_t SceneManager::sceneCount() { return static_cast<int32_t>(Shared().loaded.size()); }

Scene SceneManager::GetSceneAt(int32_t index) {
    auto& s = Shared();
    // An index out of range gives an invalid Scene. The persistent scene is not counted or listed.
    if (index < 0 || index >= static_cast<int32_t>(s.loaded.size())) return {};
    return Scene(s.loaded[static_cast<std::size_t>(index)]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // If the same scene was loaded additively twice, the one loaded first is found.
    for (int32_t h : Shared().loaded)
        if (Data(h)->name == name) return Scene(h);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int32_t buildIndex) {
    for (int32_t h : Shared().loaded)
        if (Data(h)->buildIndex == buildIndex) return Scene(h);
    return {};
}

bool SceneManager::MoveSceneObjectToScene(SceneObject* object, Scene scene) {
    auto* data = Data(scene.handle());
    if (!Object::IsAlive(object) || !data || !data->loaded) return false;
    if (object->transform()->parent()) {
        Debug::Log(LogType::Warning, "Check logic: only root objects move between scenes");
        return false;
    }
    // Read before the move and compared after it, so Lifecycle is told only when the move changed
    // whether the object is active.
    bool wasActive = object->activeInHierarchy();
    RemoveRoot(object->sceneHandle_, object);
    object->sceneHandle_ = scene.handle();
    // The object goes to the end of the root order, even when it is moved to the scene it was
    // already in.
    AddRoot(scene.handle(), object);
    if (wasActive != object->activeInHierarchy()) Lifecycle::Sync(object);
    return true;
}

Scene SceneManager::PersistentScene() { return Scene(Shared().persistent); }

void SceneManager::Keep(SceneObject* root) {
    auto& s = Shared();
    // The persistent scene is made on first use and left out of the loaded list, so it never shows
    // in sceneCount.
    if (s.persistent == 0) {
        auto data = std::make_unique<SceneData>();
        data->handle = s.nextHandle++;
        data->name = "DontDestroyOnLoad";
        data->loaded = true;
        s.persistent = data->handle;
        s.all.emplace(data->handle, std::move(data));
    }
    // Keeping a root twice changes nothing, not even its place in the root order.
    if (root->sceneHandle_ == s.persistent) return;
    bool wasActive = root->activeInHierarchy();
    RemoveRoot(root->sceneHandle_, root);
    root->sceneHandle_ = s.persistent;
    AddRoot(s.persistent, root);
    if (wasActive != root->activeInHierarchy()) Lifecycle::Sync(root);
}

// At least 1, because Tick divides by it.
void SceneManager::SetAsyncLoadFrames(int32_t frames) { Shared().asyncFrames = frames < 1 ? 1 : frames; }

void SceneManager::Tick() {
    auto& s = Shared();
    if (s.jobs.empty()) return;
    // A copy, because pop_front destroys the queued job while op still refers to the operation it
    // holds.
    Job job = s.jobs.front();
    auto& op = *job.operation;
    if (job.unload) {
        s.jobs.pop_front();
        auto* data = Data(job.handle);
        if (data && data->loaded) {
            bool wasActive = s.active == job.handle;
            UnloadNow(job.handle);
            // If nothing is left loaded, active stays 0 and the next scene built or created takes
            // its place.
            if (wasActive && !s.loaded.empty()) {
                s.active = s.loaded.front();
                activeSceneChanged.Invoke(Scene(job.handle), Scene(s.active));
            }
        }
        op.Finish();
        return;
    }
    // One step per frame up to 0.9; activation waits for permission and blocks later jobs.
    if (op.progress() < 0.9f) {
        // With 2 frames the step is 0.45: the first tick ends near 0.45, and the second reaches
        // 0.9 and may go on to activate at once. The tiny addition keeps rounding from costing an
        // extra frame.
        float step = 0.9f / static_cast<float>(s.asyncFrames);
        op.SetProgress(std::min(0.9f, op.progress() + step + 1e-6f));
        if (op.progress() < 0.9f) return;
        op.SetProgress(0.9f);
    }
    // The job stays at the front, so each later tick comes straight back to this check until
    // activation is allowed.
    if (!op.allowSceneActivation()) return;
    // Taken off before the build, since builders and callbacks may queue jobs of their own.
    s.jobs.pop_front();
    // The entry may have been replaced under another name since the request; then nothing is
    // built, but the operation still finishes.
    if (const Entry* e = FindEntry(s.entries, job.name)) {
        Entry copy = *e;
        Build(copy.name, copy.buildIndex, copy.builder, job.mode);
    }
    op.Finish();
}

int32_t SceneManager::CreationScene() {
    auto& s = Shared();
    // The innermost scene being built wins over the active one: while scene 3 is built additively
    // beside active scene 1, this gives 3. A pushed 0 is returned as it is.
    return s.creation.empty() ? s.active : s.creation.back();
}

void SceneManager::PushCreationScene(int32_t handle) { Shared().creation.push_back(handle); }

void SceneManager::PopCreationScene() {
    auto& s = Shared();
    if (!s.creation.empty()) s.creation.pop_back();
}

void SceneManager::AddRoot(int32_t handle, SceneObject* object) {
    // An unknown handle, 0 included, is ignored, so objects outside scenes need no special case.
    if (auto* d = Data(handle)) d->roots.push_back(object);
}

void SceneManager::RemoveRoot(int32_t handle, SceneObject* object) {
    if (auto* d = Data(handle)) std::erase(d->roots, object);
}

int32_t SceneManager::RootIndex(int32_t handle, const SceneObject* object) {
    auto* d = Data(handle);
    if (!d) return 0;
    auto it = std::find(d->roots.begin(), d->roots.end(), object);
    // 0 means either the first root or not found, so it does not prove that the object is a root.
    return it == d->roots.end() ? 0 : static_cast<int32_t>(it - d->roots.begin());
}

void SceneManager::MoveRoot(int32_t handle, SceneObject* object, int32_t index) {
    auto* d = Data(handle);
    if (!d) return;
    std::erase(d->roots, object);
    // The index is clamped against the list without the object: moving A to 2 in A, B, C leaves B,
    // C and gives B, C, A. Negative goes first, too large goes last.
    std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), d->roots.size());
    d->roots.insert(d->roots.begin() + static_cast<std::ptrdiff_t>(at), object);
}

void SceneManager::Reset() {
    auto& s = Shared();
    // Drops the scene entries without destroying their objects or raising callbacks.
    s.all.clear();
    s.loaded.clear();
    s.persistent = 0;
    s.creation.clear();
    s.entries.clear();
    s.jobs.clear();
    s.asyncFrames = 2;
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    auto data = std::make_unique<SceneData>();
    // Handle numbering goes on across a reset, so a Scene kept from before it cannot match a new
    // scene.
    data->handle = s.nextHandle++;
    data->name = "Untitled";
    data->loaded = true;
    s.loaded.push_back(data->handle);
    s.active = data->handle;
    s.all.emplace(data->handle, std::move(data));
}

// Scene's accessors.
std::string Scene::name() const {
    auto* d = SceneManager::Data(handle_);
    return d ? d->name : std::string();
}
std::string Scene::path() const {
    auto* d = SceneManager::Data(handle_);
    return d ? d->path : std::string();
}
int32_t Scene::buildIndex() const {
    auto* d = SceneManager::Data(handle_);
    // -1 stands for an unknown handle as well as for a scene made without a build index.
    return d ? d->buildIndex : -1;
}
bool Scene::isLoaded() const {
    auto* d = SceneManager::Data(handle_);
    return d && d->loaded;
}
int32_t Scene::rootCount() const {
    auto* d = SceneManager::Data(handle_);
    return d ? static_cast<int32_t>(d->roots.size()) : 0;
}
std::vector<SceneObject*> Scene::GetRootObjects() const {
    auto* d = SceneManager::Data(handle_);
    // The list is a copy, so a caller may move or destroy roots while walking it, but its pointers
    // do not keep the objects alive.
    return d ? d->roots : std::vector<SceneObject*>{};
}

}  // namespace Vantor
