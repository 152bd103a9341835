/*
 * Extends the base attribution step with a wait for Adjust's identifier, so that a user lookup
 * made afterwards can return it, and falls back to the base lookup when the config, the manager or
 * the identifier is missing.
 */
#include "Assets/Scripts/Firebase/FirebaseManager.h"

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"

using Quorvik::Engine::GameLauncher;
using Quorvik::Third::AdjustManager;

Vantor::Routine FirebaseManager::ConfigAttribution() {
    co_await Quorvik::Third::FirebaseManager::ConfigAttribution();
    ConfigJson value;
    if (!Config(value)) co_return;
    auto* adjust = GameLauncher::Manager<AdjustManager>();
    // Without the manager there is no identifier to wait for, so the routine ends here.
    if (adjust == nullptr) co_return;
    Message("Wait <AdjustManager>");
    co_await adjust->WaitIdentifier();
    Message("Complete <AdjustManager>");
}

bool FirebaseManager::ConfigAttributionUser(std::string& identifier) {
    identifier.clear();
    ConfigJson value;
    auto* adjust = GameLauncher::Manager<AdjustManager>();
    if (Config(value) && adjust != nullptr && adjust->TryIdentifier(identifier)) {
        Message("Authorization use adjustId<" + identifier + ">");
        return true;
    }
    return Quorvik::Third::FirebaseManager::ConfigAttributionUser(identifier);
}
