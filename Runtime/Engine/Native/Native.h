#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Engine {

class NativePluginCpp;
class NativePluginJava;
class NativePluginObjc;
class NativePluginWeb;

// The native bridge: the four native variants (native library, Android, iOS, web) and the
// channels of the native managers over them. Only the Android variant reaches native code.
class Native {
public:
    class NativePlugin;

    // Creates the four variants (native library, Android, iOS, web); answers the report, one
    // line per variant after an empty first line. Called once, on the main thread.
    static std::string Launch(const App::AppPlatform& platform);
    static bool IsJava();
    static bool IsObjc();

    // An inert channel: reaches nothing, every reply empty.
    static bool Manager(const std::string& nameManager, std::shared_ptr<INative>& manager);
    static bool ManagerJava(const std::string& nameManager, std::shared_ptr<INative>& manager);
    static bool ManagerJava(const std::string& nameManager, INative::Callback callbackManager,
                            std::shared_ptr<INative>& manager);
    static bool ManagerObjc(const std::string& nameManager, std::shared_ptr<INative>& manager);
    static bool ManagerObjc(const std::string& nameManager, INative::Callback callbackManager,
                            std::shared_ptr<INative>& manager);
    template <typename T>
    static bool ManagerSharp(std::shared_ptr<INative>& manager);
    template <typename T>
    static bool ManagerSharp(INative::Callback callbackManager, std::shared_ptr<INative>& manager);

    // Bumped by every Launch and Reset: services rebind their channel when it changes.
    static uint64_t Generation();
    // Tests: forgets the variants and the callback registry, as before launch.
    static void Reset();

private:
    struct State;
    static State& Shared();
};

// One native variant.
class Native::NativePlugin : public std::enable_shared_from_this<Native::NativePlugin> {
public:
    virtual ~NativePlugin() = default;
    virtual std::string VersionNative() = 0;
    virtual bool ExistNative(const std::string& nameManager) = 0;
    virtual std::optional<std::string> SendNative(const std::string& nameManager, const std::string& key,
                                                  const std::optional<std::string>& value) = 0;

    // Registers the callback under the manager name (replacing an earlier one) and answers a
    // channel into this variant.
    std::shared_ptr<INative> ManagerNative(const std::string& nameManager, INative::Callback callback);

    // The entries the native side calls, on any thread.
    static void NativeToSharpLog(const std::string& message);
    // Unknown manager: the empty text; registered without a callback: absent.
    static std::optional<std::string> NativeToSharpSend(const std::string& nameManager, const std::string& key,
                                                        const std::optional<std::string>& value);

    // The registry shared by all variants; tests clear it with Native::Reset.
    static void ClearNativeToSharp();
};

}  // namespace Quorvik::Engine

#include "Runtime/Engine/Native/NativeManagerSharp.h"

namespace Quorvik::Engine {

template <typename T>
bool Native::ManagerSharp(std::shared_ptr<INative>& manager) {
    return ManagerSharp<T>(nullptr, manager);
}

template <typename T>
bool Native::ManagerSharp(INative::Callback callbackManager, std::shared_ptr<INative>& manager) {
    manager = NativeManagerSharp::New<T>(std::move(callbackManager));
    return true;
}

}  // namespace Quorvik::Engine
