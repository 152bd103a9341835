/*
 * Hands each operation on to the manager when there is one, and the callback goes with it, so it
 * is not run here as well. Without a manager nothing is loaded, stored or deleted, yet a waiting
 * caller still goes on. The callback carries no result, so the caller cannot tell the two cases
 * apart.
 */
#include "Runtime/Engine/Network/Manager/NetworkManagerExtension.h"

namespace Quorvik::Engine {

void NetworkManagerExtension::ExtLoadUser(NetworkManager* manager, const std::string& uid,
                                          NetworkManager::Profile profile, bool silent,
                                          NetworkManager::Callback callback) {
    if (manager) return manager->LoadUser(uid, std::move(profile), silent, std::move(callback));
    if (callback) callback();
}

void NetworkManagerExtension::ExtSaveUser(NetworkManager* manager, const std::string& uid,
                                          NetworkManager::Profile profile, bool silent,
                                          NetworkManager::Callback callback) {
    if (manager) return manager->SaveUser(uid, std::move(profile), silent, std::move(callback));
    if (callback) callback();
}

void NetworkManagerExtension::ExtDeleteUser(NetworkManager* manager, const std::string& uid,
                                            NetworkManager::Profile profile, bool silent,
                                            NetworkManager::Callback callback) {
    if (manager) return manager->DeleteUser(uid, std::move(profile), silent, std::move(callback));
    if (callback) callback();
}

void NetworkManagerExtension::ExtReloadUser(NetworkManager* manager) {
    // The pointer only decides whether to restart: the overload called is the static one, which
    // takes no uid or profile.
    if (manager) NetworkManager::ReloadUser();
}

}  // namespace Quorvik::Engine
