#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SubtreeComponents.h"

namespace Vantor {

class UIBehaviour;

// Fades an interface subtree as one: its alpha (1 at first) multiplies the graphics below it;
// its interactable and raycast-blocking switches (on at first) gate input below it. Every
// change notifies the interface components on its object and below.
class CanvasGroup : public Cloneable<CanvasGroup, Behaviour> {
public:
    float alpha() const { return alpha_; }
    // Kept within 0..1, as the engine does.
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    SubtreeComponents<UIBehaviour> below_;  // who hears its changes
};

}  // namespace Vantor
