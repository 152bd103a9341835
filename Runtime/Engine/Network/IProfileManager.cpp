#include "Runtime/Engine/Network/IProfileManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/ProfileManager.h"

namespace Quorvik::Engine {

void IProfileManager::PrepareAutomatic(const User& user, Done done) {
    ProfileManager* manager = nullptr;
    if (GameLauncher::Manager<ProfileManager>(Name, manager)) manager->PrepareAutomatic(user, std::move(done));
}

}  // namespace Quorvik::Engine
