/*
 * Writes the launcher's loading progress to the dev log while this behaviour lives: Awake
 * subscribes and keeps the handle that OnDestroy needs to unsubscribe; both tolerate a missing
 * launcher.
 */
#include "App/Trevalo/LogoLoading.h"

#include <string>

#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Trevalo {

using Quorvik::Engine::Dev;

void LogoLoading::Awake() {
    if (!launcher) return;
    subscription = launcher->OnLoading.Add([](float progress) {
        if (auto* log = Dev::Log()) log->Message("Loading", "Progress:<" + Quorvik::Engine::ValueText::Float(progress) + ">");
    });
}

void LogoLoading::OnDestroy() {
    if (launcher) launcher->OnLoading.Remove(subscription);
}

}  // namespace Trevalo
