#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Dev/DevValue.h"

// Marks where the audio-ad icon appears in the interface; so far only its developer preview
// switch, which the ad SDK's debug menu shows and flips.
class GUIAudioAdsAnchor : public Quorvik::Engine::GameBehaviour {
public:
    static bool DebugPreview();
    // Stores the switch, then refreshes the current anchor.
    static void DebugPreview(bool value);
    // No anchor follows the interface yet: nothing to refresh.
    static void Refresh() {}

private:
    static const Quorvik::Engine::DevValue& debugValuePreview();
};
