#include "Runtime/Engine/Native/NativePluginObjc.h"

namespace Quorvik::Engine {

// Outside the editor the launch entry (SharpToObjcLaunch) would answer the version; this
// build has none, so it stays "0.0.0" either way.
NativePluginObjc::NativePluginObjc(bool) {}

bool NativePluginObjc::ExistNative(const std::string&) { return false; }

std::optional<std::string> NativePluginObjc::SendNative(const std::string&, const std::string&,
                                                      const std::optional<std::string>&) {
    return std::string();
}

}  // namespace Quorvik::Engine
