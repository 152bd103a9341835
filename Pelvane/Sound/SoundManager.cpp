#include "Pelvane/Sound/SoundManager.h"

#include "Vantor/Core/Ref.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::Sound {
namespace {

Vantor::Ref<SoundManager>& Current() {
    static Vantor::Ref<SoundManager> current;
    return current;
}

void Store(const char* key, bool value) {
    Vantor::Prefs::SetInt(key, value ? 1 : 0);
    Vantor::Prefs::Save();
}

}  // namespace

SoundManager* SoundManager::Instance() { return Current().get(); }

void SoundManager::Awake() {
    Current() = Vantor::Ref<SoundManager>(this);
    // Anything but 0 reads on, so a damaged value never silences the game.
    soundEnabled = Vantor::Prefs::GetInt(SoundEnabledPrefsKey, 1) != 0;
    musicEnabled = Vantor::Prefs::GetInt(MusicEnabledPrefsKey, 1) != 0;
}

void SoundManager::OnDestroy() {
    if (Current().get() == this) Current() = {};
}

void SoundManager::SoundEnabled(bool value) {
    soundEnabled = value;
    Store(SoundEnabledPrefsKey, value);
}

void SoundManager::MusicEnabled(bool value) {
    musicEnabled = value;
    Store(MusicEnabledPrefsKey, value);
}

}  // namespace Pelvane::Sound
