#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUILayers.h"

// The blocking wait layer shown while a platform purchase, a restore or a rewarded ad runs.
class GUIServerLayer : public Quorvik::Engine::GUILayerCurve {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIServerLayer>(*this); }
};
