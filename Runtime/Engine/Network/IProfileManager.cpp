#include "Runtime/Engine/Network/IProfileManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void IProfileManager::PrepareAutomatic(const User& user, Done done) {
    // The profile manager, through the facade it implements.
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) manager->PrepareAutomatic(user, std::move(done));
}

}  // namespace Quorvik::Engine
