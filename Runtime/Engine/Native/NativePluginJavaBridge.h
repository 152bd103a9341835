/*
 * Receives platform calls as a method name with a list of optional texts and passes them to two
 * functions given at construction. Invoke is the entry point; the two named methods only forward
 * to the stored functions, and the reply of a send travels back the same way.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Quorvik::Engine {

// The proxy the platform class receives at launch: its two methods, called by name on the
// native side's thread, enter the program.
class NativePluginJavaBridge final : public Vantor::AndroidJavaProxy {
public:
    using Log = std::function<void(const std::string& message)>;
    using Send = std::function<std::optional<std::string>(const std::string& manager, const std::string& key,
                                                          const std::optional<std::string>& value)>;

    NativePluginJavaBridge(const std::string& javaInterface, Log nativeToSharpLog, Send nativeToSharpSend)
        : AndroidJavaProxy(javaInterface),
          nativeToSharpLog(std::move(nativeToSharpLog)),
          nativeToSharpSend(std::move(nativeToSharpSend)) {}

    // The test matters because calling an empty std::function throws; without a receiver the
    // message is dropped.
    void JavaToSharpLog(const std::string& message) {
        if (nativeToSharpLog) nativeToSharpLog(message);
    }
    std::optional<std::string> JavaToSharpSend(const std::string& manager, const std::string& key,
                                               const std::optional<std::string>& value) {
        return nativeToSharpSend ? nativeToSharpSend(manager, key, value) : std::nullopt;
    }

    std::optional<std::string> Invoke(const std::string& method,
                                      const std::vector<std::optional<std::string>>& args) override;

private:
    // Set in the constructor and not reassigned by any method here.
    Log nativeToSharpLog;
    Send nativeToSharpSend;
};

}  // namespace Quorvik::Engine
