#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Vantor {

// A scriptable stand-in for the game's Android native plugin: the platform class with the
// static entries "SharpToJavaLaunch", "SharpToJavaExist" and "SharpToJavaSend", managers
// addressed by full name, and the calls back into the program through the proxy it was given
// at launch ("JavaToSharpLog", "JavaToSharpSend"), either on the caller's thread or, as the
// real side does for prompts and buttons, from a native thread of its own.
class NativeJavaFake {
public:
    using Handler =
        std::function<std::optional<std::string>(const std::string& key, const std::optional<std::string>& value)>;

    struct Call {
        std::string method;
        std::string manager;  // full name; empty for the launch
        std::string key;
        std::optional<std::string> value;
    };

    // Registers the platform class `className` until destroyed.
    explicit NativeJavaFake(std::string className, std::optional<std::string> version = std::string("1.0.0"));
    ~NativeJavaFake();
    NativeJavaFake(const NativeJavaFake&) = delete;
    NativeJavaFake& operator=(const NativeJavaFake&) = delete;

    // The version "SharpToJavaLaunch" answers (absent is null).
    void SetVersion(std::optional<std::string> version);
    // A manager by full name; every send to it is answered by `handler` (on the sending thread).
    void AddManager(const std::string& fullName, Handler handler);
    // Scripted replies by key for a manager; keys without one answer null.
    void AddManager(const std::string& fullName, std::map<std::string, std::optional<std::string>> replies);
    // Makes every later call of the static method fail with `error` (empty error: stop failing).
    void FailMethod(const std::string& method, std::string error);

    std::vector<Call> Calls() const;
    // The keys sent to one manager, in order.
    std::vector<std::string> Keys(const std::string& fullName) const;
    void ClearCalls();
    bool Launched() const;

    // The native side calling the program on the calling thread; null before launch.
    std::optional<std::string> Send(const std::string& manager, const std::string& key,
                                    const std::optional<std::string>& value);
    void Log(const std::string& message);
    // The same from a fresh native thread; waits for the program's answer.
    std::optional<std::string> SendFromThread(const std::string& manager, const std::string& key,
                                              const std::optional<std::string>& value);
    void LogFromThread(const std::string& message);

private:
    JavaResult Static(const std::string& method, const std::vector<JavaArg>& args);
    std::shared_ptr<AndroidJavaProxy> Proxy() const;

    std::string className;
    mutable std::mutex lock;
    std::optional<std::string> version;
    std::map<std::string, Handler> managers;
    std::map<std::string, std::string> failures;
    std::vector<Call> calls;
    std::shared_ptr<AndroidJavaProxy> proxy;
};

}  // namespace Vantor
