#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Reflection/ReflectionField.h"
#include "Runtime/Engine/App/Reflection/ReflectionType.h"

namespace Quorvik::Engine {

// The fields of a type, declared beside the class in declaration order, and its registration:
//
//   class DataShop : public DataBase {
//   public:
//       int32_t coins = 0;
//       std::shared_ptr<SettingFetch> fetch;
//       static void ReflectionFields(ReflectionTable<DataShop>& table) {
//           table.Public("coins", &DataShop::coins, JsonAttribute("coins", false));
//           table.Public("fetch", &DataShop::fetch, NonSerialized());
//           table.Private("secret", &DataShop::secret, SerializeField());
//       }
//   private:
//       std::string secret;
//   };
//   ReflectionTable<DataShop>::Register<DataBase>("DataShop", "Game.DataShop", ReflectionAssembly::Game);
//
// A std::shared_ptr member is a reference (absent when null, declared type its pointee); any
// other member is a value read as a copy. Markers are copies of any copyable objects.
template <typename T>
class ReflectionTable {
public:
    // Registers T (over its base B, registered before) and the table of T::ReflectionFields,
    // built on first use. Registering again keeps the first registration.
    template <typename B = void>
    static const Vantor::Type& Register(std::string name, std::string fullName, const std::string& assembly = "") {
        const Vantor::Type* base = nullptr;
        ReflectionType::Upcast upcast = nullptr;
        if constexpr (!std::is_void_v<B>) {
            static_assert(std::is_base_of_v<B, T>, "the base must be a base class");
            base = &ReflectionType::Of<B>();
            upcast = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        }
        const Vantor::Type& type = Vantor::Type::Register<T>(std::move(name), std::move(fullName), base);
        return ReflectionType::Declare(type, base, assembly, upcast, [] {
            ReflectionTable<T> table;
            if constexpr (requires { T::ReflectionFields(table); }) T::ReflectionFields(table);
            return std::move(table.fields);
        });
    }

    template <typename M, typename... Markers>
    ReflectionTable& Public(std::string name, M T::*member, Markers... markers) {
        return Member(std::move(name), ReflectionAccess::Public, member, std::move(markers)...);
    }
    template <typename M, typename... Markers>
    ReflectionTable& Protected(std::string name, M T::*member, Markers... markers) {
        return Member(std::move(name), ReflectionAccess::Protected, member, std::move(markers)...);
    }
    template <typename M, typename... Markers>
    ReflectionTable& Private(std::string name, M T::*member, Markers... markers) {
        return Member(std::move(name), ReflectionAccess::Private, member, std::move(markers)...);
    }
    template <typename M, typename... Markers>
    ReflectionTable& Static(std::string name, ReflectionAccess access, M* variable, Markers... markers) {
        Add(std::move(name), ReflectionType::Declared<M>(), access, true,
            [variable](const void*) { return Read(*variable); }, std::move(markers)...);
        return *this;
    }

    ReflectionType::Fields fields;

private:
    template <typename M, typename... Markers>
    ReflectionTable& Member(std::string name, ReflectionAccess access, M T::*member, Markers... markers) {
        Add(std::move(name), ReflectionType::Declared<M>(), access, false,
            [member](const void* owner) { return Read(static_cast<const T*>(owner)->*member); }, std::move(markers)...);
        return *this;
    }

    template <typename M>
    static ReflectionObject Read(const M& value) {
        if constexpr (ReflectionIsShared<M>::value)
            return ReflectionObject::Of(value);
        else
            return ReflectionObject::Copy(value);
    }

    template <typename... Markers>
    void Add(std::string name, const Vantor::Type& declared, ReflectionAccess access, bool isStatic,
             ReflectionField::Getter getter, Markers... markers) {
        std::vector<ReflectionObject> copies{ReflectionObject::Copy(std::move(markers))...};
        fields.push_back(std::make_shared<const ReflectionField>(std::move(name), ReflectionType::Of<T>(), declared, access,
                                                                 isStatic, std::move(copies), std::move(getter)));
    }
};

}  // namespace Quorvik::Engine
