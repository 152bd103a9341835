#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

class ReflectionField;

// The descriptors kept beside the type registry: per type its assembly, the pointer step to
// its base, and its own fields in declaration order (built on first use from the type's table).
class ReflectionType {
public:
    using Upcast = void* (*)(void*);
    using Fields = std::vector<std::shared_ptr<const ReflectionField>>;
    using Build = std::function<Fields()>;

    // Attaches the descriptor to a registered type; the first declaration of a type stays.
    // An upcast that does not lead to the registered base is dropped (with a "Check logic" line).
    static const Vantor::Type& Declare(const Vantor::Type& type, const Vantor::Type* base, const std::string& assembly,
                                       Upcast upcast, Build build);

    // The registered type of T, registered on first use when missing: the scalar kinds under
    // their runtime names, a std::vector as a list of its element's declared type, anything
    // else under its C++ name with "." between the scopes (and no base). A class with a base
    // is therefore registered (ReflectionTable<T>::Register) before anything uses it.
    template <typename T>
    static const Vantor::Type& Of();

    // The type a field of C++ type M declares: the pointee of a std::shared_ptr, else M.
    template <typename M>
    static const Vantor::Type& Declared();

    // The field at index among those the type itself declares; null past the end or for a type
    // without a descriptor.
    static std::shared_ptr<const ReflectionField> DeclaredField(const Vantor::Type* type, std::size_t index);

    // The address of the `to` part of an object of type `from` at `address`; null when `from`
    // does not lead to `to` through declared bases.
    static void* Convert(const Vantor::Type* from, void* address, const Vantor::Type* to);

private:
    // Registers under the full name; the short name is its last scope ("List`1" for lists).
    static const Vantor::Type& Named(std::type_index cpp, std::string fullName);
    static std::string CppName(const std::type_info& type);
};

template <typename T>
struct ReflectionIsShared : std::false_type {};
template <typename R>
struct ReflectionIsShared<std::shared_ptr<R>> : std::true_type {
    using Element = R;
};

template <typename T>
struct ReflectionIsList : std::false_type {};
template <typename E, typename A>
struct ReflectionIsList<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <typename M>
const Vantor::Type& ReflectionType::Declared() {
    if constexpr (ReflectionIsShared<M>::value)
        return Of<std::remove_cv_t<typename ReflectionIsShared<M>::Element>>();
    else
        return Of<M>();
}

template <typename T>
const Vantor::Type& ReflectionType::Of() {
    if (const Vantor::Type* known = Vantor::Type::Of<T>()) return *known;
    std::string fullName;
    if constexpr (std::is_same_v<T, bool>) fullName = "System.Boolean";
    else if constexpr (std::is_same_v<T, int32_t>) fullName = "System.Int32";
    else if constexpr (std::is_same_v<T, int64_t>) fullName = "System.Int64";
    else if constexpr (std::is_same_v<T, float>) fullName = "System.Single";
    else if constexpr (std::is_same_v<T, double>) fullName = "System.Double";
    else if constexpr (std::is_same_v<T, std::string>) fullName = "System.String";
    else if constexpr (ReflectionIsList<T>::value)
        fullName = "System.Collections.Generic.List`1[" + Declared<typename ReflectionIsList<T>::Element>().FullName() + "]";
    else fullName = CppName(typeid(T));
    return Named(std::type_index(typeid(T)), std::move(fullName));
}

}  // namespace Quorvik::Engine
