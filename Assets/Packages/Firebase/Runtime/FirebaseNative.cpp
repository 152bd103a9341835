/*
 * Sends the debug state and the info request as keyed text over one native channel, which is
 * created on first use and shared from then on, so nothing is opened before a call needs it.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseNative.h"

#include "Runtime/Engine/Native/NativeChannel.h"

namespace Quorvik::Third {
namespace {

Quorvik::Engine::NativeChannel& Channel() {
    static Quorvik::Engine::NativeChannel channel(FirebaseNative::Name, true, nullptr, nullptr);
    return channel;
}

}  // namespace

void FirebaseNative::Debug(bool enabled) { Channel().Manager()->SharpToNativeSend("state", enabled ? "1" : "0"); }

std::string FirebaseNative::Info() { return Channel().Manager()->SharpToNativeSend("info", ""); }

std::shared_ptr<Quorvik::Engine::INative> FirebaseNative::NativeManager() { return Channel().Manager(); }

}  // namespace Quorvik::Third
