#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Native/INative.h"

namespace Quorvik::Engine {

// The native app manager ("QKAppManager"). Without a native side (no channel bound) every
// call answers empty.
class AppNative {
public:
    // Bound by the native bridge at launch; tests bind a recording channel.
    static void Bind(std::shared_ptr<INative> channel);
    // One line to the native platform log.
    static void DebugLog(const std::string& text);
};

}  // namespace Quorvik::Engine
