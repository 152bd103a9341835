/*
 * Asks the profiler manager whether capture is available and brackets one frame with a start and a
 * stop message. Requests travel as the key with no value, and the channel is given no handler for
 * calls coming back.
 */
#include "Runtime/Engine/Native/ProfilerNative.h"

#include "Runtime/Engine/Native/NativeChannel.h"

namespace Quorvik::Engine {
namespace {

NativeChannel& Channel() {
    static NativeChannel channel(
        ProfilerNative::Name, false,
        [](INative::Callback callback) -> std::shared_ptr<INative> {
            return NativeManagerSharp::New<ProfilerNative::SharpManager>(std::move(callback));
        },
        nullptr);
    return channel;
}

}  // namespace

bool ProfilerNative::AvailableGpu(const std::string& path) {
    // An absent reply is compared as empty text and so gives false, as does the empty reply of
    // SharpManager.
    return Channel().Manager()->SharpToNativeReply(path, std::nullopt).value_or("") == "Available";
}

// The first wait puts "start" at a frame boundary; the second lets one whole frame pass before
// "stop". The routine must be driven across both waits, or "stop" is not sent.
Vantor::Routine ProfilerNative::CoroutineGpu() {
    co_await Vantor::WaitForEndOfFrame{};
    Channel().Manager()->SharpToNativeReply("start", std::nullopt);
    co_await Vantor::WaitForEndOfFrame{};
    Channel().Manager()->SharpToNativeReply("stop", std::nullopt);
}

std::shared_ptr<INative> ProfilerNative::NativeManager() { return Channel().Manager(); }

void ProfilerNative::Bind(std::shared_ptr<INative> channel) { Channel().Bind(std::move(channel)); }

}  // namespace Quorvik::Engine
