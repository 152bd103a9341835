#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

// A named unit of code: the types declared into it, looked up by exact full name.
// Assemblies live for the whole process; the engine's and the game's exist from the start.
class ReflectionAssembly {
public:
    static constexpr const char* Runtime = "Quorvik.Runtime";
    static constexpr const char* Game = "Trevalo.Game";

    const std::string& Name() const { return name; }
    // The type whose full name is exactly fullName; false and null otherwise.
    bool TryType(std::string_view fullName, const Vantor::Type*& type) const;
    std::vector<const Vantor::Type*> Types() const;
    // Adds a type once; registration order is kept.
    void Add(const Vantor::Type& type) const;

    // The assembly of that exact name, made on first request.
    static const ReflectionAssembly& Load(const std::string& name);
    // Every loaded assembly, the engine's and the game's first.
    static std::vector<const ReflectionAssembly*> Loaded();

private:
    friend struct ReflectionAssemblyRegistry;
    explicit ReflectionAssembly(std::string name) : name(std::move(name)) {}

    std::string name;
    mutable std::vector<const Vantor::Type*> types;  // guarded by the registry lock
};

}  // namespace Quorvik::Engine
