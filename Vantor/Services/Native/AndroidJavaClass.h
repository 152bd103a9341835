#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Vantor {

class AndroidJavaObject;

// An argument of a platform call: a text (absent is null), a proxy object, an integer or a
// platform object.
using JavaArg = std::variant<std::optional<std::string>, std::shared_ptr<AndroidJavaProxy>, int64_t,
                             std::shared_ptr<AndroidJavaObject>>;

// A platform object handed back by a call, read by field name.
struct JavaObject {
    std::map<std::string, std::variant<int64_t, bool, std::string>> fields;

    // False when the field is missing or of another kind.
    bool TryGetLong(const std::string& name, int64_t& value) const { return TryGet(name, value); }
    bool TryGetBool(const std::string& name, bool& value) const { return TryGet(name, value); }

private:
    template <class T>
    bool TryGet(const std::string& name, T& value) const {
        auto found = fields.find(name);
        if (found == fields.end() || !std::holds_alternative<T>(found->second)) return false;
        value = std::get<T>(found->second);
        return true;
    }
};

// The outcome of a platform call. A failed call (the platform raised) carries its error text.
struct JavaResult {
    bool ok = false;
    std::optional<std::string> text;  // text results; absent is null
    bool flag = false;                // boolean results
    std::string error;
    int64_t integer = 0;                        // integer (int, long) results
    std::shared_ptr<const JavaObject> object;  // object results; null is the platform's null
    std::shared_ptr<AndroidJavaObject> instance;  // platform objects handed back; null is the platform's null

    static JavaResult Text(std::optional<std::string> text) { return {true, std::move(text), false, {}, 0, nullptr, nullptr}; }
    static JavaResult Flag(bool flag) { return {true, std::nullopt, flag, {}, 0, nullptr, nullptr}; }
    static JavaResult Integer(int64_t value) { return {true, std::nullopt, false, {}, value, nullptr, nullptr}; }
    static JavaResult Object(JavaObject value) {
        return {true, std::nullopt, false, {}, 0, std::make_shared<const JavaObject>(std::move(value)), nullptr};
    }
    static JavaResult Fail(std::string error) { return {false, std::nullopt, false, std::move(error), 0, nullptr, nullptr}; }
    static JavaResult Instance(std::shared_ptr<AndroidJavaObject> value) {
        JavaResult result{true, std::nullopt, false, {}, 0, nullptr, nullptr};
        result.instance = std::move(value);
        return result;
    }
};

// The handle on a platform class by name, through which its static methods are called by
// name. Platform classes exist only where something registered them (the native fakes); a
// handle on an unknown class is not Valid and every call on it fails.
class AndroidJavaClass {
public:
    using StaticMethods = std::function<JavaResult(const std::string& method, const std::vector<JavaArg>& args)>;

    explicit AndroidJavaClass(const std::string& className);

    bool Valid() const { return methods != nullptr; }
    const std::string& ClassName() const { return className; }
    JavaResult CallStatic(const std::string& method, const std::vector<JavaArg>& args) const;
    // A static field, read through the class's entry by the field's name without arguments.
    JavaResult GetStatic(const std::string& field) const { return CallStatic(field, {}); }

    // Makes a platform class reachable by name (replacing an earlier one). Thread-safe.
    static void Register(const std::string& className, StaticMethods methods);
    static void Unregister(const std::string& className);

private:
    std::string className;
    std::shared_ptr<const StaticMethods> methods;
};

}  // namespace Vantor
