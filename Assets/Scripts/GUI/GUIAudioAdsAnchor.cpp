#include "Assets/Scripts/GUI/GUIAudioAdsAnchor.h"

const Quorvik::Engine::DevValue& GUIAudioAdsAnchor::debugValuePreview() {
    static const Quorvik::Engine::DevValue preview("gui.audio.anchor.preview", false);
    return preview;
}

bool GUIAudioAdsAnchor::DebugPreview() { return debugValuePreview().Value(); }

void GUIAudioAdsAnchor::DebugPreview(bool value) {
    debugValuePreview().Value(value);
    Refresh();
}
