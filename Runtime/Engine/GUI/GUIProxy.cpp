/*
 * Forwards rectangle notifications through Pass, which raises the event first and then calls the
 * target's component. Moves are instead polled from the transform's changed flag during clipping.
 * For that the element is registered as a clipper from enable to disable.
 */
#include "Runtime/Engine/GUI/GUIProxy.h"

namespace Quorvik::Engine {

// Covers destruction without a disable, which would leave the registry a dangling pointer.
GUIProxy::~GUIProxy() { Vantor::ClipperRegistry::Unregister(this); }

void GUIProxy::Awake() {
    // Keeps the initial placement from being reported as a move.
    if (Vantor::Transform* own = transform()) own->SetHasChanged(false);
    GUIBehaviour::Awake();
}

void GUIProxy::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Vantor::ClipperRegistry::Register(this);
}

void GUIProxy::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    Vantor::ClipperRegistry::Unregister(this);
}

void GUIProxy::OnLifecycleDestroy() {
    GUIBehaviour::OnLifecycleDestroy();
    Vantor::ClipperRegistry::Unregister(this);
}

void GUIProxy::PerformClipping() {
    Vantor::Transform* own = transform();
    // Before start the flag is left set, so an early move is reported by the first clipping pass
    // afterwards.
    if (!Started() || own == nullptr || !own->hasChanged()) return;
    // Cleared before passing on, so a move made by a handler is reported next time.
    own->SetHasChanged(false);
    Pass<IPerformClipping>(OnProxyPerformClipping);
}

// The base has run and the element has started when these are called.
void GUIProxy::OnVantorCanvasHierarchyChanged(bool /*active*/) {
    Pass<ICanvasHierarchyChanged>(OnProxyCanvasHierarchyChanged);
}
void GUIProxy::OnVantorCanvasGroupChanged(bool /*active*/) { Pass<ICanvasGroupChanged>(OnProxyCanvasGroupChanged); }
void GUIProxy::OnVantorRectTransformDimensionsChange(bool /*active*/) {
    Pass<IRectTransformDimensionsChange>(OnProxyRectTransformDimensionsChange);
}
void GUIProxy::OnVantorBeforeTransformParentChanged(bool /*active*/) {
    Pass<IBeforeTransformParentChanged>(OnProxyBeforeTransformParentChanged);
}
void GUIProxy::OnVantorTransformParentChanged(bool /*active*/) {
    Pass<ITransformParentChanged>(OnProxyTransformParentChanged);
}
void GUIProxy::OnVantorTransformChildrenChanged(bool /*active*/) {
    Pass<ITransformChildrenChanged>(OnProxyTransformChildrenChanged);
}
void GUIProxy::OnVantorDidApplyAnimationProperties(bool /*active*/) {
    Pass<IDidApplyAnimationProperties>(OnProxyDidApplyAnimationProperties);
}

}  // namespace Quorvik::Engine
