/*
 * Matches a field against a selector, finds its markers and reads its value through the getter.
 */
#include "Runtime/Engine/App/Reflection/ReflectionField.h"

namespace Quorvik::Engine {

bool ReflectionField::InSet(ReflectionFieldSet set) const {
    // A flag from each pair is needed: Instance | Public takes a public instance field, Instance
    // alone takes none.
    const bool kind = isStatic ? (set & ReflectionFieldSet::Static) : (set & ReflectionFieldSet::Instance);
    const bool seen = IsPublic() ? (set & ReflectionFieldSet::Public) : (set & ReflectionFieldSet::NonPublic);
    return kind && seen;
}

ReflectionObject ReflectionField::Marker(const Vantor::Type& markerType) const {
    for (const auto& marker : markers)
        if (marker.Cast(markerType)) return marker;
    return ReflectionObject();
}

ReflectionObject ReflectionField::GetValue(const ReflectionObject& object) const {
    if (!getter) return ReflectionObject();
    if (isStatic) return getter(nullptr);
    // The getter expects the declaring type's part, whose address can differ from the object's.
    const void* owner = object.Cast(*declaring);
    return owner ? getter(owner) : ReflectionObject();
}

}  // namespace Quorvik::Engine
