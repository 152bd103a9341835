/*
 * Builds launch options from a deep link and answers lookups on them. The link is decoded to a
 * JSON object, its `quor` code is checked against a key made from the signature, and its values,
 * promos and devs are merged into the object's own containers. The outcome of the check stays in
 * `quor`, which gates the dev lookups and the copy to the player prefs.
 */
#include "Runtime/Engine/App/AppOptions.h"

#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Values/AuthUtils.h"

namespace Quorvik::Engine {
namespace {

DateTime GameNow() { return DateGlobal::UtcNow(); }

}  // namespace

App::AppOptions::AppOptions(bool isDebug, bool isRuntime) : isDebug(isDebug), isRuntime(isRuntime) {}

// Built straight from maps, with `quor` set and no code checked.
App::AppOptions::AppOptions(std::map<std::string, bool> devs) : quor(true), devs(std::move(devs)) {}

App::AppOptions::AppOptions(std::map<std::string, bool> devs, std::map<std::string, Value> values)
    : quor(true), values(std::move(values)), devs(std::move(devs)) {}

App::AppOptions::AppOptions(const AppPlatform& platform, const AppInfo& info)
    : isDebug(platform.IsDebug()), isRuntime(platform.IsRuntime()) {
    // With no deep link the object holds just the two platform flags.
    if (!platform.IsDeeplink()) return;
    Decode(info.Launch(), info.Bundle(), info.Signature());
    if (quor && isDebug && isRuntime) CopyToPrefs();
}

void App::AppOptions::CopyToPrefs() const {
    for (const auto& [key, value] : values) {
        if (IsSecret(key)) continue;
        if (const bool* b = std::get_if<bool>(&value)) {
            // Written with saving off; the one Save after the loop flushes the whole batch.
            PlayerPrefsUtils::SetBool(key, *b, false);
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            PlayerPrefsUtils::SetString(key, *s, false);
        } else if (const float* f = std::get_if<float>(&value)) {
            PlayerPrefsUtils::SetFloat(key, *f, false);
        }
    }
    PlayerPrefsUtils::Save();
}

void App::AppOptions::Decode(std::string_view launch, std::string_view bundle, const std::string& signature) {
    Decode(launch, bundle, signature, GameNow());
}

void App::AppOptions::Decode(std::string_view launch, std::string_view bundle, const std::string& signature,
                             DateTime now) {
    std::shared_ptr<JsonObject> options;
    if (!AppUtils::Deeplink::DecodeLink(launch, bundle, options)) return;
    // Reset before the code is looked at, so a link with a missing, non-text or failing code
    // clears a flag set earlier, while a link that does not decode changes nothing.
    quor = false;
    if (!options) return;
    if (const JsonValue* code = options->Find("quor")) {
        if (const std::string* text = code->AsString()) quor = DecodeKey(signature, *text, now);
    }
    // Runs whatever the code check gave; DevValue tests `quor` itself.
    Read(*options);
}

void App::AppOptions::Read(const JsonObject& options) {
    // A member of the wrong kind (null included) is the record accessors' warning.
    std::shared_ptr<JsonObject> map;
    // Find comes first so that an absent member does not reach the accessor and its warning.
    if (options.Find("values") && JsonExtension::JsonTryGetObject(&options, "values", map)) {
        {
            for (const auto& [key, value] : *map) {
                if (const bool* b = value.AsBoolean()) {
                    values[key] = *b;
                } else if (const std::string* s = value.AsString()) {
                    values[key] = *s;
                } else if (value.IsNumber()) {
                    // Each JSON number kind becomes a float, so large integers lose precision:
                    // 16777217 is stored as 16777216.
                    float number = 0.0f;
                    if (const int64_t* i = value.AsInteger()) number = static_cast<float>(*i);
                    else if (const uint64_t* u = value.AsUnsigned()) number = static_cast<float>(*u);
                    else if (const double* d = value.AsDouble()) number = static_cast<float>(*d);
                    else if (const float* f = value.AsSingle()) number = *f;
                    values[key] = number;
                }
            }
        }
    }
    std::shared_ptr<JsonArray> list;
    if (options.Find("promos") && JsonExtension::JsonTryGetList(&options, "promos", list)) {
        for (const auto& item : *list) {
            // Appended in list order with duplicates kept; items that are not strings are dropped.
            if (const std::string* s = item.AsString()) promos.push_back(*s);
        }
    }
    if (const JsonValue* found = options.Find("devs")) {
        if (const auto& map = found->AsObject()) {
            for (const auto& [key, value] : *map) {
                if (const bool* b = value.AsBoolean()) devs[key] = *b;
            }
        }
    }
}

bool App::AppOptions::DecodeKey(const std::string& signature, std::string_view code) {
    return DecodeKey(signature, code, GameNow());
}

bool App::AppOptions::DecodeKey(const std::string& signature, std::string_view code, DateTime now) {
    return AuthUtils::ValidateTwoFactor(Key(signature), code, now);
}

std::string App::AppOptions::Key(const std::string& signature) { return TREVALO_LINK_KEY_PREFIX + signature; }

bool App::AppOptions::IsSecret(std::string_view key) {
    // The size test must come first: for a shorter key the subtraction would wrap round and substr
    // would throw. A key equal to the suffix counts as secret.
    return key.size() >= SecretSuffix.size() && key.substr(key.size() - SecretSuffix.size()) == SecretSuffix;
}

// The result says whether the flag is readable, not its state: a flag stored as false gives true
// with `value` false.
bool App::AppOptions::DevValue(const std::string& key, bool& value) const {
    value = false;
    if (!quor) return false;
    auto found = devs.find(key);
    if (found == devs.end()) return false;
    value = found->second;
    return true;
}

bool App::AppOptions::ValueString(const std::string& key, const std::string& defaultValue, std::string& value) const {
    return ValueGet<std::string>(
        key, defaultValue, [](const std::string& k, const std::string& d) { return PlayerPrefsUtils::GetString(k, d); },
        value);
}

void App::AppOptions::ValueString(const std::string& key, const std::string& newValue) {
    ValueSet<std::string>(key, newValue, [](const std::string& k, const std::string& v, bool save) {
        PlayerPrefsUtils::SetString(k, v, save);
    });
}

}  // namespace Quorvik::Engine
