#include "Runtime/Engine/Native/NativeChannel.h"

#include "Runtime/Engine/Native/Native.h"

namespace Quorvik::Engine {

std::shared_ptr<INative> NativeChannel::Manager() {
    std::lock_guard guard(lock);
    if (bound) return bound;
    uint64_t now = Native::Generation();
    if (channel && generation == now) return channel;
    generation = now;
    std::shared_ptr<INative> manager;
    if (useJava && Native::IsJava()) {
        Native::ManagerJava(name, callback, manager);
    } else if (Native::IsObjc()) {
        Native::ManagerObjc(name, callback, manager);
    } else if (fallback) {
        manager = fallback(callback);
    } else {
        Native::Manager(name, manager);
    }
    channel = manager;
    return channel;
}

void NativeChannel::Bind(std::shared_ptr<INative> manager) {
    std::lock_guard guard(lock);
    bound = std::move(manager);
}

}  // namespace Quorvik::Engine
