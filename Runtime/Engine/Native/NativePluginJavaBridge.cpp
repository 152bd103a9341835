/*
 * Maps the method name the platform calls to one of two handlers and unpacks the positional
 * arguments, tolerating a list that is too short.
 */
#include "Runtime/Engine/Native/NativePluginJavaBridge.h"

namespace Quorvik::Engine {
namespace {

// A missing argument and a null one both read as empty text.
std::string Arg(const std::vector<std::optional<std::string>>& args, std::size_t index) {
    return index < args.size() ? args[index].value_or("") : std::string();
}

}  // namespace

std::optional<std::string> NativePluginJavaBridge::Invoke(const std::string& method,
                                                          const std::vector<std::optional<std::string>>& args) {
    if (method == "JavaToSharpLog") {
        JavaToSharpLog(Arg(args, 0));
        return std::nullopt;
    }
    if (method == "JavaToSharpSend") {
        // Unlike manager and key, the value keeps null apart from empty: two arguments, or a null
        // third, give an absent value.
        std::optional<std::string> value = args.size() > 2 ? args[2] : std::nullopt;
        return JavaToSharpSend(Arg(args, 0), Arg(args, 1), value);
    }
    // The interface has no other method; the platform gets null.
    return std::nullopt;
}

}  // namespace Quorvik::Engine
