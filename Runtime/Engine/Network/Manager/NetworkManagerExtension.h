#pragma once

#include "Runtime/Engine/Network/Manager/NetworkManager.h"

namespace Quorvik::Engine {

// The network manager's operations for a manager that may be missing: the callback follows at once.
class NetworkManagerExtension {
public:
    static void ExtLoadUser(NetworkManager* manager, const std::string& uid, NetworkManager::Profile profile,
                            bool silent, NetworkManager::Callback callback);
    static void ExtSaveUser(NetworkManager* manager, const std::string& uid, NetworkManager::Profile profile,
                            bool silent, NetworkManager::Callback callback);
    static void ExtDeleteUser(NetworkManager* manager, const std::string& uid, NetworkManager::Profile profile,
                              bool silent, NetworkManager::Callback callback);
    // Restarts the game when a manager exists.
    static void ExtReloadUser(NetworkManager* manager);
};

}  // namespace Quorvik::Engine
