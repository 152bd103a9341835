#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vantor {

// The registry of the types whose names the system uses: short name, full name as printed,
// base type, and the C++ type it stands for.
class Type {
public:
    const std::string& Name() const { return name_; }
    const std::string& FullName() const { return fullName_; }
    const Type* BaseType() const { return base_; }
    // This type or one derived from base.
    bool IsA(const Type& base) const;
    bool IsSubclassOf(const Type& base) const { return this != &base && IsA(base); }
    bool IsAssignableFrom(const Type& other) const { return other.IsA(*this); }

    // Registering a C++ type again returns its first registration.
    static const Type& Register(std::string name, std::string fullName, const Type* base, std::type_index cpp);
    template <class T>
    static const Type& Register(std::string name, std::string fullName, const Type* base = nullptr) {
        return Register(std::move(name), std::move(fullName), base, std::type_index(typeid(T)));
    }
    // By full name first, then by short name (the first registered wins).
    static const Type* Find(std::string_view name);
    static const Type* Of(std::type_index cpp);
    template <class T>
    static const Type* Of() {
        return Of(std::type_index(typeid(T)));
    }
    static std::vector<const Type*> All();
    static bool IsA(const Type* type, const Type* base) { return type && base && type->IsA(*base); }

private:
    Type(std::string name, std::string fullName, const Type* base, std::type_index cpp)
        : name_(std::move(name)), fullName_(std::move(fullName)), base_(base), cpp_(cpp) {}
    std::string name_;
    std::string fullName_;
    const Type* base_;
    std::type_index cpp_;
};

}  // namespace Vantor
