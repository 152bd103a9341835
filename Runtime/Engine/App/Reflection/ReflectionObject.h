#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Runtime/Engine/App/Reflection/ReflectionType.h"

namespace Quorvik::Engine {

// A type-erased object as the reflection utilities pass it around: its run-time type and its
// address, either shared (a reference held by a field), owned (a copy of a value) or borrowed
// (an object the caller keeps alive). Empty means absent (a field holding nothing).
class ReflectionObject {
public:
    ReflectionObject() = default;

    // Borrows the object: it must outlive every use of the result. A polymorphic object is
    // taken at its run-time type when that type is declared with its bases.
    template <typename T>
        requires(!ReflectionIsShared<std::remove_cv_t<T>>::value)
    static ReflectionObject Of(T& object) {
        using U = std::remove_cv_t<T>;
        void* address = const_cast<U*>(&object);
        const Vantor::Type* type = &ReflectionType::Of<U>();
        if constexpr (std::is_polymorphic_v<U>) Dynamic(typeid(object), dynamic_cast<const void*>(&object), type, address);
        return ReflectionObject(type, std::shared_ptr<void>(std::shared_ptr<void>(), address));
    }

    // Shares the reference; absent when it is null.
    template <typename T>
    static ReflectionObject Of(const std::shared_ptr<T>& object) {
        using U = std::remove_cv_t<T>;
        if (!object) return ReflectionObject();
        void* address = const_cast<U*>(object.get());
        const Vantor::Type* type = &ReflectionType::Of<U>();
        if constexpr (std::is_polymorphic_v<U>) Dynamic(typeid(*object), dynamic_cast<const void*>(object.get()), type, address);
        return ReflectionObject(type, std::shared_ptr<void>(object, address));
    }

    // Owns a copy of the value, typed by its static type.
    template <typename T>
    static ReflectionObject Copy(T value) {
        using U = std::remove_cv_t<T>;
        return ReflectionObject(&ReflectionType::Of<U>(), std::make_shared<U>(std::move(value)));
    }

    bool Absent() const { return !address; }
    explicit operator bool() const { return !Absent(); }
    const Vantor::Type* Type() const { return type; }
    const void* Address() const { return address.get(); }

    // The object seen as target (itself or one of its declared bases); null otherwise.
    void* Cast(const Vantor::Type& target) const { return ReflectionType::Convert(type, address.get(), &target); }

    // A std::shared_ptr<U> shares the object seen as a U; any other T is a copy of the object
    // seen as a T. False and the default (null, or a value-initialised T) when absent or not a T.
    template <typename T>
    bool TryAs(T& out) const {
        if constexpr (ReflectionIsShared<T>::value) {
            using U = typename ReflectionIsShared<T>::Element;
            U* seen = static_cast<U*>(Cast(ReflectionType::Of<std::remove_cv_t<U>>()));
            out = seen ? T(address, seen) : T();
            return seen != nullptr;
        } else {
            const T* seen = static_cast<const T*>(Cast(ReflectionType::Of<T>()));
            out = seen ? *seen : T{};
            return seen != nullptr;
        }
    }

private:
    ReflectionObject(const Vantor::Type* type, std::shared_ptr<void> address) : type(type), address(std::move(address)) {}
    // Moves type and address to the run-time type when that type leads back to the static one.
    static void Dynamic(const std::type_info& runtime, const void* mostDerived, const Vantor::Type*& type, void*& address);

    const Vantor::Type* type = nullptr;
    std::shared_ptr<void> address;
};

}  // namespace Quorvik::Engine
