/*
 * Keeps one component per type T reachable through a static reference. Awake fills that reference;
 * Instance() fills it earlier by searching when asked before Awake has run, and Awake then
 * recognises itself and finishes the setup. T must derive from Singleton<T>, since Awake casts
 * `this` to it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "QX/Utilities/DevLog.h"
#include "QX/Utilities/TypeName.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"

namespace QX::Utilities {

// A base for scene components of which the game keeps exactly one, across scene changes.
template <class T>
class Singleton : public Vantor::Behaviour {
public:
    // The stored instance, else the first one found in the loaded scenes; null (with an error
    // line) when there is none.
    static T* Instance() {
        if (T* stored = instance_.get()) return stored;
        instance_ = Vantor::Ref<T>(Find());
        if (T* found = instance_.get()) return found;
        DevLog::Error("An instance of " + TypeFullName(typeid(T)) + " is needed in the scene, but there is none.");
        return nullptr;
    }
    // Does not search: false while the component sits in a scene but neither Awake nor Instance()
    // has recorded it.
    static bool Exist() { return instance_.get() != nullptr; }

protected:
    // The hook for T's own start-up; it runs for the kept instance, not for a duplicate.
    virtual void OnAwake() {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* stored = instance_.get();
        if (stored == nullptr || stored == self) {
            instance_ = Vantor::Ref<T>(self);
            Vantor::Object::DontDestroyOnLoad(sceneObject());
            OnAwake();
            return;
        }
        DevLog::Error("Have more that one " + TypeFullName(typeid(T)) + " in scene. But this is Singleton! Check project.");
        // Destroys the later arrival and keeps the stored one; nothing may touch this object after
        // the call.
        Vantor::Object::DestroyImmediate(this);
    }

private:
    static T* Find() {
        auto search = [](Vantor::Scene scene) -> T* {
            if (!scene.IsValid()) return nullptr;
            for (Vantor::SceneObject* root : scene.GetRootObjects())
                if (T* found = root->GetComponentInChildren<T>(true)) return found;
            return nullptr;
        };
        for (int32_t i = 0; i < Vantor::SceneManager::sceneCount(); ++i)
            if (T* found = search(Vantor::SceneManager::GetSceneAt(i))) return found;
        // The persistent scene is searched last, after the loaded ones.
        return search(Vantor::SceneManager::PersistentScene());
    }

    static inline Vantor::Ref<T> instance_;
};

}  // namespace QX::Utilities
