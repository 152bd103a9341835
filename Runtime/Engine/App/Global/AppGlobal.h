#pragma once

#include <string>
#include <typeindex>

#include "Runtime/Engine/App/Global/AppSceneGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"

namespace Quorvik::Engine {

// The base every engine global service derives from, with the lookup by type.
class AppGlobal : public App::AppScene::Global {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AppGlobal";

    // The service's template "Globals/<name>", the path its index record refers to; a template
    // already there (a test's own) is kept.
    template <typename T>
    static void RegisterTemplate(const std::string& name) {
        const std::string path = "Globals/" + name;
        if (Vantor::Templates::Has(path)) return;
        Vantor::Templates::Register(path, [name] {
            Vantor::SceneObject* object = Vantor::SceneObject::Create(name);
            object->AddComponent<T>();
            return object;
        });
    }

    // A service's own initialiser, one static object in the service's source file: it lists the
    // service's registration of its type and template, which `InitializeGlobals` runs before the
    // index is read and before the global scene is made (a reset player drops templates).
    class Initializer {
    public:
        explicit Initializer(void (*registerTypes)());
    };
    static void InitializeGlobals();

    template <typename T>
    static T* Instance() {
        return Instance<T>(std::type_index(typeid(T)));
    }
    // Looked up under `type`; the error still names T.
    template <typename T>
    static T* Instance(std::type_index type) {
        T* global = nullptr;
        if (TryInstance<T>(type, global)) return global;
        Missing(Dev::TypeName(typeid(T)));
        return nullptr;
    }
    template <typename T>
    static bool TryInstance(T*& global) {
        return TryInstance<T>(std::type_index(typeid(T)), global);
    }
    template <typename T>
    static bool TryInstance(std::type_index type, T*& global) {
        global = nullptr;
        App::AppScene::Global* found = nullptr;
        if (App::Scene() == nullptr || !App::Scene()->TryGlobal(type, found)) return false;
        global = dynamic_cast<T*>(found);
        return global != nullptr;
    }

private:
    static void Missing(const std::string& name);
};

}  // namespace Quorvik::Engine
