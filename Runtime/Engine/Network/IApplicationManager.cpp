#include "Runtime/Engine/Network/IApplicationManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

namespace {

IApplicationManager::IInterface* Manager() {
    IApplicationManager::IInterface* manager = nullptr;
    GameLauncher::Manager<IApplicationManager::IInterface>(IApplicationManager::Name, manager);
    return manager;
}

}  // namespace

bool IApplicationManager::StandaloneBuild() {
    auto* manager = Manager();
    return manager == nullptr || manager->StandaloneBuild();
}

bool IApplicationManager::AvailableAccess() {
    auto* manager = Manager();
    return manager == nullptr || manager->AvailableAccess();
}

bool IApplicationManager::ActualVersion() {
    auto* manager = Manager();
    return manager == nullptr || manager->ActualVersion();
}

std::shared_ptr<const ModeGame> IApplicationManager::Modes() {
    auto* manager = Manager();
    std::shared_ptr<const ModeGame> modes = manager != nullptr ? manager->Modes() : nullptr;
    return modes ? modes : ModeGame::Empty();
}

CurrencyValue::List IApplicationManager::Currencies() {
    auto* manager = Manager();
    return manager != nullptr ? manager->Currencies() : CurrencyValue::List();
}

}  // namespace Quorvik::Engine
