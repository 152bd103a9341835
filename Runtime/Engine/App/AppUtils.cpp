/*
 * Looks up assemblies and types by name and enumerates the fields of a type through lazy
 * sequences. Field::All and Serialize::Fields share one walk, Levels, and differ only in the rule
 * that keeps or drops a field. Storable wraps such a sequence and narrows it by field type, so no
 * field is read until a caller advances the enumerator.
 */
#include "Runtime/Engine/App/AppUtils.h"

#include "Runtime/Engine/App/Reflection/NonSerialized.h"
#include "Runtime/Engine/App/Reflection/SerializeField.h"

namespace Quorvik::Engine {
namespace {

using Fields = AppUtils::Reflection::Fields;
using FieldInfo = AppUtils::Reflection::FieldInfo;

// Walks the declared fields of a type and then of its bases, one field per step, reading the
// descriptors at each step. `keep` judges a field with whether it is inherited.
template <typename Keep>
Fields Levels(const Vantor::Type* type, bool declaredOnly, Keep keep) {
    if (!type) return Fields();
    return Fields([type, declaredOnly, keep] {
        // Each call of the outer lambda makes a fresh cursor with its own level and index, so
        // separate enumerations do not disturb each other.
        return [type, declaredOnly, keep, level = type, index = std::size_t(0)](FieldInfo& item) mutable {
            while (level) {
                const auto field = ReflectionType::DeclaredField(level, index++);
                if (!field) {
                    // Past the last field the walk moves to the base type and restarts at index 0;
                    // types without fields are passed over. Once level is null, further calls keep
                    // returning false.
                    level = declaredOnly ? nullptr : level->BaseType();
                    index = 0;
                    continue;
                }
                if (keep(*field, level != type)) {
                    item = field.get();  // descriptors live as long as the process
                    return true;
                }
            }
            return false;
        };
    });
}

}  // namespace

bool AppUtils::Reflection::Assembly::Try(std::string_view name, const ReflectionAssembly*& assembly) {
    // The list is local, but the result points to the assembly itself, not into the list, so it
    // outlives this call.
    const auto all = All();
    return Try(&all, name, assembly);
}

bool AppUtils::Reflection::Assembly::Try(const std::vector<const ReflectionAssembly*>* assemblies, std::string_view name,
                                         const ReflectionAssembly*& assembly) {
    // Cleared first, so a failed lookup leaves null. If names repeat, the first match wins.
    assembly = nullptr;
    if (!assemblies || name.empty()) return false;
    for (const ReflectionAssembly* a : *assemblies)
        if (a && a->Name() == name) {
            assembly = a;
            return true;
        }
    return false;
}

bool AppUtils::Reflection::Type::Try(const ReflectionAssembly* assembly, std::string_view name, const Vantor::Type*& type) {
    type = nullptr;
    // A null assembly ends the test before TryType is called and leaves type null.
    return assembly && assembly->TryType(name, type);
}

Fields AppUtils::Reflection::Field::All(const Vantor::Type* type, ReflectionFieldSet set) {
    return Levels(type, set & ReflectionFieldSet::DeclaredOnly, [set](const ReflectionField& field, bool inherited) {
        // A base's private fields are dropped whatever the set asks for; the type's own are judged
        // by the set alone.
        if (inherited && field.Access() == ReflectionAccess::Private) return false;
        return field.InSet(set);
    });
}

Fields AppUtils::Reflection::Serialize::Fields(const Vantor::Type* type) {
    return Levels(type, false, [](const ReflectionField& field, bool) {
        // Static fields never qualify. Public ones do unless marked NonSerialized, and the rest
        // need SerializeField. Inherited private fields are included when marked.
        if (field.IsStatic()) return false;
        if (field.IsPublic()) return !field.HasMarker(ReflectionType::Of<NonSerialized>());
        return field.HasMarker(ReflectionType::Of<SerializeField>());
    });
}

Fields AppUtils::Reflection::Storable(Fields source, const Vantor::Type* (*target)()) {
    // An absent source stays absent instead of turning into an empty sequence.
    if (source.Absent()) return Fields();
    return Fields([source, target] {
        return [cursor = source.GetEnumerator(), target](FieldInfo& item) mutable {
            while (cursor.MoveNext()) {
                // The target type is asked for during enumeration, not when the sequence is built.
                if (cursor.Current()->FieldType().IsA(*target())) {
                    item = cursor.Current();
                    return true;
                }
            }
            return false;
        };
    });
}

}  // namespace Quorvik::Engine
