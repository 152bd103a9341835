/*
 * Defines a JSON value as a one-byte kind tag beside a union of scalars, a string and two shared
 * container pointers. Constructors choose the kind from the C++ type, and the accessors check it
 * before exposing a member, without converting. Scalar copies, moves and destruction are handled
 * inline, while strings and containers go through CopyFrom, MoveFrom, MoveAssign and Reset.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <new>

namespace Quorvik::Engine {

// Declarations are enough here, since a shared_ptr member may point to an incomplete type.
class JsonArray;
class JsonObject;

// One value of a decoded document. Objects and lists are shared by reference, as the
// live bindings write into the containers they were handed.
class JsonValue {
public:
    // The order matters: tests such as `kind < Kind::String` treat all earlier kinds as plain
    // scalars. A kind that owns resources belongs at String or later and needs its case in Reset,
    // CopyFrom and MoveFrom.
    enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Single, Double, String, Array, Object };

    JsonValue() { scalar.integer = 0; }
    // Without this overload, a literal nullptr would select the const char* constructor and build
    // a string from a null pointer.
    JsonValue(std::nullptr_t) { scalar.integer = 0; }
    JsonValue(bool value) : kind(Kind::Boolean) { scalar.boolean = value; }
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    JsonValue(T value) {
        // Signedness alone picks the kind, whatever the width: int 5 becomes Integer 5, and
        // uint8_t 200 becomes Unsigned 200.
        if constexpr (std::is_signed_v<T>) {
            kind = Kind::Integer;
            scalar.integer = static_cast<int64_t>(value);
        } else {
            kind = Kind::Unsigned;
            scalar.unsigned_ = static_cast<uint64_t>(value);
        }
    }
    // A char is text, not a number: 'a' becomes the string "a".
    JsonValue(char value) : JsonValue(std::string(1, value)) {}
    JsonValue(float value) : kind(Kind::Single) { scalar.single = value; }
    JsonValue(double value) : kind(Kind::Double) { scalar.double_ = value; }
    JsonValue(std::string value) : kind(Kind::String) { new (&text) std::string(std::move(value)); }
    JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
    // Keeps string literals from converting to bool. The pointer must be non-null and the text
    // null-terminated.
    JsonValue(const char* value) : JsonValue(std::string(value)) {}
    JsonValue(std::shared_ptr<JsonArray> value);
    JsonValue(std::shared_ptr<JsonObject> value);

    JsonValue(const JsonValue& other) {
        if (other.kind < Kind::String) {
            scalar = other.scalar;
            kind = other.kind;
        } else {
            CopyFrom(other);
        }
    }
    // A moved scalar stays in the source: moving from Integer 5 leaves it 5. Strings and
    // containers leave the source Null.
    JsonValue(JsonValue&& other) noexcept {
        if (other.kind < Kind::String) {
            scalar = other.scalar;
            kind = other.kind;
        } else {
            MoveFrom(std::move(other));
        }
    }
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept {
        // With scalars on both sides there is nothing to destroy, so overwriting is enough, even
        // for self-assignment.
        if (kind < Kind::String && other.kind < Kind::String) {
            scalar = other.scalar;
            kind = other.kind;
            return *this;
        }
        return MoveAssign(std::move(other));
    }
    ~JsonValue() {
        if (kind >= Kind::String) Reset();
    }

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBoolean() const { return kind == Kind::Boolean; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }
    // Any integer or floating kind.
    bool IsNumber() const;

    // False for every other kind too, so Integer 1 does not count as true.
    bool Boolean() const { return kind == Kind::Boolean && scalar.boolean; }
    const bool* AsBoolean() const { return kind == Kind::Boolean ? &scalar.boolean : nullptr; }
    // Exact kind only: Unsigned 5 gives null here. The pointer refers into this value, so it must
    // not be used after the value is reassigned or destroyed.
    const int64_t* AsInteger() const { return kind == Kind::Integer ? &scalar.integer : nullptr; }
    const uint64_t* AsUnsigned() const { return kind == Kind::Unsigned ? &scalar.unsigned_ : nullptr; }
    const float* AsSingle() const { return kind == Kind::Single ? &scalar.single : nullptr; }
    const double* AsDouble() const { return kind == Kind::Double ? &scalar.double_ : nullptr; }
    const std::string* AsString() const { return kind == Kind::String ? &text : nullptr; }
    std::string* AsString() { return kind == Kind::String ? &text : nullptr; }
    // The shared container, or null when the value is of another kind.
    const std::shared_ptr<JsonArray>& AsArray() const;
    const std::shared_ptr<JsonObject>& AsObject() const;

    // The type name that warnings print ("String", "Int64", "Double", "Boolean", "List`1", "Dictionary`2"; empty for null).
    std::string_view TypeName() const;

    // Structural equality (containers compared by content).
    bool operator==(const JsonValue& other) const;

private:
    void Reset();
    void CopyFrom(const JsonValue& other);
    JsonValue& MoveAssign(JsonValue&& other) noexcept;
    // Leaves `other` null. The holders of any kind move without the containers' definitions.
    void MoveFrom(JsonValue&& other) noexcept {
        // This value must hold nothing that needs destruction, and `other` must be a different
        // object.
        switch (other.kind) {
            case Kind::String:
                new (&text) std::string(std::move(other.text));
                // The emptied source string still needs its destructor run here, because the Null
                // tag set below makes ~JsonValue skip it.
                other.text.~basic_string();
                break;
            case Kind::Array:
                new (&array) std::shared_ptr<JsonArray>(std::move(other.array));
                other.array.~shared_ptr();
                break;
            case Kind::Object:
                new (&object) std::shared_ptr<JsonObject>(std::move(other.object));
                other.object.~shared_ptr();
                break;
            default: scalar = other.scalar; break;
        }
        // The tag is read before the source is set to Null.
        kind = other.kind;
        other.kind = Kind::Null;
        other.scalar.integer = 0;
    }

    Kind kind = Kind::Null;
    // Scalars (every kind before String) need no destruction.
    union Scalar {
        bool boolean;
        int64_t integer;
        uint64_t unsigned_;
        float single;
        double double_;
    };
    // The compiler neither constructs nor destroys these members by itself; `kind` must always
    // name the live one.
    union {
        Scalar scalar;
        std::string text;
        std::shared_ptr<JsonArray> array;
        std::shared_ptr<JsonObject> object;
    };
};

}  // namespace Quorvik::Engine
