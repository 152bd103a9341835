#pragma once

#include <memory>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Vantor/Core/Ref.h"

// A layer with an entrance and an exit animation. Its touch block is up from the start of the
// entrance to the end of the exit; without an animation it shows and hides at once.
class GUILayerAnimation : public Quorvik::Engine::GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerAnimation>(*this); }

    // Authored reference; the layer itself does not use it.
    Vantor::Ref<Vantor::Component> target;
    Vantor::Ref<Quorvik::Engine::AbstractAnimation> layerAnimation;
    Vantor::Ref<Quorvik::Engine::GUICollider> touchBlock;

    void ActiveLayer(bool active) override;
    void ShowLayer(Action callback) override;
    void HideLayer(Action callback) override;

private:
    void Block(bool active);
};
