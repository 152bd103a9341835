#pragma once

#include <array>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Native/VibrateNative.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// The player's vibration switch (kept in the preferences store, on until the player turns it
// off) and the feedback played through the native vibrate bridge, for game code and for the
// vibrating interface elements.
class TapticManager : public AbstractManager {
public:
    static constexpr const char* PREFS_VIBRATION_KEY = "prefs_vibration_key";

    // A manager freed without its stop step leaves no handler behind.
    ~TapticManager() override;

    bool IsEnable() const { return isVibrationEnable; }
    // Stored and saved at once.
    void IsEnable(bool value);
    // Nothing while the switch is off.
    void Vibrate(VibrateNative::Type type);
    // False, playing nothing, when no haptic manager runs.
    static bool TryVibrate(VibrateNative::Type type);

protected:
    void AwakeManager() override;
    void StartManager() override;
    void StopManager() override;

private:
    void Unsubscribe();

    bool isVibrationEnable = true;
    std::array<Vantor::EventHandle, 6> handles{};
};

}  // namespace Quorvik::Engine
