#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "Runtime/Engine/Setting/SettingFetchStore.h"

namespace Quorvik::Engine {

// A developer tool's hold on a payload that a field handed out: in debug builds the tool may
// edit it and push it back into its field (SettingValue::Fetch) with its call site as source.
// SettingDev<>::ExtDev(value) makes one.
template <typename T = void>
class SettingDev {
public:
    explicit SettingDev(T* value) : value(value) {}

    // func(value, push); push(edited) fetches the edited payload under "member:line", the
    // caller's function and line unless given.
    template <typename F>
    void Value(F func, const std::string& memberName = __builtin_FUNCTION(), int32_t lineNumber = __builtin_LINE()) {
        if (!SettingFetchStore::Debug() || value == nullptr) return;
        const std::string source = memberName + ":" + std::to_string(lineNumber);
        std::function<void(T*)> push = [source](T* edited) {
            if (edited != nullptr) edited->Fetch(source);
        };
        func(*value, push);
    }

    T* value = nullptr;

};

template <>
class SettingDev<void> {
public:
    // The payload a reader returned; it is the field's own object, which the developer tools
    // alone may change.
    template <typename T>
    static SettingDev<T> ExtDev(const T& value) {
        return SettingDev<T>(const_cast<T*>(&value));
    }
};

}  // namespace Quorvik::Engine
