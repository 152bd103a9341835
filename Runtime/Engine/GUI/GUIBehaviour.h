#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Async/Task.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Quorvik::Engine {

class IDevDebug;

// The base of interface elements. In its awake an element answers the frame events it wants;
// its start runs once and may wait; its activity joins its own enablement with the visibility
// of its own and its ancestors' canvases and groups; the interface launcher's frame events
// reach it only while it is started and active.
class GUIBehaviour : public Vantor::UIBehaviour {
public:
    enum class Event : int32_t {
        None = 0,
        Debug = 2,
        Focus = 1024,
        Update = 2048,
        PostUpdate = 4096,
        LateUpdate = 8192,
        UserUpdate = 16384,
    };

    GUIBehaviour() = default;
    // A copy keeps the stored references; its lifecycle starts over.
    GUIBehaviour(const GUIBehaviour& other);
    ~GUIBehaviour() override;

    Vantor::RectTransform* RectTransform() const { return rectTransform.get(); }
    Vantor::Canvas* RectCanvas() const { return rectCanvas.get(); }
    Vantor::CanvasGroup* RectGroup() const { return rectGroup.get(); }

    bool IsStart() const { return flagStart; }
    bool Started() const { return flagStart; }
    Event Events() const { return events; }
    // The visibility rule: own enablement, own canvas and group, every ancestor canvas and group.
    bool IsActive() const override;
    // Shows or hides the element through the canvas group on its own object.
    void Visible(bool visible);

    // All of the flag's bits are set.
    static bool Has(Event set, Event flag) {
        return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }

    // The launcher's frame events, forwarded while started and active.
    virtual void GUILauncher_OnUpdate(float deltaTime, float unscaledDeltaTime);
    virtual void GUILauncher_OnPostUpdate(float deltaTime, float unscaledDeltaTime);
    virtual void GUILauncher_OnLateUpdate(float deltaTime, float unscaledDeltaTime);
    virtual void GUILauncher_OnUserUpdate(float deltaTime, float unscaledDeltaTime);
    virtual void GUILauncher_OnFocus(bool focus);

    // Fills the stored references from the element's own object (the scene tooling's step;
    // an element that never had it runs it once at awake).
    virtual void OnEditorBeforeSerialize();

protected:
    virtual void LifecycleAwake();
    // The start; a task that reports false (or faults) leaves the element inert.
    virtual Vantor::Task<bool> LifecycleStart();
    virtual void LifecycleActive();
    virtual void LifecycleActive(bool active);

    // Collects the ancestor canvases and groups; the frame events wanted.
    virtual Event OnLifecycleAwake();
    virtual void OnLifecycleDestroy() {}
    virtual void OnLifecycleStart() {}
    virtual void OnLifecycleEnable(bool /*refresh*/) {}
    virtual void OnLifecycleDisable(bool /*refresh*/) {}
    virtual void OnVantorRectTransformDimensionsChange(bool /*active*/) {}
    virtual void OnVantorBeforeTransformParentChanged(bool /*active*/) {}
    virtual void OnVantorTransformParentChanged(bool /*active*/) {}
    virtual void OnVantorTransformChildrenChanged(bool /*active*/) {}
    virtual void OnVantorDidApplyAnimationProperties(bool /*active*/) {}
    virtual void OnVantorCanvasGroupChanged(bool /*active*/) {}
    virtual void OnVantorCanvasHierarchyChanged(bool /*active*/) {}
    virtual void OnEventDebug(IDevDebug& /*debug*/) {}
    virtual void OnEventFocus(bool /*focus*/) {}
    virtual void OnEventUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnEventPostUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnEventLateUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnEventUserUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    // The scene tooling's step for an element that never had it (scenes built in code).
    void PrepareReferences() {
        if (!serialized && sceneObject() != nullptr) OnEditorBeforeSerialize();
    }

    // A stored component of this object; a copy's reference (to the original's) is retaken.
    template <class T>
    T* OwnComponent(Vantor::Ref<T>& stored) const {
        if (T* held = stored.get(); held == nullptr || held->sceneObject() != sceneObject()) stored = GetComponent<T>();
        return stored.get();
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRectTransformDimensionsChange() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;
    void OnDidApplyAnimationProperties() override;
    void OnCanvasGroupChanged() override;
    void OnCanvasHierarchyChanged() override;

    int32_t lastFrame = 0;
    bool eventPause = false;
    bool eventUpdate = false;
    bool eventPostUpdate = false;
    bool eventLateUpdate = false;
    bool eventUserUpdate = false;
    bool eventDebug = false;
    bool flagAwake = false;
    bool flagStart = false;
    bool flagActive = false;
    Vantor::Ref<Vantor::RectTransform> rectTransform;
    Vantor::Ref<Vantor::Canvas> rectCanvas;
    Vantor::Ref<Vantor::CanvasGroup> rectGroup;
    std::vector<Vantor::Ref<Vantor::Canvas>> parentCanvas;
    std::vector<Vantor::Ref<Vantor::CanvasGroup>> parentGroup;

private:
    static Vantor::Task<void> AwakeRoutine(Vantor::Ref<GUIBehaviour> self);
    void Subscribe();
    void Unsubscribe();

    Event events = Event::None;
    bool serialized = false;
    Vantor::EventHandle handleUpdate, handlePostUpdate, handleLateUpdate, handleUserUpdate, handleFocus, handleDebug;
};

inline GUIBehaviour::Event operator|(GUIBehaviour::Event a, GUIBehaviour::Event b) {
    return static_cast<GUIBehaviour::Event>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Null-safe showing, hiding, activating and blocking of groups, elements and rectangles.
class GUIExtensions {
public:
    // No group, or its alpha above 0.
    static bool GuiOpaque(const Vantor::CanvasGroup* group);
    static void GuiOpaque(Vantor::CanvasGroup* group, bool opaque);
    static void GuiInteractable(Vantor::CanvasGroup* group, bool value);
    static void GuiBlocker(Vantor::CanvasGroup* group, bool value);
    // Opaque, interactable and blocking together, in that order.
    static void GuiVisible(Vantor::CanvasGroup* group, bool visible);
    static void GuiVisible(GUIBehaviour* element, bool visible);
    static void GuiSetActive(GUIBehaviour* element, bool active);
    // Touches the rectangle's object only when its own active state differs.
    static void GuiSetActive(Vantor::RectTransform* rect, bool active);
};

}  // namespace Quorvik::Engine
