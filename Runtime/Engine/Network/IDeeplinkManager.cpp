/*
 * Hands the link handler to the registered manager; without one the handler is dropped and never
 * called.
 */
#include "Runtime/Engine/Network/IDeeplinkManager.h"

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

void IDeeplinkManager::NotifyLink(Handler handler) {
    IInterface* manager = nullptr;
    if (GameLauncher::Manager<IInterface>(Name, manager)) manager->NotifyLink(std::move(handler));
}

}  // namespace Quorvik::Engine
