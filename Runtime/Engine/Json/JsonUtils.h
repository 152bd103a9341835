#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonArray.h"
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

    class Json {
    public:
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
            class Writer;
        };
    };
};

}  // namespace Quorvik::Engine
