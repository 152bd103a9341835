/*
 * Reads and writes typed values in the platform's preferences store, turning those the store has
 * no type for into ints or text. Setters write the value first and then commit through Save unless
 * told not to; a failed commit is only logged there, as the setters return nothing. Getters fall
 * back to the caller's default when a key is missing, and text that cannot be decoded is also
 * reported through Damaged.
 */
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"

#include <limits>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "Vantor/Prefs/Prefs.h"

namespace Quorvik::Engine {

namespace {

// Passed to the store as the default, so it must differ from the 0 and 1 that SetBool writes.
constexpr int32_t kBoolAbsent = 1010;
constexpr int64_t kTicksPerMillisecond = 10000;

void SaveIf(bool saveImmediately) {
    if (saveImmediately) PlayerPrefsUtils::Save();
}

}  // namespace

void PlayerPrefsUtils::SetBool(const std::string& key, bool value, bool saveImmediately) {
    Vantor::Prefs::SetInt(key, value ? 1 : 0);
    SaveIf(saveImmediately);
}

void PlayerPrefsUtils::SetInt(const std::string& key, int32_t value, bool saveImmediately) {
    Vantor::Prefs::SetInt(key, value);
    SaveIf(saveImmediately);
}

void PlayerPrefsUtils::SetFloat(const std::string& key, float value, bool saveImmediately) {
    Vantor::Prefs::SetFloat(key, value);
    SaveIf(saveImmediately);
}

void PlayerPrefsUtils::SetString(const std::string& key, const std::string& value, bool saveImmediately) {
    Vantor::Prefs::SetString(key, value);
    SaveIf(saveImmediately);
}

// With 10000 ticks per millisecond, 25000 ticks are stored as "2" and read back as 20000.
void PlayerPrefsUtils::SetTime(const std::string& key, TimeSpan value, bool saveImmediately) {
    // Whole milliseconds, truncated toward zero.
    SetString(key, std::to_string(value.count() / kTicksPerMillisecond), saveImmediately);
}

bool PlayerPrefsUtils::GetBool(const std::string& key, bool defaultValue) {
    const int32_t value = Vantor::Prefs::GetInt(key, kBoolAbsent);
    if (value == kBoolAbsent) return defaultValue;
    // Another stored number, such as 2, reads as false and not as the default.
    return value == 1;
}

int32_t PlayerPrefsUtils::GetInt(const std::string& key, int32_t defaultValue) {
    return Vantor::Prefs::GetInt(key, defaultValue);
}

float PlayerPrefsUtils::GetFloat(const std::string& key, float defaultValue) {
    return Vantor::Prefs::GetFloat(key, defaultValue);
}

std::string PlayerPrefsUtils::GetString(const std::string& key, const std::string& defaultValue) {
    return Vantor::Prefs::GetString(key, defaultValue);
}

TimeSpan PlayerPrefsUtils::GetTime(const std::string& key, TimeSpan defaultValue) {
    const std::string text = GetString(key, "");
    // A missing key and a stored empty text look alike here; both give the default without a
    // warning.
    if (text.empty()) return defaultValue;
    int64_t milliseconds = 0;
    // The largest millisecond count, 922337203685477, that can be multiplied back into ticks
    // without overflowing 64 bits.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
    // The parse comes first, so the range tests see a number that was really read.
    if (!StringExtension::ExtTryToLong(text, milliseconds) || milliseconds > kLimit || milliseconds < -kLimit) {
        Damaged(key, text);
        return defaultValue;
    }
    return TimeSpan(milliseconds * kTicksPerMillisecond);
}

bool PlayerPrefsUtils::HasKey(const std::string& key) { return Vantor::Prefs::HasKey(key); }

void PlayerPrefsUtils::DeleteKey(const std::string& key, bool saveImmediately) {
    Vantor::Prefs::DeleteKey(key);
    SaveIf(saveImmediately);
}

void PlayerPrefsUtils::DeleteAll() {
    Vantor::Prefs::DeleteAll();
    // Unlike DeleteKey, this offers no way to postpone the commit.
    Save();
}

bool PlayerPrefsUtils::Save() {
    if (Vantor::Prefs::Save()) return true;
    if (ValueLog::HasSink()) ValueLog::Warning("PlayerPrefsUtils", "Save failed: the preferences store could not be written");
    return false;
}

namespace {

bool ValidText(const JsonValue& value) {
    // Text passes if decoding and encoding it again gives the same bytes; invalid UTF-8 would come
    // back changed.
    if (const std::string* text = value.AsString()) return DataUtils::ToUTF8(DataUtils::FromUTF8(*text)) == *text;
    if (const auto& object = value.AsObject()) {
        for (const auto& [name, member] : *object) {
            // Member names are wrapped as values so that they get the same test as texts.
            if (!ValidText(JsonValue(name)) || !ValidText(member)) return false;
        }
    }
    if (const auto& list = value.AsArray()) {
        for (const auto& element : *list) {
            if (!ValidText(element)) return false;
        }
    }
    return true;
}

}  // namespace

std::string PlayerPrefsUtils::ObjectText(const std::string& key, const JsonObject& object) {
    std::string text;
    JsonUtils::ObjectEncode(object, text);
    bool valid = true;
    // The check affects only the warning; the encoded text is returned either way. After the first
    // bad member the && skips the remaining tests.
    for (const auto& [name, member] : object) valid = valid && ValidText(JsonValue(name)) && ValidText(member);
    if (!valid && ValueLog::HasSink())
        ValueLog::Warning("PlayerPrefsUtils", "Check logic, key <" + key + "> holds text that is not UTF-8");
    return text;
}

void PlayerPrefsUtils::Damaged(const std::string& key, const std::string& text) {
    if (ValueLog::HasSink()) {
        // The stored text is cut to 64 so that a large damaged record does not flood the log. The
        // entry itself stays in the store.
        ValueLog::Warning("PlayerPrefsUtils",
                          "key<" + key + ">:damaged<" + StringExtension::ExtTruncate(text, 64) + ">:default");
    }
}

}  // namespace Quorvik::Engine
