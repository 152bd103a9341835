#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBar.h"

// The logo scene's loading bar. The interface launcher does not exist yet while the logo shows,
// so the bar runs its own update on each engine frame, and it keeps its state through a disable.
class GUILogoBar : public Quorvik::Engine::GUIBar {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILogoBar>(*this); }

    // The engine frame drives the bar, so the launcher's frames would only step it twice.
    void GUILauncher_OnUpdate(float, float) override {}

protected:
    void OnLifecycleDisable(bool refresh) override;
    void Update() override;
};
