#include "Runtime/Engine/Native/NativePluginWeb.h"

namespace Quorvik::Engine {

// Outside the editor the launch entry (SharpToWebLaunch) would answer the version; this
// build has none, so it stays "0.0.0" either way.
NativePluginWeb::NativePluginWeb(bool) {}

bool NativePluginWeb::ExistNative(const std::string&) { return false; }

std::optional<std::string> NativePluginWeb::SendNative(const std::string&, const std::string&,
                                                      const std::optional<std::string>&) {
    return std::string();
}

}  // namespace Quorvik::Engine
