#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUILayers.h"

// The cover the bank layer puts between the opened gift box and the reward cards.
class GUITransitPopupLayer : public Quorvik::Engine::GUILayerTransit {
public:
    static constexpr const char* FullTypeName = "GUITransitPopupLayer";

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITransitPopupLayer>(*this); }
};
