#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUILayers.h"

// The transit layer shown on the way into a level; it behaves as the engine's transit layer.
class GUITransitLevelLayer : public Quorvik::Engine::GUILayerTransit {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITransitLevelLayer>(*this); }
};
