#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUILayer.h"

// Carries the audio-ad icon over every screen: always visible and never takes a touch, so the
// game under it stays usable while an audio ad plays.
class GUIAudioAdsLayer : public Quorvik::Engine::GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAudioAdsLayer>(*this); }

    void ActiveLayer(bool active) override;
    void HideLayer(Action callback) override;
};
