#pragma once

#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SubtreeComponents.h"

namespace Vantor {

class SceneObject;

// The base of interface components: an activity query and the notifications the interface
// sends down its tree (canvas groups, canvases, rectangles, hierarchy changes).
class UIBehaviour : public Behaviour, public IAnimationReceiver {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : Behaviour(other), IAnimationReceiver(other) {}

    // Enabled and on an active object.
    virtual bool IsActive() const { return isActiveAndEnabled(); }

    // The rectangle on this object changed size.
    virtual void OnRectTransformDimensionsChange() {}
    void OnBeforeTransformParentChanged() override {}
    void OnTransformParentChanged() override {}
    void OnTransformChildrenChanged() override {}
    // The animator on this object applied its animated values.
    void OnDidApplyAnimationProperties() override {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}

    // Sends a notification to every interface component on `root` and below it; `below` keeps
    // the list of them between calls while the tree stays the same.
    static void NotifyBelow(SceneObject* root, void (UIBehaviour::*notification)(), SubtreeComponents<UIBehaviour>& below);
    // Sends a notification to the interface components on `object` only.
    static void NotifyOn(SceneObject* object, void (UIBehaviour::*notification)());
};

}  // namespace Vantor
