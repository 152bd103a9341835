#include "Runtime/Engine/Extensions/LineExtension.h"

#include "Runtime/Engine/Dev/DevLog.h"

namespace Quorvik::Engine {

void LineExtension::Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("LineExtension", text);
}

}  // namespace Quorvik::Engine
