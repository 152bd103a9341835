#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// The text that begins the one-time-code secret; a build setting (-DTREVALO_LINK_KEY_PREFIX="...").
#ifndef TREVALO_LINK_KEY_PREFIX
#define TREVALO_LINK_KEY_PREFIX "Qk7R"
#endif

namespace Quorvik::Engine {

// Developer options of the launch link, unlocked by a one-time code bound to the device.
class App::AppOptions {
public:
    using Value = std::variant<bool, std::string, float>;
    template <typename T>
    using DelegateGet = std::function<T(const std::string& key, const T& defaultValue)>;
    template <typename T>
    using DelegateSet = std::function<void(const std::string& key, const T& newValue, bool save)>;

    // Values under keys with this ending are secrets: kept in memory, never in the prefs store.
    static constexpr std::string_view SecretSuffix = ".token.string";

    AppOptions() = default;  // locked
    AppOptions(bool isDebug, bool isRuntime);
    AppOptions(const AppPlatform& platform, const AppInfo& info);
    // Unlocked, with the developer switch map ("log", "menu", ...) (tests, tools).
    explicit AppOptions(std::map<std::string, bool> devs);
    // Unlocked, with the switch map and the link's values (tests, tools).
    AppOptions(std::map<std::string, bool> devs, std::map<std::string, Value> values);

    // Fills the fields from the link; the code is checked at `now` (the game clock by default).
    void Decode(std::string_view launch, std::string_view bundle, const std::string& signature);
    void Decode(std::string_view launch, std::string_view bundle, const std::string& signature, DateTime now);
    static bool DecodeKey(const std::string& signature, std::string_view code);
    static bool DecodeKey(const std::string& signature, std::string_view code, DateTime now);
    static std::string Key(const std::string& signature);
    static bool IsSecret(std::string_view key);

    bool Unlocked() const { return quor; }
    const std::map<std::string, Value>& Values() const { return values; }
    const std::vector<std::string>& Promos() const { return promos; }

    bool DevValue(const std::string& key, bool& value) const;
    bool DevLog(bool& value) const { return DevValue("log", value); }
    bool DevMenu(bool& value) const { return DevValue("menu", value); }
    bool DevProfiler(bool& value) const { return DevValue("profiler", value); }
    bool DevSocket(bool& value) const { return DevValue("socket", value); }
    bool DevWeb(bool& value) const { return DevValue("web", value); }

    template <typename T>
    bool ValueGet(const std::string& key, const T& defaultValue, const DelegateGet<T>& prefsValue, T& value) const {
        value = defaultValue;
        if (!quor) return false;
        if (isRuntime && isDebug && !IsSecret(key)) {
            value = prefsValue(key, defaultValue);
            return true;
        }
        auto found = values.find(key);
        if (found == values.end()) return false;
        const T* held = std::get_if<T>(&found->second);
        if (held == nullptr) return false;
        value = *held;
        return true;
    }

    template <typename T>
    void ValueSet(const std::string& key, const T& newValue, const DelegateSet<T>& prefsValue) {
        if (!quor) return;
        if (isRuntime && isDebug && !IsSecret(key)) {
            prefsValue(key, newValue, true);
            return;
        }
        auto found = values.find(key);
        if (found != values.end() && std::holds_alternative<T>(found->second)) found->second = newValue;
    }

    bool ValueString(const std::string& key, const std::string& defaultValue, std::string& value) const;
    void ValueString(const std::string& key, const std::string& newValue);

private:
    void Read(const JsonObject& options);
    void CopyToPrefs() const;

    bool isDebug = false;
    bool isRuntime = false;
    bool quor = false;
    std::map<std::string, Value> values;
    std::vector<std::string> promos;
    std::map<std::string, bool> devs;
};

}  // namespace Quorvik::Engine
