#pragma once

#include "Vantor/Core/Behaviour.h"

namespace Vantor {

class SceneObject;

// The base of interface components: an activity query and the notifications the interface
// sends down its tree (canvas groups, canvases, rectangles, hierarchy changes).
class UIBehaviour : public Behaviour {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : Behaviour(other) {}

    // Enabled and on an active object.
    virtual bool IsActive() const { return isActiveAndEnabled(); }

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnDidApplyAnimationProperties() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}

    // Sends a notification to every interface component on `root` and below it.
    static void NotifyBelow(SceneObject* root, void (UIBehaviour::*notification)());
};

}  // namespace Vantor
