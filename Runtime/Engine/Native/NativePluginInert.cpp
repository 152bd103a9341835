/*
 * Ignores its arguments and keeps no state beyond the fixed version; a send answers a present but
 * empty text, not an absent one.
 */
#include "Runtime/Engine/Native/NativePluginInert.h"

namespace Quorvik::Engine {

NativePluginInert::NativePluginInert(bool) {}

bool NativePluginInert::ExistNative(const std::string&) { return false; }

std::optional<std::string> NativePluginInert::SendNative(const std::string&, const std::string&,
                                                        const std::optional<std::string>&) {
    return std::string();
}

}  // namespace Quorvik::Engine
