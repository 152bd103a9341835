#include "Runtime/Engine/App/AppGlobal.h"

#include "Runtime/Engine/Dev/DevLog.h"

namespace Quorvik::Engine {

void AppGlobal::Missing(const std::string& name) {
    if (auto* log = Dev::Log()) log->Error("AppGlobal", "Check logic for global:<" + name + ">");
}

}  // namespace Quorvik::Engine
