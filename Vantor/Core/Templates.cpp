/*
 * Keeps a table of factories by path and runs them either to place a fresh object in a scene or to
 * build one cached object outside every scene. Both ways push a creation scene and open a
 * lifecycle batch around the factory, then undo them in reverse order. The pushed scene decides
 * where the objects the factory creates become roots.
 */
#include "Vantor/Core/Templates.h"

#include <map>
#include <string>

#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {
namespace {

struct Entry {
    Templates::Factory factory;
    // A handle, not ownership: once the object is destroyed elsewhere it yields null, and the next
    // Load builds a new one.
    Ref<SceneObject> loaded;
};

std::map<std::string, Entry, std::less<>>& Table() {
    // Allocated once and never deleted, so the table outlives static destruction. The transparent
    // comparator lets find take a string_view without making a string.
    static auto* table = new std::map<std::string, Entry, std::less<>>;
    return *table;
}

SceneObject* Run(const Templates::Factory& factory, std::string_view path) {
    SceneObject* made = nullptr;
    try {
        made = factory ? factory() : nullptr;
    } catch (const std::exception& e) {
        Debug::Log(LogType::Error, std::string("Template ") + std::string(path) + ": factory threw: " + e.what());
    }
    return Object::IsAlive(made) ? made : nullptr;
}

}  // namespace

void Templates::Register(std::string path, Factory factory) {
    auto& t = Table();
    auto it = t.find(path);
    if (it != t.end()) {
        if (SceneObject* old = it->second.loaded.get()) Object::DestroyImmediate(old);
        it->second = Entry{std::move(factory), {}};
        return;
    }
    t.emplace(std::move(path), Entry{std::move(factory), {}});
}

void Templates::Unregister(std::string_view path) {
    auto& t = Table();
    auto it = t.find(path);
    if (it == t.end()) return;
    if (SceneObject* old = it->second.loaded.get()) Object::DestroyImmediate(old);
    t.erase(it);
}

bool Templates::Has(std::string_view path) { return Table().find(path) != Table().end(); }

SceneObject* Templates::Instantiate(std::string_view path, Transform* parent, bool worldPositionStays) {
    auto& t = Table();
    auto it = t.find(path);
    if (it == t.end()) {
        Debug::Log(LogType::Error, std::string("Template ") + std::string(path) + " is not registered");
        return nullptr;
    }
    // A copy, because the factory may register or unregister this same path while it runs, which
    // would destroy the function being called.
    Factory factory = it->second.factory;
    if (parent && !Object::IsAlive(parent)) parent = nullptr;
    Lifecycle::BeginBatch();
    SceneManager::PushCreationScene(parent ? parent->sceneObject()->scene().handle()
                                           : SceneManager::GetActiveScene().handle());
    SceneObject* made = Run(factory, path);
    if (made) {
        made->SetName(made->name() + "(Clone)");
        if (parent) made->transform()->SetParent(parent, worldPositionStays);
    } else {
        Debug::Log(LogType::Error, std::string("Template ") + std::string(path) + " made no object");
    }
    SceneManager::PopCreationScene();
    Lifecycle::EndBatch();
    // Checked again because hooks run at the end of the batch may have destroyed the object.
    return Object::IsAlive(made) ? made : nullptr;
}

SceneObject* Templates::Load(std::string_view path) {
    auto& t = Table();
    auto it = t.find(path);
    if (it == t.end()) return nullptr;
    if (SceneObject* cached = it->second.loaded.get()) return cached;
    Factory factory = it->second.factory;
    Lifecycle::BeginBatch();
    // Handle 0 means no scene, which keeps the template inactive in the hierarchy.
    SceneManager::PushCreationScene(0);
    SceneObject* made = Run(factory, path);
    SceneManager::PopCreationScene();
    Lifecycle::EndBatch();
    // Looked up again, since the factory may have removed the entry. A null result is stored as
    // well, so the next Load tries the factory again.
    it = t.find(path);
    if (it != t.end()) it->second.loaded = Ref<SceneObject>(made);
    return made;
}

void Templates::Reset() { Table().clear(); }

}  // namespace Vantor
