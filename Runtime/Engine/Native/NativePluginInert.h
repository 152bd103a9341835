#pragma once

#include <optional>
#include <string>

#include "Runtime/Engine/Native/Native.h"

namespace Quorvik::Engine {

// The common body of the native variants that reach no native code in this build: version
// "0.0.0", no manager, an empty answer to every send.
class NativePluginInert : public Native::NativePlugin {
public:
    // Outside the editor the variant's launch entry would answer the version; this build has
    // none, so it stays "0.0.0" either way.
    explicit NativePluginInert(bool editor);

    std::string VersionNative() final { return version; }
    bool ExistNative(const std::string& nameManager) final;
    std::optional<std::string> SendNative(const std::string& nameManager, const std::string& key,
                                          const std::optional<std::string>& value) final;

private:
    std::string version = "0.0.0";
};

}  // namespace Quorvik::Engine
