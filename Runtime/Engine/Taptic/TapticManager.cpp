/*
 * Keeps the vibration switch in step with the stored preference and plays a haptic only while it
 * is on. Waking loads the switch, starting hooks the interface's vibrate events to the same gate
 * game code uses, and stopping or destruction unhooks them.
 */
#include "Runtime/Engine/Taptic/TapticManager.h"

#include "Runtime/Engine/GUI/GUIVibrate.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"

namespace Quorvik::Engine {

void TapticManager::IsEnable(bool value) {
    isVibrationEnable = value;
    PlayerPrefsUtils::SetBool(PREFS_VIBRATION_KEY, value, true);
}

void TapticManager::Vibrate(VibrateNative::Type type) {
    if (isVibrationEnable) VibrateNative::Vibrate(type);
}

bool TapticManager::TryVibrate(VibrateNative::Type type) {
    TapticManager* manager = nullptr;
    if (!GameLauncher::Manager(manager)) return false;
    manager->Vibrate(type);
    return true;
}

void TapticManager::AwakeManager() {
    AbstractManager::AwakeManager();
    isVibrationEnable = PlayerPrefsUtils::GetBool(PREFS_VIBRATION_KEY, true);
}

void TapticManager::StartManager() {
    AbstractManager::StartManager();
    // The handlers capture this, so they have to be removed before the manager is gone. The
    // handles array has six slots, which GUIVibrate::Count must not exceed.
    for (int i = 0; i < GUIVibrate::Count; ++i)
        handles[i] = GUIVibrate::All()[i]->Add([this](Vantor::Component*, VibrateNative::Type type) { Vibrate(type); });
}

void TapticManager::StopManager() {
    Unsubscribe();
    AbstractManager::StopManager();
}

TapticManager::~TapticManager() { Unsubscribe(); }

void TapticManager::Unsubscribe() {
    for (int i = 0; i < GUIVibrate::Count; ++i) {
        GUIVibrate::All()[i]->Remove(handles[i]);
        // Cleared so that the destructor's pass after a normal stop does not present a used handle
        // again.
        handles[i] = {};
    }
}

}  // namespace Quorvik::Engine
