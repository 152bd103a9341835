/*
 * Answers questions about the build, launch conditions, modes and currencies by looking up the
 * registered manager on each call, so no pointer to it is kept here. Without one the three checks
 * pass, which lets the launch steps that wait on them go on.
 */
#include "Runtime/Engine/Network/IApplicationManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

bool IApplicationManager::StandaloneBuild() {
    auto* manager = GameLauncher::Manager<IInterface>(Name);
    return manager == nullptr || manager->StandaloneBuild();
}

bool IApplicationManager::AvailableAccess() {
    auto* manager = GameLauncher::Manager<IInterface>(Name);
    return manager == nullptr || manager->AvailableAccess();
}

bool IApplicationManager::ActualVersion() {
    auto* manager = GameLauncher::Manager<IInterface>(Name);
    return manager == nullptr || manager->ActualVersion();
}

std::shared_ptr<const ModeGame> IApplicationManager::Modes() {
    auto* manager = GameLauncher::Manager<IInterface>(Name);
    // A manager may itself give null, so the fallback below covers that case as well as having no
    // manager.
    std::shared_ptr<const ModeGame> modes = manager != nullptr ? manager->Modes() : nullptr;
    return modes ? modes : ModeGame::Empty();
}

CurrencyValue::List IApplicationManager::Currencies() {
    auto* manager = GameLauncher::Manager<IInterface>(Name);
    return manager != nullptr ? manager->Currencies() : CurrencyValue::List();
}

}  // namespace Quorvik::Engine
