/*
 * Turns a class name into a live manager: the name is resolved to a type, and the adder registered
 * for that type attaches the component. Creatable must have run for a class before ProxyManager
 * can find it.
 */
#include "Runtime/Engine/Launcher/ReflectionManager.h"

#include <map>

#include "Runtime/Engine/App/AppUtils.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {
namespace {

// Being a function-local static, the registry exists by the first call, so Creatable may run from
// another file's static initialiser.
std::map<const Vantor::Type*, ReflectionManager::Adder>& Adders() {
    static std::map<const Vantor::Type*, ReflectionManager::Adder> adders;
    return adders;
}

}  // namespace

void ReflectionManager::Creatable(const Vantor::Type& type, Adder adder) { Adders()[&type] = std::move(adder); }

bool ReflectionManager::ProxyManager(GameLauncher::AbstractManager*& manager) {
    manager = nullptr;
    runtimeManager.reset();
    const ReflectionAssembly* assembly = nullptr;
    const Vantor::Type* type = nullptr;
    auto adder = Adders().end();
    // The chain stops at the first failure, so the registry is searched only with a resolved type.
    // An empty adder counts as no adder.
    if (!AppUtils::Reflection::Assembly::Try(assemblyName, assembly) ||
        !AppUtils::Reflection::Type::Try(assembly, externalName, type) ||
        (adder = Adders().find(type)) == Adders().end() || !adder->second) {
        Warning("Can't proxy manager <" + externalName + ">");
        return false;
    }
    Vantor::SceneObject* host = onScene ? Vantor::SceneObject::Create(externalName) : sceneObject();
    Vantor::Component* added = host ? adder->second(host) : nullptr;
    // A component that is no AbstractManager casts to null, and the result is then false.
    runtimeManager = Vantor::Ref<GameLauncher::AbstractManager>(dynamic_cast<GameLauncher::AbstractManager*>(added));
    manager = runtimeManager.get();
    return manager != nullptr;
}

bool ReflectionManager::ChildManager(std::vector<Vantor::Ref<GameLauncher::AbstractManager>>&) { return false; }

bool ReflectionManager::ThirdManager(ThirdFactory& manager) {
    manager = nullptr;
    return false;
}

}  // namespace Quorvik::Engine
