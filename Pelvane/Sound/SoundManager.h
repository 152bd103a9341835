#pragma once

#include <memory>

#include "Vantor/Core/Behaviour.h"

namespace Pelvane::Sound {

// The sound-effect library's scene-wide manager; so far it keeps the user's sound and music
// switches, stored in the preferences store (1 = on; absent reads on).
class SoundManager : public Vantor::Behaviour {
public:
    static constexpr const char* SoundEnabledPrefsKey = "PVS_SoundManager_SoundEnabled";
    static constexpr const char* MusicEnabledPrefsKey = "PVS_SoundManager_MusicEnabled";

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<SoundManager>(*this); }

    // The last manager that woke; null when none lives.
    static SoundManager* Instance();

    bool SoundEnabled() const { return soundEnabled; }
    bool MusicEnabled() const { return musicEnabled; }
    // Each set is saved at once.
    void SoundEnabled(bool value);
    void MusicEnabled(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool soundEnabled = true;
    bool musicEnabled = true;
};

}  // namespace Pelvane::Sound
