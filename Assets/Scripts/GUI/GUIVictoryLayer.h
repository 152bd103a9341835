#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUILayer.h"

class Level;

// Runs the victory of a level: its bank, the victory popup with its interstitials, the claim
// and the flow controller's victory transition.
class GUIVictoryLayer : public Quorvik::Engine::GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVictoryLayer>(*this); }

    virtual void InitiateSequenceVictory(Level& level);
};
