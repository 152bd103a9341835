/*
 * Settles the outcome of an audio ad, tells whether one may play, and prints the trigger's state
 * for the dev window.
 */
#include "Assets/Packages/Ondrel/OndrelAudioAdsTrigger.h"

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Level/LevelManager.h"

// An answer with no level being watched is ignored. A watched ad turns that level into the played
// one and disarms the trigger; an unwatched one leaves the armed level in place.
void OndrelAudioAdsTrigger::Watched(bool watched) {
    if (!watchingLevel) return;
    if (watched) {
        playedLevel = watchingLevel;
        armedLevel.reset();
    }
    watchingLevel.reset();
}

bool OndrelAudioAdsTrigger::IsLevelPlaying() {
    const auto* level = Quorvik::Engine::GameLauncher::Manager<Quorvik::Engine::LevelManager>();
    return level != nullptr && level->IsPlaying() && !level->IsPause();
}

// The no-ads bundle is asked about only when a profile layer exists; without one the answer is
// false.
bool OndrelAudioAdsTrigger::Allow() { return GUIProfileLayer::Instance() != nullptr && !GUIProfileLayer::IsActiveBundleNoAds(); }

std::string OndrelAudioAdsTrigger::Report() const {
    auto level = [](const std::optional<std::string>& value) { return value ? *value : std::string("none"); };
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    return "Armed: " + level(armedLevel) + ", played: " + level(playedLevel) + "\n" + "Watching: " + level(watchingLevel) +
           ", remaining: " + std::to_string(remaining) + "s\n" + "Playing: " + flag(IsLevelPlaying()) +
           ", allow: " + flag(Allow()) + "\n";
}
