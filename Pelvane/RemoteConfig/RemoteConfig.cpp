/*
 * Looks up slash-separated keys through three layers, overrides first, then downloaded values,
 * then defaults, and converts what it finds to the type asked for. The typed getters first run
 * Init, which loads the defaults and the stored server values once. Lookup tells apart no answer,
 * which moves on to the next layer, a found value, which may be null, and an error; null converts
 * to zero, false or empty text instead of the caller's default. Server values arrive in
 * NewValuesFetched and wait in fetchedValues until ApplyFetchedValues makes them the middle layer,
 * saves them and raises Updated.
 */
#include "Pelvane/RemoteConfig/RemoteConfig.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/Core/SimpleStorage.h"

namespace Pelvane::RemoteConfig {
namespace {

using Json = JSON::Json;

std::string Trim(const std::string& text) {
    size_t start = 0, end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(start, end - start);
}

std::string Lower(std::string text) {
    // tolower is undefined for negative char values, hence the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whole decimal numbers, invariant: blanks around, one optional sign.
bool ParseWhole(const std::string& raw, int64_t& value) {
    std::string text = Trim(raw);
    // from_chars accepts a minus but no leading plus, so the plus is cut off first.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and fails, as does a number too large
    // for int64_t.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseReal(const std::string& raw, double& value) {
    std::string text = Trim(raw);
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The general conversions of a found value; false means "give the default".
bool ToBool(const Json* value, bool& out) {
    // An explicit null counts as a value: with a default of true, {"flag": null} still gives
    // false.
    if (value == nullptr || value->is_null()) return out = false, true;
    if (value->is_boolean()) return out = value->get<bool>(), true;
    if (value->is_number_float()) return out = value->get<double>() != 0.0, true;
    if (value->is_number()) return out = value->get<int64_t>() != 0, true;
    if (value->is_string()) {
        const std::string text = Lower(Trim(value->get<std::string>()));
        if (text == "true") return out = true, true;
        if (text == "false") return out = false, true;
    }
    return false;
}

bool ToWhole(const Json* value, int64_t low, int64_t high, int64_t& out) {
    if (value == nullptr || value->is_null()) return out = 0, true;
    double real = 0;
    if (value->is_boolean()) {
        out = value->get<bool>() ? 1 : 0;
        return true;
    }
    // Unsigned goes first because is_number_integer is also true for it, and a value above the
    // int64_t range would wrap when read as signed.
    if (value->is_number_unsigned()) {
        const uint64_t u = value->get<uint64_t>();
        if (u > static_cast<uint64_t>(high)) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (value->is_number_integer()) {
        out = value->get<int64_t>();
        return out >= low && out <= high;
    }
    if (value->is_number_float()) {
        real = value->get<double>();
    } else if (value->is_string()) {
        int64_t whole = 0;
        // Text must be a whole number: "2.5" gives the default, while the JSON number 2.5 is
        // rounded to 2.
        if (!ParseWhole(value->get<std::string>(), whole)) return false;
        out = whole;
        return out >= low && out <= high;
    } else {
        return false;
    }
    if (!std::isfinite(real)) return false;
    const double rounded = std::nearbyint(real);  // halves to even
    // For int64_t, high becomes 2^63 as a double, one more than the type holds, so 2^63 would pass
    // the check below. Comparing with -low, exactly 2^63, rejects it before the cast, which would
    // be undefined.
    if (rounded < static_cast<double>(low) || rounded >= -static_cast<double>(low)) return false;
    if (rounded > static_cast<double>(high)) return false;
    out = static_cast<int64_t>(rounded);
    return true;
}

bool ToFloat(const Json* value, float& out) {
    if (value == nullptr || value->is_null()) return out = 0.0f, true;
    if (value->is_boolean()) return out = value->get<bool>() ? 1.0f : 0.0f, true;
    if (value->is_number()) return out = static_cast<float>(value->get<double>()), true;
    if (value->is_string()) {
        double real = 0;
        if (!ParseReal(value->get<std::string>(), real)) return false;
        out = static_cast<float>(real);
        return true;
    }
    return false;
}

}  // namespace

RemoteConfig::RemoteConfig() : DefaultValuesProvider(std::make_shared<ResourcesDefaultValuesProvider>("RemoteConfig")) {}

// Runs once, so a DefaultValuesProvider set after the first read or apply has no effect.
void RemoteConfig::Init() {
    if (initialized) return;
    defaultValues = DefaultValuesProvider ? DefaultValuesProvider->LoadDefaultValues() : Json::object();
    Json stored = SimpleStorage::Instance().Load<Json>(SimpleStorageKey, Json());
    if (stored.is_object()) downloadedValues = std::move(stored);
    else downloadedValues.reset();
    initialized = true;
}

// Replaces values still waiting, even with none. Fetched is raised after Updated, so with
// auto-apply on its handlers see the applied values.
void RemoteConfig::NewValuesFetched(std::optional<Json> values) {
    fetchedValues = std::move(values);
    if (AutoApplyFetchedValues) ApplyFetchedValues();
    Fetched.Raise();
}

void RemoteConfig::ApplyFetchedValues() {
    if (!fetchedValues) return;
    // Loaded first: a later first read must not bring the old file back over these values.
    Init();
    downloadedValues = std::move(fetchedValues);
    // A moved-from optional still holds a value, so without the reset a second call would apply an
    // emptied one.
    fetchedValues.reset();
    // Order matters: LogConfigSaved hashes the file just saved, and Updated comes last so its
    // handlers read the new layer.
    SimpleStorage::Instance().Save(SimpleStorageKey, *downloadedValues);
    LogConfigSaved();
    configFetched.TrySetResult(true);
    Updated.Raise();
}

void RemoteConfig::SetLocalOverrides(const std::string& json) {
    Json value;
    std::string error;
    if (JSON::Deserialize(json, value, error) && value.is_object()) {
        localOverrides = std::move(value);
    } else {
        localOverrides.reset();
        if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK][RemoteConfig] Failed to read local overrides");
    }
}

// Walks one layer. A key missing at the top gives None, and so does a path below a top-level
// scalar or null, so the next layer is tried. A missing last child gives Found with null and ends
// the search: with downloaded {"a": {}} and default {"a": {"b": 1}}, GetInt("a/b") gives 0, not 1.
RemoteConfig::Answer RemoteConfig::TryGetValueFromLayer(const std::optional<Json>& layer,
                                                        const std::vector<std::string>& parts) {
    Answer answer;
    if (!layer || !layer->is_object()) return answer;
    auto first = layer->find(parts[0]);
    if (first == layer->end()) return answer;
    const Json* current = first->is_null() ? nullptr : &*first;
    // Top-level objects and arrays are JSON tokens; every value below them is one too.
    bool token = current != nullptr && (current->is_object() || current->is_array());
    for (size_t i = 1; i < parts.size(); ++i) {
        if (current == nullptr || !token) return answer;
        // Going below a nested scalar or an array is an error, which also stops the search: for
        // {"a": {"b": 5}}, the key a/b/c ends here at the part c.
        if (!current->is_object()) {
            answer.kind = Answer::Kind::Error;
            answer.error = "cannot read the child \"" + parts[i] + "\" of a " + current->type_name();
            return answer;
        }
        auto child = current->find(parts[i]);
        current = child == current->end() || child->is_null() ? nullptr : &*child;
    }
    answer.kind = Answer::Kind::Found;
    // Points into the layer, so the answer must be used before that layer is replaced.
    answer.value = current;
    answer.token = token;
    return answer;
}

RemoteConfig::Answer RemoteConfig::TryGetValue(const std::string& key) const {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t slash = key.find('/', start);
        // At the last part slash is npos, and substr cuts the overlong count to the end of the
        // key.
        parts.push_back(key.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (const auto* layer : {&localOverrides, &downloadedValues, &defaultValues}) {
        Answer answer = TryGetValueFromLayer(*layer, parts);
        if (answer.kind != Answer::Kind::None) return answer;
    }
    return {};
}

bool RemoteConfig::GetBoolWithExplicitDefaultValue(const std::string& key, bool defaultValue) {
    Init();
    const Answer answer = TryGetValue(key);
    bool value = false;
    return answer.kind == Answer::Kind::Found && ToBool(answer.value, value) ? value : defaultValue;
}

int32_t RemoteConfig::GetIntWithExplicitDefaultValue(const std::string& key, int32_t defaultValue) {
    Init();
    const Answer answer = TryGetValue(key);
    int64_t value = 0;
    return answer.kind == Answer::Kind::Found &&
                   ToWhole(answer.value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value)
               ? static_cast<int32_t>(value)
               : defaultValue;
}

int64_t RemoteConfig::GetLongWithExplicitDefaultValue(const std::string& key, int64_t defaultValue) {
    Init();
    const Answer answer = TryGetValue(key);
    int64_t value = 0;
    return answer.kind == Answer::Kind::Found &&
                   ToWhole(answer.value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value)
               ? value
               : defaultValue;
}

float RemoteConfig::GetFloatWithExplicitDefaultValue(const std::string& key, float defaultValue) {
    Init();
    const Answer answer = TryGetValue(key);
    float value = 0;
    return answer.kind == Answer::Kind::Found && ToFloat(answer.value, value) ? value : defaultValue;
}

std::string RemoteConfig::GetStringWithExplicitDefaultValue(const std::string& key, const std::string& defaultValue) {
    Init();
    const Answer answer = TryGetValue(key);
    if (answer.kind != Answer::Kind::Found) return defaultValue;
    const Json* value = answer.value;
    if (value == nullptr) return "";
    if (value->is_string()) return value->get<std::string>();
    // A top-level number or bool gives the default, but a nested one is turned into text: with
    // {"n": 5, "o": {"n": 5}}, n gives the default and o/n gives "5".
    if (!answer.token || value->is_object() || value->is_array()) return defaultValue;
    if (value->is_boolean()) return value->get<bool>() ? "True" : "False";
    return value->dump();
}

void RemoteConfig::ObjectFailed(const std::string& key, const std::string& error) const {
    if (auto* sink = Logging::Logs::Error())
        sink->Log("[PVSSDK][RemoteConfig] Failed to deserialize json object for key \"" + key + "\"");
    ExceptionLog::Write("JsonException", error);
}

// Hashes the bytes on disk rather than the values in memory, and gives "none" when the file cannot
// be opened.
std::string RemoteConfig::GetSavedConfigHash() const {
    const std::string path = SimpleStorage::Instance().FilePathForKey(SimpleStorageKey);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return "none";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Crypto::Sha256Hex(bytes);
}

void RemoteConfig::LogConfigSaved() {
    SDKCore::LogEvent("RemoteConfigSaved", Json{{"hash", GetSavedConfigHash()}});
}

}  // namespace Pelvane::RemoteConfig
