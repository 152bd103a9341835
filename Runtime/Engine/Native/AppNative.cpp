#include "Runtime/Engine/Native/AppNative.h"

#include <mutex>

namespace Quorvik::Engine {
namespace {

struct State {
    std::mutex lock;
    std::shared_ptr<INative> channel;
};

State& Shared() {
    static State state;
    return state;
}

std::shared_ptr<INative> Channel() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.channel;
}

}  // namespace

void AppNative::Bind(std::shared_ptr<INative> channel) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.channel = std::move(channel);
}

void AppNative::DebugLog(const std::string& text) {
    if (auto channel = Channel()) channel->SharpToNativeSend("debug_log", text);
}

}  // namespace Quorvik::Engine
