#pragma once

#include <string>
#include <string_view>

#include "Pelvane/Core/JSON.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Prefs/Prefs.h"

// Typed access to the preferences store for the SDK: dates as UTC round-trip texts, booleans
// as 1 or 0, decimals and objects as invariant texts, and key renaming.
class PlayerPrefsEx {
public:
    using DateTime = Quorvik::Engine::DateTime;

    static void SetDateTime(const std::string& key, DateTime time);
    static DateTime GetDateTime(const std::string& key, DateTime defaultValue);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue);
    // Decimals are kept as their invariant text; read back as a double.
    static void SetDecimal(const std::string& key, double value);
    static double GetDecimal(const std::string& key, const std::string& defaultText);
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        Vantor::Prefs::SetString(key, Pelvane::JSON::Serialize(value));
    }
    template <class T>
    static T GetObject(const std::string& key, const T& defaultValue) {
        if (!Vantor::Prefs::HasKey(key)) return defaultValue;
        T value{};
        std::string error;
        if (Pelvane::JSON::Deserialize(Vantor::Prefs::GetString(key), value, error)) return value;
        ObjectFailed(key, error);
        return defaultValue;
    }
    static void RenameStringKey(const std::string& oldKey, const std::string& newKey);

    // The round-trip form "O": yyyy-MM-ddTHH:mm:ss.fffffffZ for a UTC time.
    static std::string ToRoundTrip(DateTime utc);
    // Exactly the round-trip form, with "Z", an offset or no zone (local); the time in UTC.
    static bool TryParseRoundTrip(std::string_view text, DateTime& utc);
    // The JSON writer's date form: the round-trip form with trailing zero fraction digits cut.
    static std::string ToJsonDate(DateTime utc);
    static DateTime MinValue();

private:
    static void ObjectFailed(const std::string& key, const std::string& error);
};
