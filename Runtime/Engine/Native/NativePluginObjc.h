#pragma once

#include <optional>
#include <string>

#include "Runtime/Engine/Native/Native.h"

namespace Quorvik::Engine {

// A native variant that reaches no native code in this build: version "0.0.0", no manager.
class NativePluginObjc final : public Native::NativePlugin {
public:
    explicit NativePluginObjc(bool editor);

    std::string VersionNative() override { return version; }
    bool ExistNative(const std::string& nameManager) override;
    std::optional<std::string> SendNative(const std::string& nameManager, const std::string& key,
                                          const std::optional<std::string>& value) override;

private:
    std::string version = "0.0.0";
};

}  // namespace Quorvik::Engine
