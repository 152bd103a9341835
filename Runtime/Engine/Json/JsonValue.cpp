/*
 * Carries out the tagged value's heavier work: wrapping containers, replacing held values, typed
 * container access and comparison. The kind tag says which union member is live, so construction
 * and destruction are done by hand and the tag changes with them. Both assignments run the same
 * path: take the new value into a local, reset the old one, then move the local in.
 */
#include "Runtime/Engine/Json/JsonValue.h"

#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonObject.h"

namespace Quorvik::Engine {

JsonValue::JsonValue(std::shared_ptr<JsonArray> value) {
    // A null pointer gives a Null value, so kind Array or Object implies a non-null holder;
    // operator== dereferences on that basis.
    if (!value) return;
    kind = Kind::Array;
    new (&array) std::shared_ptr<JsonArray>(std::move(value));
}

JsonValue::JsonValue(std::shared_ptr<JsonObject> value) {
    if (!value) return;
    kind = Kind::Object;
    new (&object) std::shared_ptr<JsonObject>(std::move(value));
}

void JsonValue::Reset() {
    switch (kind) {
        case Kind::String: text.~basic_string(); break;
        case Kind::Array: array.~shared_ptr(); break;
        case Kind::Object: object.~shared_ptr(); break;
        default: break;
    }
    kind = Kind::Null;
}

// Builds into raw storage, so this value must hold no live string or pointer. Containers are
// shared, not cloned: a write through one copy shows in the other.
void JsonValue::CopyFrom(const JsonValue& other) {
    switch (other.kind) {
        case Kind::String: new (&text) std::string(other.text); break;
        case Kind::Array: new (&array) std::shared_ptr<JsonArray>(other.array); break;
        case Kind::Object: new (&object) std::shared_ptr<JsonObject>(other.object); break;
        default: scalar = other.scalar; break;
    }
    kind = other.kind;
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) {
        // The copy comes first because Reset could release a container that holds `other`, as when
        // a value is assigned an element of its own array.
        JsonValue copy(other);
        Reset();
        MoveFrom(std::move(copy));
    }
    return *this;
}

JsonValue& JsonValue::MoveAssign(JsonValue&& other) noexcept {
    if (this != &other) {
        // Moving out first keeps a value that is held inside this one alive.
        JsonValue moved(std::move(other));
        Reset();
        MoveFrom(std::move(moved));
    }
    return *this;
}

bool JsonValue::IsNumber() const {
    switch (kind) {
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Single:
        case Kind::Double: return true;
        default: return false;
    }
}

const std::shared_ptr<JsonArray>& JsonValue::AsArray() const {
    // A static null pointer lets the method return a reference even on a kind mismatch.
    static const std::shared_ptr<JsonArray> none;
    return kind == Kind::Array ? array : none;
}

const std::shared_ptr<JsonObject>& JsonValue::AsObject() const {
    static const std::shared_ptr<JsonObject> none;
    return kind == Kind::Object ? object : none;
}

std::string_view JsonValue::TypeName() const {
    switch (kind) {
        case Kind::Null: return "";
        case Kind::Boolean: return "Boolean";
        case Kind::Integer: return "Int64";
        case Kind::Unsigned: return "UInt64";
        case Kind::Single: return "Single";
        case Kind::Double: return "Double";
        case Kind::String: return "String";
        case Kind::Array: return "List`1";
        case Kind::Object: return "Dictionary`2";
    }
    return "";
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Kinds must match exactly: Integer 1 differs from both Unsigned 1 and Double 1.0.
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Null: return true;
        case Kind::Boolean: return scalar.boolean == other.scalar.boolean;
        case Kind::Integer: return scalar.integer == other.scalar.integer;
        case Kind::Unsigned: return scalar.unsigned_ == other.scalar.unsigned_;
        case Kind::Single: return scalar.single == other.scalar.single;
        case Kind::Double: return scalar.double_ == other.scalar.double_;
        case Kind::String: return text == other.text;
        // One shared container equals itself without its elements being compared; otherwise the
        // contents decide.
        case Kind::Array: return array == other.array || *array == *other.array;
        case Kind::Object: return object == other.object || *object == *other.object;
    }
    return false;
}

}  // namespace Quorvik::Engine
