/*
 * Supplies default answers to the launcher's manager queries: no proxy, no factory, and children
 * gathered from the components beside this one.
 */
#include "Runtime/Engine/Launcher/AbstractManager.h"

#include <algorithm>

namespace Quorvik::Engine {

bool AbstractManager::ProxyManager(GameLauncher::AbstractManager*& manager) {
    manager = nullptr;
    return false;
}

bool AbstractManager::ThirdManager(ThirdFactory& manager) {
    manager = nullptr;
    return false;
}

bool AbstractManager::ChildManager(std::vector<Vantor::Ref<GameLauncher::AbstractManager>>& manager) {
    Vantor::SceneObject* holder = sceneObject();
    // Three is the least that can yield a child: the transform, this manager and one more.
    if (holder == nullptr || holder->componentCount() < 3) return true;
    std::size_t self = holder->componentCount();
    for (std::size_t i = 0; i < holder->componentCount(); ++i)
        if (holder->GetComponentAt(i) == this) self = i;
    // Only the first component after the transform adopts the others.
    if (self > 1) return true;
    // With a transform, A, B and C, A sits at 1 and adopts B and C; B at 2 has already returned
    // with nothing.
    for (std::size_t i = self + 1; i < holder->componentCount(); ++i) {
        auto* other = dynamic_cast<GameLauncher::AbstractManager*>(holder->GetComponentAt(i));
        if (other == nullptr || other == this) continue;
        const bool listed = std::any_of(manager.begin(), manager.end(), [other](const auto& m) { return m.get() == other; });
        if (!listed) manager.emplace_back(other);
    }
    return true;
}

}  // namespace Quorvik::Engine
