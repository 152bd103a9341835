/*
 * Keeps the process-wide list of assemblies and the types in each, all behind a single lock. Load
 * finds or makes an assembly, Add files a type in it, and TryType searches it in order of
 * registration. The list queries return copies, so callers can walk them without the lock.
 */
#include "Runtime/Engine/App/Reflection/ReflectionAssembly.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace Quorvik::Engine {

// The loaded assemblies, the engine's and the game's in place from the start.
struct ReflectionAssemblyRegistry {
    std::mutex lock;
    // Held by pointer so that references from Load stay valid when the vector grows.
    std::vector<std::unique_ptr<ReflectionAssembly>> assemblies;

    static std::unique_ptr<ReflectionAssembly> Make(const std::string& name) {
        // The constructor is private, so std::make_unique could not call it.
        return std::unique_ptr<ReflectionAssembly>(new ReflectionAssembly(name));
    }
    ReflectionAssemblyRegistry() {
        assemblies.push_back(Make(ReflectionAssembly::Runtime));
        assemblies.push_back(Make(ReflectionAssembly::Game));
    }
};

namespace {

ReflectionAssemblyRegistry& Shared() {
    static ReflectionAssemblyRegistry registry;
    return registry;
}

}  // namespace

bool ReflectionAssembly::TryType(std::string_view fullName, const Vantor::Type*& type) const {
    type = nullptr;
    std::lock_guard guard(Shared().lock);
    for (const Vantor::Type* t : types)
        if (t->FullName() == fullName) {
            type = t;
            return true;
        }
    return false;
}

std::vector<const Vantor::Type*> ReflectionAssembly::Types() const {
    std::lock_guard guard(Shared().lock);
    return types;
}

void ReflectionAssembly::Add(const Vantor::Type& type) const {
    std::lock_guard guard(Shared().lock);
    // Compared by address, so two types with the same full name can both be listed; TryType then
    // returns the earlier.
    if (std::find(types.begin(), types.end(), &type) == types.end()) types.push_back(&type);
}

const ReflectionAssembly& ReflectionAssembly::Load(const std::string& name) {
    auto& r = Shared();
    // Covers both search and insertion, so two threads asking for a new name get the same
    // assembly.
    std::lock_guard guard(r.lock);
    for (const auto& a : r.assemblies)
        if (a->name == name) return *a;
    r.assemblies.push_back(ReflectionAssemblyRegistry::Make(name));
    return *r.assemblies.back();
}

std::vector<const ReflectionAssembly*> ReflectionAssembly::Loaded() {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    std::vector<const ReflectionAssembly*> all;
    for (const auto& a : r.assemblies) all.push_back(a.get());
    return all;
}

}  // namespace Quorvik::Engine
