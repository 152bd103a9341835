#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

// A record kept in the store as JSON: serialisable through nlohmann's to_json/from_json and
// default constructible (the defaults are what missing members keep).
template <typename T>
concept PrefsRecord = std::is_default_constructible_v<T> && requires(const T& value, nlohmann::json& j) {
    nlohmann::json(value);
    j.get<T>();
};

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
        SetString(key, nlohmann::json(value).dump(), saveImmediately);
    }
    template <PrefsRecord T>
    static T GetObject(const std::string& key, const T& defaultValue = T{}) {
        const std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
        if (stored.is_discarded() || !stored.is_object()) {
            Damaged(key, text);
            return defaultValue;
        }
        // Members missing from the text keep the record's defaults.
        nlohmann::json merged = nlohmann::json(T{});
        if (!merged.is_object()) merged = nlohmann::json::object();
        for (const auto& [name, member] : stored.items()) merged[name] = member;
        try {
            return merged.get<T>();
        } catch (const nlohmann::json::exception&) {
            Damaged(key, text);
            return defaultValue;
        }
    }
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
