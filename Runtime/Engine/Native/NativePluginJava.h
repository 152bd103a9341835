#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Native/Native.h"
#include "Runtime/Engine/Native/NativePluginJavaBridge.h"
#include "Runtime/Engine/Native/NativePluginJavaClass.h"

namespace Quorvik::Engine {

// The Android variant: the native plugin's platform class, reached through the Android
// interop. In editor mode, or where the class cannot be reached, it is inert ("0.0.0").
class NativePluginJava final : public Native::NativePlugin {
public:
    static inline const std::string JavaPackageName = "com.quorvik.plugin";
    static inline const std::string JavaNativeName = JavaPackageName + ".QKNativeJava";
    static inline const std::string JavaBridgeName = JavaNativeName + "$IBridge";

    explicit NativePluginJava(bool editor);

    std::string VersionNative() override { return version; }
    bool ExistNative(const std::string& nameManager) override;
    std::optional<std::string> SendNative(const std::string& nameManager, const std::string& key,
                                          const std::optional<std::string>& value) override;

    // Runs a native call; a failure becomes the warning "<method> = error" under the tag
    // "NativePluginJava" and the neutral answer.
    // While one lives on a thread, the guard's warnings on that thread are not logged.
    struct Quiet {
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
        bool previous;
    };

    static bool BridgeJava(const std::string& method, const std::function<Vantor::JavaResult()>& action,
                           Vantor::JavaResult& result);

private:
    std::string version = "0.0.0";
    std::unique_ptr<NativePluginJavaClass> nativeClass;
    std::shared_ptr<NativePluginJavaBridge> nativeBridge;
};

}  // namespace Quorvik::Engine
