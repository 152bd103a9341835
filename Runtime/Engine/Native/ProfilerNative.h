#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/NativeManagerSharp.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Graphics frame capture through the native profiler manager ("QKProfilerManager"), which
// only the iOS variant serves.
class ProfilerNative {
public:
    class SharpManager;

    static inline const std::string Name = "QKProfilerManager";

    // True only when the reply to the capture folder is exactly "Available".
    static bool AvailableGpu(const std::string& path);
    // Sends "start" at the end of this frame and "stop" at the end of the next one.
    static Vantor::Routine CoroutineGpu();

    static std::shared_ptr<INative> NativeManager();
    // Tests bind a recording channel; null returns to the bridge's binding.
    static void Bind(std::shared_ptr<INative> channel);
};

class ProfilerNative::SharpManager final : public NativeManagerSharp {
public:
    std::optional<std::string> Receive(const std::string&, const std::optional<std::string>&) override {
        return std::string();
    }
};

}  // namespace Quorvik::Engine
