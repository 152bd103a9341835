/*
 * Forwards silent login and logout to the registered manager; LoginSilent reaches it as
 * LoginAutomatic, whose callback reports whether the login succeeded and for whom.
 */
#include "Runtime/Engine/Network/ILoginManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void ILoginManager::LoginSilent(Callback callback) {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) manager->LoginAutomatic(std::move(callback));
}

void ILoginManager::Logout() {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) manager->Logout();
}

}  // namespace Quorvik::Engine
