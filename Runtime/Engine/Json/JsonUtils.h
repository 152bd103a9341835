#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonValue.h"

namespace Quorvik::Engine {

// The engine's JSON text: a lenient reader into plain values and an exact, compact writer.
// Nothing here throws: where reading fails with an error the plain forms give null and the
// Try forms give false.
class JsonUtils {
public:
    static std::string ObjectEncode(const JsonObject& map);
    static bool ObjectEncode(const JsonObject& map, std::string& text);
    // The root object, or null when the root is something else or reading failed.
    static std::shared_ptr<JsonObject> ObjectDecode(std::string_view text);
    // True when reading raised no error (the map may still be null).
    static bool ObjectDecode(std::string_view text, std::shared_ptr<JsonObject>& map);

    static std::string ArrayEncode(const JsonArray& list);
    static bool ArrayEncode(const JsonArray& list, std::string& text);
    static std::shared_ptr<JsonArray> ArrayDecode(std::string_view text);
    static bool ArrayDecode(std::string_view text, std::shared_ptr<JsonArray>& list);

    // The engine's plain serializer: a plain record (a type with a static JsonFields table that is
    // not a JsonClass) as one compact JSON object of its fields. Errors give false and the empty
    // text, or false and the target as far as it was filled.
    template <JsonPlainType T>
    static bool VantorObjectEncode(const T& value, std::string& text) {
        return ObjectEncode(*JsonFieldKinds::EncodePlain(value), text);
    }
    // Overwrites the fields present in the text; absent fields keep their values.
    template <JsonPlainType T>
    static bool VantorObjectDecode(std::string_view text, T& target) {
        std::shared_ptr<JsonObject> object;
        if (!ObjectDecode(text, object) || !object) return false;
        return JsonFieldKinds::DecodePlain(target, *object);
    }
    // A new T read from the text; T's default value on an error.
    template <JsonPlainType T>
    static T VantorObjectDecode(std::string_view text) {
        T value{};
        if (!VantorObjectDecode(text, value)) return T{};
        return value;
    }
    // The plain serializer over an object's run-time type: a class registered here is written
    // from a reference of any of its bases (object: the most derived address). False and the
    // empty text for a class never registered.
    template <JsonPlainType T>
    static void VantorRegister() {
        VantorRegister(typeid(T), [](const void* object, std::string& text) {
            return VantorObjectEncode(*static_cast<const T*>(object), text);
        });
    }
    using VantorEncoder = bool (*)(const void* object, std::string& text);
    static void VantorRegister(const std::type_info& type, VantorEncoder encoder);
    static bool VantorObjectEncode(const std::type_info& type, const void* object, std::string& text);

    // The list inside the holder Json::Array<T>: an object with the single key "array".
    template <typename T>
    static bool VantorArrayEncode(const std::vector<T>& list, std::string& json) {
        typename Json::template Array<T> holder;
        holder.array = list;
        return VantorObjectEncode(holder, json);
    }
    template <typename T>
    static bool VantorArrayDecode(std::string_view json, std::vector<T>& list) {
        typename Json::template Array<T> holder;
        holder.array = list;
        if (!VantorObjectDecode(json, holder)) return false;
        list = std::move(holder.array);
        return true;
    }

    class Json {
    public:
        // The one-field holder of a list for the plain serializer.
        template <typename T>
        struct Array {
            std::vector<T> array;
            static void JsonFields(JsonAttribute::Table<Array>& table) { table.Json("array", &Array::array); }
        };

        // Writes any value; the empty text when the value cannot be written.
        static std::string Serialize(const JsonValue& value);
        // Reads any value; null when reading fails.
        static JsonValue Deserialize(std::string_view text);

        class Parser {
        public:
            enum class Token : int32_t {
                None = 0,
                CurlyOpen = 1,
                CurlyClose = 2,
                SquaredOpen = 3,
                SquaredClose = 4,
                Colon = 5,
                Comma = 6,
                String = 7,
                Number = 8,
                True = 9,
                False = 10,
                Null = 11,
            };
            // Nesting deeper than this fails as malformed instead of exhausting the stack.
            static constexpr int32_t MaxDepth = 512;

            // False when the text is malformed in one of the ways that are errors; value is then null.
            static bool Parse(std::string_view text, JsonValue& value);

        private:
            class Reader;
        };

        class Serializer {
        public:
            // Containers nested deeper than this (or referring to themselves) cannot be written.
            static constexpr int32_t MaxDepth = 1024;

            static bool Parse(const JsonValue& value, std::string& text);
            // The round-trip number forms ("R"): 7 then 9 digits for single, 15 then 17 for double.
            static void AppendSingle(std::string& text, float value);
            static void AppendDouble(std::string& text, double value);
            static void AppendString(std::string& text, std::string_view value);

        private:
            friend class JsonUtils;
            friend class ::Quorvik::Engine::JsonTextWriter;
            class Writer;
        };
    };
};

}  // namespace Quorvik::Engine
