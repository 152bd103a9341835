/*
 * Turns big values into a JSON text with the keys real and grade, and back. Reading runs from
 * JsonBigValue::Read through JsonConvert::ToText and ToValue to BigValue::TryJson, which decodes
 * into a Serialize record and casts that to the value. JSON null comes out of ToText as empty text
 * and so reads as zero.
 */
#include "Runtime/Engine/Json/JsonBigValue.h"

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

}  // namespace

// BigValue's JSON form stands beside the JSON layer, so that the value does not include the reader.
bool BigValue::Serialize::TryJson(std::string_view json, Serialize& value) {
    value = Serialize();
    if (IsBlank(json)) return false;
    const auto map = JsonUtils::ObjectDecode(json);
    // Text that does not decode also returns true, with the default record in value; false is kept
    // for blank text alone.
    if (!map) return true;
    Serialize read;
    auto number = [](const JsonValue* found, auto& out) {
        // A missing or null key counts as read and leaves the field at its default.
        if (!found || found->IsNull()) return true;
        using T = std::remove_reference_t<decltype(out)>;
        if (const auto* integer = found->AsInteger()) {
            // A 32-bit field refuses 3000000000 instead of letting the cast change it.
            if constexpr (std::is_same_v<T, int32_t>) {
                if (*integer < INT32_MIN || *integer > INT32_MAX) return false;
            }
            out = static_cast<T>(*integer);
            return true;
        }
        if (const auto* real = found->AsDouble()) {
            if constexpr (std::is_same_v<T, int32_t>) return false;
            else {
                out = static_cast<T>(*real);
                return true;
            }
        }
        return false;
    };
    if (!number(map->Find("real"), read.real) || !number(map->Find("grade"), read.grade)) return true;
    // Copied only once both fields are read: {"real":2,"grade":"x"} leaves the default record, not
    // one with real 2.
    value = read;
    return true;
}

std::string BigValue::Serialize::ToJson() const {
    std::string text = "{\"real\":";
    JsonUtils::Json::Serializer::AppendSingle(text, real);
    text += ",\"grade\":" + std::to_string(grade) + "}";
    return text;
}

std::string BigValue::ToJson() const { return Serialize(*this).ToJson(); }

bool BigValue::TryJson(std::string_view json, BigValue& value) {
    Serialize record;
    if (!Serialize::TryJson(json, record)) {
        value = Zero;
        return false;
    }
    value = static_cast<BigValue>(record);
    return true;
}

BigValue JsonBigValue::ToValue(std::string_view text) {
    BigValue value;
    BigValue::TryJson(text, value);
    return value;
}

bool JsonBigValue::Read(const JsonValue& raw, BigValue& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    value = ToValue(text);
    return true;
}

BigValue JsonBigValue::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    BigValue value;
    std::string error;
    // Read fails for a value that is neither null nor text, so a bare number gives Zero here.
    if (!raw || !Read(*raw, value, error)) return BigValue::Zero;
    return value;
}

}  // namespace Quorvik::Engine
