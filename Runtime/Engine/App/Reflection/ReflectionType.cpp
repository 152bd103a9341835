/*
 * Keeps one descriptor per declared type in a process-wide map under a mutex: the pointer step to
 * its base and its fields, built on first request. Declare adds a descriptor, DeclaredField builds
 * and reads the field list, and Convert follows the pointer steps up the base chain. Named and
 * CppName supply names for types registered on first use.
 */
#include "Runtime/Engine/App/Reflection/ReflectionType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "Runtime/Engine/App/Reflection/ReflectionAssembly.h"
#include "Runtime/Engine/App/Reflection/ReflectionField.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {
namespace {

// fields counts only once built is true; a null upcast ends Convert at this type.
struct Descriptor {
    ReflectionType::Upcast upcast = nullptr;
    ReflectionType::Build build;
    bool built = false;
    ReflectionType::Fields fields;
};

struct Registry {
    std::mutex lock;
    std::map<const Vantor::Type*, Descriptor> types;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

}  // namespace

const Vantor::Type& ReflectionType::Declare(const Vantor::Type& type, const Vantor::Type* base, const std::string& assembly,
                                            Upcast upcast, Build build) {
    // A cast to another base would give Convert a wrong address, so the step is dropped and the
    // type keeps its registered base.
    if (type.BaseType() != base) {
        ValueLog::Error("ReflectionType", "Check logic for type:<" + type.FullName() + "> registered with another base");
        upcast = nullptr;
    }
    {
        auto& r = Shared();
        std::lock_guard guard(r.lock);
        // A repeated declaration returns here, so it is not added to its assembly again.
        if (r.types.count(&type)) return type;
        Descriptor& d = r.types[&type];
        d.upcast = upcast;
        d.build = std::move(build);
    }
    if (!assembly.empty()) ReflectionAssembly::Load(assembly).Add(type);
    return type;
}

std::shared_ptr<const ReflectionField> ReflectionType::DeclaredField(const Vantor::Type* type, std::size_t index) {
    if (!type) return nullptr;
    auto& r = Shared();
    Build build;
    {
        std::lock_guard guard(r.lock);
        auto found = r.types.find(type);
        if (found == r.types.end()) return nullptr;
        Descriptor& d = found->second;
        if (d.built) return index < d.fields.size() ? d.fields[index] : nullptr;
        build = d.build;
    }
    // The table names field types, which may register them: built outside the lock.
    Fields fields = build ? build() : Fields();
    std::lock_guard guard(r.lock);
    Descriptor& d = r.types[type];
    // Two threads may both have built the list; the first one stored stays, so callers keep
    // getting the same field objects.
    if (!d.built) {
        d.fields = std::move(fields);
        d.built = true;
    }
    return index < d.fields.size() ? d.fields[index] : nullptr;
}

// The address can change at each step, since a base part may sit at an offset inside the object.
// From C over B to A, C's cast runs first, then B's. When from equals to, the address comes back
// unchanged, even without a descriptor.
void* ReflectionType::Convert(const Vantor::Type* from, void* address, const Vantor::Type* to) {
    if (!from || !to || !address) return nullptr;
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    for (const Vantor::Type* t = from; t; t = t->BaseType()) {
        if (t == to) return address;
        auto found = r.types.find(t);
        if (found == r.types.end() || !found->second.upcast) return nullptr;
        address = found->second.upcast(address);
    }
    return nullptr;
}

// Searching for the dot only up to the first bracket keeps dots in arguments out:
// "Game.Box<Game.Item>" gives "Box<Game.Item>", while
// "System.Collections.Generic.List`1[System.Int32]" gives "List`1".
const Vantor::Type& ReflectionType::Named(std::type_index cpp, std::string fullName) {
    const std::size_t open = fullName.find_first_of("<[");
    const std::size_t dot = fullName.rfind('.', open == std::string::npos ? std::string::npos : open);
    const std::size_t begin = dot == std::string::npos ? 0 : dot + 1;
    std::string name = fullName.substr(begin, open == std::string::npos ? std::string::npos : open - begin);
    if (open != std::string::npos && fullName[open] == '<') name = fullName.substr(begin);
    return Vantor::Type::Register(std::move(name), std::move(fullName), nullptr, cpp);
}

std::string ReflectionType::CppName(const std::type_info& type) {
    // The demangled name with its namespaces and enclosing classes, as Dev::FullTypeName gives it.
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result needs free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string cpp = status == 0 && demangled ? demangled.get() : type.name();
    std::string text;
    text.reserve(cpp.size());
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        // "Game::Item" becomes "Game.Item"; a single colon is copied.
        if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            text += '.';
            ++i;
        } else {
            text += cpp[i];
        }
    }
    return text;
}

}  // namespace Quorvik::Engine
