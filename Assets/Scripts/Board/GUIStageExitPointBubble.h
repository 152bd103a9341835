#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUITimerBubble.h"
#include "Runtime/Engine/Grid/Direction2D.h"

// The bubble of the stage exit point's arrow: it shows and hides like the others but does not
// breathe.
class GUIStageExitPointBubble : public GUITimerBubble {
public:
    Vantor::Ref<Vantor::Transform> directionTransform;

    GUIStageExitPointBubble() = default;
    GUIStageExitPointBubble(const GUIStageExitPointBubble& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIStageExitPointBubble>(*this); }

    // Turns the arrow about the depth axis: 0 degrees up, -90 right, 180 down, 90 left.
    void SetDirection(Quorvik::Engine::Direction2D direction);
    void StartIdle() override {}

protected:
    void Awake() override;

private:
    Vantor::Ref<Vantor::SceneObject> source;
};
