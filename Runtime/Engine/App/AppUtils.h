#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Reflection/ReflectionAssembly.h"
#include "Runtime/Engine/App/Reflection/ReflectionField.h"
#include "Runtime/Engine/App/Reflection/ReflectionObject.h"
#include "Runtime/Engine/App/Reflection/ReflectionSequence.h"
#include "Runtime/Engine/App/Reflection/ReflectionType.h"

namespace Quorvik::Engine {

// The static holder of the engine's utility groups.
class AppUtils {
public:
    class Deeplink;
    class Editor;
    class Reflection;
};

// Finds assemblies and types by name and walks the declared fields of types, their markers and
// the values they hold. Stateless and uncached; every sequence is lazy: creating one reads
// nothing, each step reads the descriptors and values at that moment, and each enumeration
// starts afresh with its own cursor. Objects are passed as ReflectionObject (taken at their
// run-time type); values come out in the caller's T: a std::shared_ptr<U> shares a reference,
// any other T is a copy.
class AppUtils::Reflection {
public:
    using FieldInfo = const ReflectionField*;
    using Fields = ReflectionSequence<FieldInfo>;
    template <typename T>
    using Markers = ReflectionSequence<std::pair<const T*, FieldInfo>>;

    // The type a T names in type filters: U for std::shared_ptr<U>, else T.
    template <typename T>
    static const Vantor::Type& TypeOf() {
        return ReflectionType::Declared<T>();
    }

    class Assembly {
    public:
        static std::vector<const ReflectionAssembly*> All() { return ReflectionAssembly::Loaded(); }
        static bool Try(std::string_view name, const ReflectionAssembly*& assembly);
        // The first assembly of the list whose name is exactly name; false and null when none
        // matches or the list is absent.
        static bool Try(const std::vector<const ReflectionAssembly*>* assemblies, std::string_view name,
                        const ReflectionAssembly*& assembly);
    };

    class Type {
    public:
        // The assembly's type of exactly that full name.
        static bool Try(const ReflectionAssembly* assembly, std::string_view name, const Vantor::Type*& type);
    };

    class Field {
    public:
        // The type's fields in the set: its own in declaration order, then (without DeclaredOnly)
        // each base's in turn, leaving out fields private to a base. Empty for an absent type.
        static Fields All(const Vantor::Type* type, ReflectionFieldSet set);
        static Fields AllInstance(const Vantor::Type* type) { return All(type, InstanceSet); }

        template <typename T>
        static Fields All(const Vantor::Type* type, ReflectionFieldSet set) {
            return Storable(All(type, set), [] { return &TypeOf<T>(); });
        }
        template <typename T>
        static Fields AllInstance(const Vantor::Type* type) {
            return All<T>(type, InstanceSet);
        }

        // The field's value on the object when it is a T; false and T's default otherwise.
        template <typename T>
        static bool TryValueInstance(FieldInfo field, const ReflectionObject& object, T& value) {
            value = T{};
            if (!field) return false;
            return field->GetValue(object).TryAs(value);
        }

        static constexpr ReflectionFieldSet InstanceSet =
            ReflectionFieldSet::Instance | ReflectionFieldSet::Public | ReflectionFieldSet::NonPublic;
    };

    class Attribute {
    public:
        // The field's first marker that is a T.
        template <typename T>
        static bool Try(FieldInfo field, const T*& marker) {
            marker = nullptr;
            if (!field) return false;
            marker = static_cast<const T*>(field->Marker(ReflectionType::Of<T>()).Cast(ReflectionType::Of<T>()));
            return marker != nullptr;
        }

        // (marker, field) for each given field that carries a T, in the given order.
        template <typename T>
        static Markers<T> All(const Fields& fields) {
            if (fields.Absent()) return Markers<T>();
            return Markers<T>([fields] {
                return [cursor = fields.GetEnumerator()](std::pair<const T*, FieldInfo>& item) mutable {
                    while (cursor.MoveNext()) {
                        const T* marker = nullptr;
                        if (Try(cursor.Current(), marker)) {
                            item = {marker, cursor.Current()};
                            return true;
                        }
                    }
                    return false;
                };
            });
        }
    };

    class Serialize {
    public:
        // The saved fields of the type, then of each base in turn: a public instance field
        // without NonSerialized, or a non-public one with SerializeField (private ones too).
        static Reflection::Fields Fields(const Vantor::Type* type);

        template <typename T>
        static Reflection::Fields FieldsValues(const Vantor::Type* type) {
            return Storable(Fields(type), [] { return &TypeOf<T>(); });
        }

        // The current value of each field of FieldsValues<T> of the object's run-time type
        // that holds a T; absent values are skipped.
        template <typename T>
        static ReflectionSequence<T> Objects(const ReflectionObject& object) {
            if (object.Absent()) return ReflectionSequence<T>();
            return ReflectionSequence<T>([object] {
                return [object, started = false, cursor = Reflection::Fields().GetEnumerator()](T& item) mutable {
                    if (!started) {
                        cursor = FieldsValues<T>(object.Type()).GetEnumerator();
                        started = true;
                    }
                    while (cursor.MoveNext())
                        if (Field::TryValueInstance(cursor.Current(), object, item)) return true;
                    return false;
                };
            });
        }

        // Every item of Objects<T>, then every item (absent ones too) of each list of T held
        // in the saved fields, in list order; absent lists are skipped.
        template <typename T>
        static ReflectionSequence<T> ObjectsValuesAndLists(const ReflectionObject& object) {
            if (object.Absent()) return ReflectionSequence<T>();
            using List = std::vector<T>;
            return ReflectionSequence<T>([object] {
                struct State {
                    typename ReflectionSequence<T>::Cursor values;
                    typename ReflectionSequence<List>::Cursor lists;
                    bool inLists = false;
                    std::size_t index = 0;
                };
                auto state = std::make_shared<State>(
                    State{Objects<T>(object).GetEnumerator(), ReflectionSequence<List>().GetEnumerator()});
                return [object, state](T& item) mutable {
                    if (!state->inLists) {
                        if (state->values.MoveNext()) {
                            item = state->values.Current();
                            return true;
                        }
                        state->inLists = true;
                        state->lists = Objects<List>(object).GetEnumerator();
                        state->index = 0;
                        if (!state->lists.MoveNext()) return false;
                    }
                    for (;;) {
                        const List& list = state->lists.Current();
                        if (state->index < list.size()) {
                            item = list[state->index++];
                            return true;
                        }
                        state->index = 0;
                        if (!state->lists.MoveNext()) return false;
                    }
                };
            });
        }
    };

private:
    // The fields of the source whose declared type is storable in the target of the moment.
    static Fields Storable(Fields source, const Vantor::Type* (*target)());
};

}  // namespace Quorvik::Engine

#include "Runtime/Engine/App/AppUtilsDeeplink.h"
#include "Runtime/Engine/App/AppUtilsEditor.h"
