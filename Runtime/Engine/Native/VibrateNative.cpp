/*
 * Sends each haptic request as the enum member's name through one native channel, which is built
 * on first use and shared by both methods.
 */
#include "Runtime/Engine/Native/VibrateNative.h"

#include "Runtime/Engine/Native/NativeChannel.h"

namespace Quorvik::Engine {
namespace {

NativeChannel& Channel() {
    static NativeChannel channel(VibrateNative::Name, true, nullptr, nullptr);
    return channel;
}

}  // namespace

void VibrateNative::Vibrate(Type type) { Channel().Manager()->SharpToNativeReply(EnumUtils::Name(type), std::nullopt); }

std::shared_ptr<INative> VibrateNative::NativeManager() { return Channel().Manager(); }

}  // namespace Quorvik::Engine
