#include "Runtime/Engine/Native/NativePluginCpp.h"

namespace Quorvik::Engine {

// Outside the editor the launch entry (SharpToCppLaunch) would answer the version; this
// build has none, so it stays "0.0.0" either way.
NativePluginCpp::NativePluginCpp(bool) {}

bool NativePluginCpp::ExistNative(const std::string&) { return false; }

std::optional<std::string> NativePluginCpp::SendNative(const std::string&, const std::string&,
                                                      const std::optional<std::string>&) {
    return std::string();
}

}  // namespace Quorvik::Engine
