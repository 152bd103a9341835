#pragma once

#include "Assets/Scripts/GUI/GUILogoBar.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

// The logo scene's loading layer: turns the launcher's stepwise progress reports into a bar
// that approaches each report smoothly instead of jumping to it.
class GUILoadingLayer : public Vantor::Behaviour {
public:
    static constexpr float MinLerpRange = 0.001f;
    static constexpr float MaxProgress = 1.0f;

    Vantor::Ref<Quorvik::Engine::LogoLauncher> launcher;
    Vantor::Ref<GUILogoBar> loadingBar;
    float animationSpeed = 2.0f;

    float CurrentValue() const { return currentValue; }
    float TargetValue() const { return targetValue; }

    void Loading(float progress);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Vantor::Routine Animate();
    void Show(float value);

    float currentValue = 0.0f;
    float targetValue = 0.0f;
    Vantor::RoutineHandle routine;
    Vantor::EventHandle subscription;
};
