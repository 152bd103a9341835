#pragma once

#include <vector>

#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

// The plain manager: no proxy, no outside service, and the other manager components of its
// scene object as its children.
class AbstractManager : public GameLauncher::AbstractManager {
public:
    using GameLauncher::AbstractManager::ThirdManager;

protected:
    bool ProxyManager(GameLauncher::AbstractManager*& manager) override;
    bool ChildManager(std::vector<Vantor::Ref<GameLauncher::AbstractManager>>& manager) override;
    bool ThirdManager(ThirdFactory& manager) override;
};

}  // namespace Quorvik::Engine
