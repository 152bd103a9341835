#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

// A record kept in the store as the engine's JSON: a plain record with its field table
// (`static void JsonFields(JsonAttribute::Table<T>&)`), default constructible (the defaults are
// what missing members keep).
template <typename T>
concept PrefsRecord = std::is_default_constructible_v<T> && JsonPlainType<T>;

// Typed access to the preferences store. The stored forms are a file format of the player's
// device: bool as int 1/0 (1010 reads as absent), time spans as whole milliseconds in decimal
// text, enumerations by member name, records as JSON text. Damaged values read as the default
// with a warning. Setters save the store unless saveImmediately is false.
class PlayerPrefsUtils {
public:
    static void SetBool(const std::string& key, bool value, bool saveImmediately = true);
    static void SetInt(const std::string& key, int32_t value, bool saveImmediately = true);
    static void SetFloat(const std::string& key, float value, bool saveImmediately = true);
    static void SetString(const std::string& key, const std::string& value, bool saveImmediately = true);
    static void SetTime(const std::string& key, TimeSpan value, bool saveImmediately = true);

    static bool GetBool(const std::string& key, bool defaultValue = false);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static TimeSpan GetTime(const std::string& key, TimeSpan defaultValue = TimeSpan::zero());

    template <NamedEnum T>
    static void SetEnum(const std::string& key, T value, bool saveImmediately = true) {
        SetString(key, EnumUtils::Name(value), saveImmediately);
    }
    template <NamedEnum T>
    static T GetEnum(const std::string& key, T defaultValue = T{}) {
        const std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        T value{};
        if (!EnumUtils::TryParse(text, value)) {
            Damaged(key, text);
            return defaultValue;
        }
        return value;
    }

    template <PrefsRecord T>
    static void SetObject(const std::string& key, const T& value, bool saveImmediately = true) {
        SetString(key, ObjectText(key, *JsonFieldKinds::EncodePlain(value)), saveImmediately);
    }
    template <PrefsRecord T>
    static T GetObject(const std::string& key, const T& defaultValue = T{}) {
        const std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        // Members missing from the text keep the record's defaults.
        T value{};
        if (!JsonUtils::VantorObjectDecode(text, value)) {
            Damaged(key, text);
            return defaultValue;
        }
        return value;
    }
    // The record's JSON text, fields in table order; a text that is not UTF-8 is written as its
    // replacement characters, with a warning naming the key.
    template <PrefsRecord T>
    static std::string ObjectText(const std::string& key, const T& value) {
        return ObjectText(key, *JsonFieldKinds::EncodePlain(value));
    }
    static std::string ObjectText(const std::string& key, const JsonObject& object);
    template <PrefsRecord T>
    static bool TryObject(const std::string& key, T& value) {
        value = GetObject<T>(key, T{});
        return HasKey(key);
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key, bool saveImmediately = true);
    static void DeleteAll();
    // The commit's result: false (with a warning) when the store could not be written.
    static bool Save();

private:
    static void Damaged(const std::string& key, const std::string& text);
};

}  // namespace Quorvik::Engine
