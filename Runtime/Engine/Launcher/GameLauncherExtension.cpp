/*
 * Tells whether a status contains the Create, Launch or Active flag by passing a one-flag mask to
 * AbstractManager::Has, so other flags do not affect the answer.
 */
#include "Runtime/Engine/Launcher/GameLauncherExtension.h"

namespace Quorvik::Engine {

using StatusType = GameLauncher::StatusType;

bool GameLauncherExtension::IsCreate(StatusType status) {
    return GameLauncher::AbstractManager::Has(status, StatusType::Create);
}

bool GameLauncherExtension::IsLaunch(StatusType status) {
    return GameLauncher::AbstractManager::Has(status, StatusType::Launch);
}

bool GameLauncherExtension::IsActive(StatusType status) {
    return GameLauncher::AbstractManager::Has(status, StatusType::Active);
}

}  // namespace Quorvik::Engine
