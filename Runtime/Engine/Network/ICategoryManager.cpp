/*
 * Reads or sets the player category through the registered manager. Without one, a read calls back
 * before returning, so the caller still gets an answer.
 */
#include "Runtime/Engine/Network/ICategoryManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void ICategoryManager::Category(Callback callback) {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) return manager->Category(std::move(callback));
    if (callback) callback(std::string());
}

void ICategoryManager::Category(const std::string& category) {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) manager->Category(category);
}

}  // namespace Quorvik::Engine
