/*
 * Keeps a typed copy of one remote config value up to date by subscribing to the config's update
 * event. The constructor subscribes and reads, each update replaces the copy and then notifies the
 * owner, and disposal ends the subscription.
 */
#pragma once

#include <functional>
#include <string>

#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Pelvane/SDK.h"

namespace Pelvane::Configs {

// One remote value kept current: read at once and again after every applied server update.
template <class T>
class RemoteConfigConfigProvider {
public:
    explicit RemoteConfigConfigProvider(std::string key) : key(std::move(key)) {
        subscription = SDK::RemoteConfig().Updated.Add([this] { RemoteConfigUpdated(); });
        Config = SDK::RemoteConfig().Get<T>(this->key);
    }
    ~RemoteConfigConfigProvider() { Dispose(); }
    // Not copyable, because the subscribed handler captures this object's address.
    RemoteConfigConfigProvider(const RemoteConfigConfigProvider&) = delete;
    RemoteConfigConfigProvider& operator=(const RemoteConfigConfigProvider&) = delete;

    std::function<void()> ConfigUpdated;
    T Config{};

    void Dispose() {
        if (subscription.Valid()) SDK::RemoteConfig().Updated.Remove(subscription);
        // Clearing the handle makes a second call, such as the destructor's, do nothing. Config
        // keeps its last value.
        subscription = {};
    }

private:
    void RemoteConfigUpdated() {
        // Replaced before the callback, so the callback reads the new value.
        Config = SDK::RemoteConfig().Get<T>(key);
        if (ConfigUpdated) ConfigUpdated();
    }

    std::string key;
    Vantor::EventHandle subscription;
};

}  // namespace Pelvane::Configs
