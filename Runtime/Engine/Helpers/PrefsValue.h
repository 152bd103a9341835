/*
 * Binds one key of the preferences store to a typed getter and setter and offers read, write, test
 * and delete on it. A factory of PrefsValue<void> takes the key and optional accessors, fills an
 * empty one from PlayerPrefsUtils and returns a PrefsValue<T> by value. Reads and writes then run
 * through the stored functions, while the test and the delete call PlayerPrefsUtils directly. With
 * logging on and a ValueLog sink present, reads, writes and deletes also send a message; the value
 * in it is written by the PrefsValueText overloads.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

// The default argument lets callers write PrefsValue<> to reach the factories in the void
// specialization.
template <typename T = void>
class PrefsValue;

namespace PrefsValueText {
// The log text of a value: the value's own text.
inline std::string Of(bool v) { return StringExtension::ExtToString(v); }
inline std::string Of(int32_t v) { return StringExtension::ExtToString(v); }
inline std::string Of(float v) { return StringExtension::ExtToString(v); }
inline std::string Of(const std::string& v) { return v; }
std::string Of(TimeSpan v);  // [-][d.]hh:mm:ss[.fffffff]
template <NamedEnum E>
std::string Of(E v) {
    return EnumUtils::Name(v);
}
// The constraint shuts out numbers, enums, strings and time spans, so a value of those types
// cannot end up logged as a record.
template <PrefsRecord R>
    requires(!std::is_arithmetic_v<R> && !std::is_enum_v<R> && !std::is_same_v<R, std::string> &&
             !std::is_same_v<R, TimeSpan>)
std::string Of(const R& v) {
    return PlayerPrefsUtils::ObjectText("", v);
}
}  // namespace PrefsValueText

// One preferences-store key bound to a typed getter and setter. Holds no cached value: every
// read goes to the store. A missing getter reads the default; a missing setter ignores writes.
template <typename T>
class PrefsValue {
public:
    using Getter = std::function<T(const std::string& key, const T& defaultValue)>;
    using Setter = std::function<void(const std::string& key, const T& value, bool saveImmediately)>;

    std::string key;
    Getter get;
    Setter set;
    bool log = false;

    PrefsValue(std::string key, Getter get, Setter set, bool log)
        : key(std::move(key)), get(std::move(get)), set(std::move(set)), log(log) {}

    // The fallback is a value-initialized T: 0 for int32_t, false for bool, an empty string for
    // std::string.
    T Value() const { return Get(T{}); }
    // Passes true for saveImmediately; call Set to choose otherwise.
    void Value(const T& value) const { Set(value, true); }

    T Get(const T& defaultValue) const {
        // The getter receives the default and decides when to use it; without a getter the default
        // is returned as it is.
        T v = get ? get(key, defaultValue) : defaultValue;
        // HasSink is tested before the text is built, so a value is not formatted when there is
        // nowhere to send it.
        if (log && ValueLog::HasSink())
            ValueLog::Message("PrefsValue", "key<" + key + ">:get<" + PrefsValueText::Of(v) + ">");
        return v;
    }

    void Set(const T& value, bool saveImmediately) const {
        // The message goes out before the setter runs, and also when there is none, so it records
        // the request and not the outcome.
        if (log && ValueLog::HasSink()) {
            ValueLog::Message("PrefsValue", "key<" + key + ">:set<" + PrefsValueText::Of(value) + ">");
        }
        if (set) set(key, value, saveImmediately);
    }

    // Asks the store and not the getter, so a custom getter that reads from elsewhere has no
    // influence on the answer.
    bool Has() const { return PlayerPrefsUtils::HasKey(key); }

    // Removes the key from the store without calling the setter, so a custom setter gets no notice
    // of it.
    void Delete() const {
        if (log && ValueLog::HasSink()) ValueLog::Message("PrefsValue", "key<" + key + ">:delete");
        PlayerPrefsUtils::DeleteKey(key);
    }
};

// The factories; a getter or setter left empty takes the PlayerPrefsUtils accessor of the type.
template <>
class PrefsValue<void> {
public:
    static PrefsValue<bool> Bool(std::string key, PrefsValue<bool>::Getter get = nullptr,
                                 PrefsValue<bool>::Setter set = nullptr, bool log = false) {
        return Make<bool>(std::move(key), std::move(get), std::move(set), log, &PlayerPrefsUtils::GetBool,
                          &PlayerPrefsUtils::SetBool);
    }
    static PrefsValue<int32_t> Int(std::string key, PrefsValue<int32_t>::Getter get = nullptr,
                                   PrefsValue<int32_t>::Setter set = nullptr, bool log = false) {
        return Make<int32_t>(std::move(key), std::move(get), std::move(set), log, &PlayerPrefsUtils::GetInt,
                             &PlayerPrefsUtils::SetInt);
    }
    static PrefsValue<float> Float(std::string key, PrefsValue<float>::Getter get = nullptr,
                                   PrefsValue<float>::Setter set = nullptr, bool log = false) {
        return Make<float>(std::move(key), std::move(get), std::move(set), log, &PlayerPrefsUtils::GetFloat,
                           &PlayerPrefsUtils::SetFloat);
    }
    static PrefsValue<std::string> String(std::string key, PrefsValue<std::string>::Getter get = nullptr,
                                          PrefsValue<std::string>::Setter set = nullptr, bool log = false) {
        return Make<std::string>(std::move(key), std::move(get), std::move(set), log, &PlayerPrefsUtils::GetString,
                                 &PlayerPrefsUtils::SetString);
    }
    // Inside this class the name TimeSpan means this function, so the type has to be written with
    // its full path.
    static PrefsValue<::Quorvik::Engine::TimeSpan> TimeSpan(
        std::string key, PrefsValue<::Quorvik::Engine::TimeSpan>::Getter get = nullptr,
        PrefsValue<::Quorvik::Engine::TimeSpan>::Setter set = nullptr, bool log = false) {
        return Make<::Quorvik::Engine::TimeSpan>(std::move(key), std::move(get), std::move(set), log,
                                                 &PlayerPrefsUtils::GetTime, &PlayerPrefsUtils::SetTime);
    }
    template <PrefsRecord R>
    static PrefsValue<R> Object(std::string key, typename PrefsValue<R>::Getter get = nullptr,
                                typename PrefsValue<R>::Setter set = nullptr, bool log = false) {
        // GetObject and SetObject are templates on the record type, so the defaults name their R
        // here instead of going through Make.
        if (!get) get = [](const std::string& k, const R& d) { return PlayerPrefsUtils::GetObject<R>(k, d); };
        if (!set) set = [](const std::string& k, const R& v, bool s) { PlayerPrefsUtils::SetObject<R>(k, v, s); };
        return PrefsValue<R>(std::move(key), std::move(get), std::move(set), log);
    }

private:
    // Getter and setter are defaulted independently, so a caller may replace just one. The lambdas
    // adapt the accessor's own parameter types to the std::function signature, which is why G and
    // S are deduced.
    template <typename T, typename G, typename S>
    static PrefsValue<T> Make(std::string key, typename PrefsValue<T>::Getter get, typename PrefsValue<T>::Setter set,
                              bool log, G defaultGet, S defaultSet) {
        if (!get) get = [defaultGet](const std::string& k, const T& d) { return defaultGet(k, d); };
        if (!set) set = [defaultSet](const std::string& k, const T& v, bool s) { defaultSet(k, v, s); };
        return PrefsValue<T>(std::move(key), std::move(get), std::move(set), log);
    }
};

}  // namespace Quorvik::Engine
