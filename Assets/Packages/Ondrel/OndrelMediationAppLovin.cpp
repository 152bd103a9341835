#include "Assets/Packages/Ondrel/OndrelMediationAppLovin.h"

#include "Runtime/Engine/App/Static/StaticRuntime.h"

namespace Quorvik::Third {

namespace {

// The engine's start-up hook for static methods: after the code is loaded, before the first
// scene, so the mediation object is there before the manager starts.
const std::function<bool()> Registered =
    Quorvik::Engine::StaticRuntime::SceneInitialize<bool>("OndrelMediationAppLovin.Register", [] {
        OndrelMediationAppLovin::Register();
        return true;
    });

}  // namespace

void OndrelMediationAppLovin::Register() { OndrelMediation::Instance = std::make_shared<OndrelMediationAppLovin>(); }

bool OndrelMediationAppLovin::RegisterTypes() {
    (void)&Registered;
    return true;
}

}  // namespace Quorvik::Third
