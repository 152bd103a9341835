#pragma once

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

// The launcher's flag tests on a manager's status.
class GameLauncherExtension {
public:
    static bool IsCreate(GameLauncher::StatusType status);
    static bool IsLaunch(GameLauncher::StatusType status);
    static bool IsActive(GameLauncher::StatusType status);
};

}  // namespace Quorvik::Engine
