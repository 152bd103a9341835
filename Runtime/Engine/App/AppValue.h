#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/App/App.h"

namespace Quorvik::Engine {

// A named developer setting that the launch-link options may override.
class AppValue {
public:
    explicit AppValue(std::string key) : key(std::move(key)) {}
    virtual ~AppValue() = default;
    const std::string& Key() const { return key; }

private:
    std::string key;
};

template <typename T>
class AppValueOf : public AppValue {
public:
    using Get = std::function<T(const App::AppOptions* options, const std::string& key, const T& defaultValue)>;
    using Set = std::function<void(App::AppOptions* options, const std::string& key, const T& newValue)>;

    AppValueOf(const std::string& key, const std::string& postfix, T built, Get get, Set set)
        : AppValue(key + "." + postfix), built(std::move(built)), get(std::move(get)), set(std::move(set)) {}

    T RuntimeValue(const App::AppOptions* options) const { return get(options, Key(), built); }
    void RuntimeValue(App::AppOptions* options, const T& newValue) const { set(options, Key(), newValue); }

    static std::string GetString(const App::AppOptions* options, const std::string& key,
                                 const std::string& defaultValue) {
        if (options == nullptr) return defaultValue;
        std::string value;
        return options->ValueString(key, defaultValue, value) ? value : defaultValue;
    }
    static void SetString(App::AppOptions* options, const std::string& key, const std::string& newValue) {
        if (options != nullptr) options->ValueString(key, newValue);
    }

private:
    T built;
    Get get;
    Set set;
};

}  // namespace Quorvik::Engine
