#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Reflection/ReflectionObject.h"

namespace Quorvik::Engine {

// Who may see a field. Protected fields are inherited by field sets, private ones are not.
enum class ReflectionAccess { Public, Protected, Private };

// Field-set selector flags.
enum class ReflectionFieldSet : uint32_t {
    None = 0,
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
    DeclaredOnly = 16,
};
constexpr ReflectionFieldSet operator|(ReflectionFieldSet a, ReflectionFieldSet b) {
    return static_cast<ReflectionFieldSet>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool operator&(ReflectionFieldSet a, ReflectionFieldSet b) {
    return (static_cast<uint32_t>(a) & static_cast<uint32_t>(b)) != 0;
}

// A field descriptor: name, declaring and declared types, access, kind, markers and a getter.
class ReflectionField {
public:
    // Reads the field from the declaring type's part of an object (ignored for a static field).
    using Getter = std::function<ReflectionObject(const void* owner)>;

    ReflectionField(std::string name, const Vantor::Type& declaring, const Vantor::Type& fieldType, ReflectionAccess access,
                    bool isStatic, std::vector<ReflectionObject> markers, Getter getter)
        : name(std::move(name)),
          declaring(&declaring),
          fieldType(&fieldType),
          access(access),
          isStatic(isStatic),
          markers(std::move(markers)),
          getter(std::move(getter)) {}

    const std::string& Name() const { return name; }
    const Vantor::Type& DeclaringType() const { return *declaring; }
    const Vantor::Type& FieldType() const { return *fieldType; }
    ReflectionAccess Access() const { return access; }
    bool IsPublic() const { return access == ReflectionAccess::Public; }
    bool IsStatic() const { return isStatic; }
    // Whether the field belongs to the set for a type declaring it (inherited or not).
    bool InSet(ReflectionFieldSet set) const;

    // The markers in declaration order, each a copy of a marker object.
    const std::vector<ReflectionObject>& Markers() const { return markers; }
    // The first marker that is a markerType (a derived marker type counts); absent otherwise.
    ReflectionObject Marker(const Vantor::Type& markerType) const;
    bool HasMarker(const Vantor::Type& markerType) const { return !Marker(markerType).Absent(); }

    // The value on the object: absent when the field holds nothing or the object is absent or
    // not of the declaring type. A static field reads its variable.
    ReflectionObject GetValue(const ReflectionObject& object) const;

private:
    std::string name;
    const Vantor::Type* declaring;
    const Vantor::Type* fieldType;
    ReflectionAccess access;
    bool isStatic;
    std::vector<ReflectionObject> markers;
    Getter getter;
};

}  // namespace Quorvik::Engine
