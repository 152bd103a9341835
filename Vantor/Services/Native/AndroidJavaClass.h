#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Vantor {

// An argument of a static platform call: a text (absent is null) or a proxy object.
using JavaArg = std::variant<std::optional<std::string>, std::shared_ptr<AndroidJavaProxy>>;

// The outcome of a platform call. A failed call (the platform raised) carries its error text.
struct JavaResult {
    bool ok = false;
    std::optional<std::string> text;  // text results; absent is null
    bool flag = false;                // boolean results
    std::string error;

    static JavaResult Text(std::optional<std::string> text) { return {true, std::move(text), false, {}}; }
    static JavaResult Flag(bool flag) { return {true, std::nullopt, flag, {}}; }
    static JavaResult Fail(std::string error) { return {false, std::nullopt, false, std::move(error)}; }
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

    // Makes a platform class reachable by name (replacing an earlier one). Thread-safe.
    static void Register(const std::string& className, StaticMethods methods);
    static void Unregister(const std::string& className);

private:
    std::string className;
    std::shared_ptr<const StaticMethods> methods;
};

}  // namespace Vantor
