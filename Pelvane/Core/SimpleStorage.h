#pragma once

#include <string>

#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/StorageContainer.h"
#include "Runtime/Engine/Date/DateGlobal.h"

namespace Pelvane {

// Lifetime storage: one JSON file per key under "SimpleStorage", the value wrapped with the
// UTC time it was saved ({"value": …, "savedAt": …}).
class SimpleStorage : public StorageContainer {
public:
    SimpleStorage() : StorageContainer("SimpleStorage") {}
    static SimpleStorage& Instance();

    template <class T>
    T Load(const std::string& key, const T& defaultValue) const {
        const JSON::Json wrapper = StorageContainer::Load<JSON::Json>(key, JSON::Json());
        if (!wrapper.is_object()) return defaultValue;
        auto it = wrapper.find("value");
        if (it == wrapper.end()) return defaultValue;
        T value{};
        std::string error;
        return JSON::FromJson(*it, value, error) ? value : defaultValue;
    }
    template <class T>
    bool Save(const std::string& key, const T& value) const {
        JSON::Json wrapper = JSON::Json::object();
        wrapper["value"] = JSON::Json(value);
        wrapper["savedAt"] = PlayerPrefsEx::ToJsonDate(Quorvik::Engine::DateGlobal::DeviceUtc());
        return Write(key, wrapper);
    }
};

}  // namespace Pelvane
