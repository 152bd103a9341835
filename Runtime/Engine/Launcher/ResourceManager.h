#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Database/ResourceRefer.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Quorvik::Engine {

// A manager named by a template path: when awoken it instantiates the template and hands
// every phase and query to the instance's first manager.
class ResourceManager : public GameLauncher::AbstractManager {
public:
    using GameLauncher::AbstractManager::ThirdManager;

    bool onScene = false;
    ResourceRefer resourceRefer;

    std::string Name() override { return resourceRefer.Path(); }
    GameLauncher::AbstractManager* RuntimeManager() const { return runtimeManager.get(); }

protected:
    bool ProxyManager(GameLauncher::AbstractManager*& manager) override;
    bool ChildManager(std::vector<Vantor::Ref<GameLauncher::AbstractManager>>& manager) override;
    bool ThirdManager(ThirdFactory& manager) override;

private:
    Vantor::Ref<GameLauncher::AbstractManager> runtimeManager;
};

}  // namespace Quorvik::Engine
