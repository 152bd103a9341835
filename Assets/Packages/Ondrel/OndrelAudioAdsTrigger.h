#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The game's audio-ad trigger state. Nothing arms it, counts it down or raises OnWatch yet, and
// the game never allows an audio ad, so it only shows its state in the developer console.
class OndrelAudioAdsTrigger {
public:
    static constexpr float TickSeconds = 1.0f;

    std::function<void()> OnWatch;
    std::optional<std::string> armedLevel;
    std::optional<std::string> playedLevel;
    std::optional<std::string> watchingLevel;
    int32_t remaining = 0;

    // The end of a watch started for watchingLevel; nothing when none was.
    void Watched(bool watched);
    void Disarm() { armedLevel.reset(); }
    void SkipDelay() {
        if (armedLevel) remaining = 1;
    }
    void ResetPlayed() { playedLevel.reset(); }
    // A level runs and is not paused.
    static bool IsLevelPlaying();
    // The profile layer exists and the player has no no-ads bundle.
    static bool Allow();
    std::string Report() const;
};
