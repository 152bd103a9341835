#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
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

    // func(value, push); push(edited) fetches the edited payload under "member:line".
    template <typename F>
    void Value(F func, std::source_location where = std::source_location::current()) {
        Value(func, Member(where.function_name()), static_cast<int32_t>(where.line()));
    }
    template <typename F>
    void Value(F func, const std::string& memberName, int32_t lineNumber) {
        if (!SettingFetchStore::Debug() || value == nullptr) return;
        const std::string source = memberName + ":" + std::to_string(lineNumber);
        std::function<void(T*)> push = [source](T* edited) {
            if (edited != nullptr) edited->Fetch(source);
        };
        func(*value, push);
    }

    T* value = nullptr;

private:
    // "void Ns::Class::Name(args)" gives "Name".
    static std::string Member(std::string_view signature) {
        std::size_t open = signature.find('(');
        std::string_view head = signature.substr(0, open);
        std::size_t cut = head.find_last_of(": ");
        return std::string(cut == std::string_view::npos ? head : head.substr(cut + 1));
    }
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
