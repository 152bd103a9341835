/*
 * Passes sign-in and sign-out to the registered manager. With none, sign-in answers inside the
 * call itself, so a caller must be ready for its callback before SignInUser returns.
 */
#include "Runtime/Engine/Network/IAuthenticateManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void IAuthenticateManager::SignInUser(bool automatic, const User& user, Provider provider, Callback callback) {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) {
        manager->SignInUser(automatic, user, provider, std::move(callback));
        return;
    }
    if (callback) callback(false, user);
}

void IAuthenticateManager::SignOutUser() {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) manager->SignOutUser();
}

}  // namespace Quorvik::Engine
