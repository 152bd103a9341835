/*
 * Forwards profile text operations to the registered storage manager, looked up on each call.
 * Without one, load, save and delete call back before they return, so a waiting caller such as
 * NetworkManager still goes on.
 */
#include "Runtime/Engine/Network/IDatabaseManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void IDatabaseManager::LoadUser(const std::string& uid, LoadCallback callback) {
    if (auto* manager = GameLauncher::Manager<IInterface>(Name)) return manager->LoadUser(uid, std::move(callback));
    // NetworkManager::LoadUser treats this missing text as an error unless the load is silent.
    if (callback) callback(std::nullopt);
}

void IDatabaseManager::SaveUser(const std::string& uid, const std::string& text, ResultCallback callback) {
    if (auto* manager = GameLauncher::Manager<IInterface>(Name)) return manager->SaveUser(uid, text, std::move(callback));
    if (callback) callback(false);
}

void IDatabaseManager::DeleteUser(const std::string& uid, ResultCallback callback) {
    if (auto* manager = GameLauncher::Manager<IInterface>(Name)) return manager->DeleteUser(uid, std::move(callback));
    if (callback) callback(false);
}

void IDatabaseManager::DamageUser(const std::string& uid) {
    if (auto* manager = GameLauncher::Manager<IInterface>(Name)) manager->DamageUser(uid);
}

}  // namespace Quorvik::Engine
