#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Core/JSON.h"
#include "Pelvane/RemoteConfig/IDefaultValuesProvider.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Events/Event.h"

namespace Pelvane::RemoteConfig {

// The SDK's key/value configuration in three layers: local overrides, the server's settings
// (stored under "PVSAnalytics/remote_config" so the next start begins with them) and the
// built-in defaults. A key walks into nested objects with "/".
class RemoteConfig {
public:
    using Json = JSON::Json;
    static constexpr const char* SimpleStorageKey = "PVSAnalytics/remote_config";

    RemoteConfig();

    Vantor::Event<> Updated;
    Vantor::Event<> Fetched;
    bool AutoApplyFetchedValues = true;
    std::shared_ptr<IDefaultValuesProvider> DefaultValuesProvider;

    // Completes with true the first time server values are applied.
    Vantor::Task<bool> FetchingTask() const { return configFetched.Task(); }
    // `fetchedValues` is none when the answer carried no settings.
    void NewValuesFetched(std::optional<Json> fetchedValues);
    void ApplyFetchedValues();
    void SetLocalOverrides(const std::string& json);
    void Init();

    bool GetBoolWithExplicitDefaultValue(const std::string& key, bool defaultValue);
    int32_t GetIntWithExplicitDefaultValue(const std::string& key, int32_t defaultValue);
    int64_t GetLongWithExplicitDefaultValue(const std::string& key, int64_t defaultValue);
    float GetFloatWithExplicitDefaultValue(const std::string& key, float defaultValue);
    // An empty value gives none (the empty text), not the default.
    std::string GetStringWithExplicitDefaultValue(const std::string& key, const std::string& defaultValue);
    bool GetBool(const std::string& key) { return GetBoolWithExplicitDefaultValue(key, false); }
    int32_t GetInt(const std::string& key) { return GetIntWithExplicitDefaultValue(key, 0); }
    int64_t GetLong(const std::string& key) { return GetLongWithExplicitDefaultValue(key, 0); }
    float GetFloat(const std::string& key) { return GetFloatWithExplicitDefaultValue(key, 0.0f); }
    std::string GetString(const std::string& key) { return GetStringWithExplicitDefaultValue(key, ""); }

    // The value converted to T; T's empty value when absent or not convertible (logged).
    template <class T>
    T GetObject(const std::string& key) {
        Init();
        Answer answer = TryGetValue(key);
        if (answer.kind == Answer::Kind::None) return T{};
        T value{};
        std::string error;
        if (answer.kind == Answer::Kind::Found && JSON::FromJson(answer.value ? *answer.value : Json(), value, error))
            return value;
        ObjectFailed(key, answer.kind == Answer::Kind::Error ? answer.error : error);
        return T{};
    }
    template <class T>
    T Get(const std::string& key) {
        return GetObject<T>(key);
    }
    // The array's elements converted one by one; none (logged) when it is no array or an
    // element does not convert.
    template <class T>
    [[deprecated("Please use Get<T[]> instead")]] std::optional<std::vector<T>> GetObjectsArray(const std::string& key) {
        Init();
        const Answer answer = TryGetValue(key);
        if (answer.kind == Answer::Kind::None) return std::nullopt;
        std::string error = answer.kind == Answer::Kind::Error ? answer.error : "the value is not an array";
        if (answer.kind == Answer::Kind::Found && answer.value != nullptr && answer.value->is_array()) {
            std::vector<T> items;
            bool converted = true;
            for (const auto& element : *answer.value) {
                T item{};
                if (!(converted = JSON::FromJson(element, item, error))) break;
                items.push_back(std::move(item));
            }
            if (converted) return items;
        }
        ObjectFailed(key, error);
        return std::nullopt;
    }

    std::string GetSavedConfigHash() const;
    void LogConfigSaved();

    // The layers, for tests and the developer menu.
    const std::optional<Json>& DownloadedValues() const { return downloadedValues; }

private:
    struct Answer {
        enum class Kind { None, Found, Error } kind = Kind::None;
        const Json* value = nullptr;  // null: an empty value
        bool token = false;           // a nested JSON value rather than a top-level one
        std::string error;
    };
    Answer TryGetValue(const std::string& key) const;
    static Answer TryGetValueFromLayer(const std::optional<Json>& layer, const std::vector<std::string>& parts);
    void ObjectFailed(const std::string& key, const std::string& error) const;

    bool initialized = false;
    std::optional<Json> defaultValues;
    std::optional<Json> downloadedValues;
    std::optional<Json> fetchedValues;
    std::optional<Json> localOverrides;
    Vantor::TaskCompletionSource<bool> configFetched;
};

// Keeps one remote value of type T current across server updates.
template <class T>
class RemoteConfigConfigProvider;

}  // namespace Pelvane::RemoteConfig
