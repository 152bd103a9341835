#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUISafeArea.h"
#include "Vantor/Frame/Routine.h"

// The logo screen's safe area: refits one frame after it starts, with the screen size of the
// first rendered frame.
class GUILogoSafeArea : public Quorvik::Engine::GUISafeArea {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILogoSafeArea>(*this); }

protected:
    void Start() override;

private:
    Vantor::Routine RefreshNextFrame();
};
