/*
 * Runs the life of an interface element as a small state machine. Awake gathers references and the
 * wanted events, then a coroutine waits for the start, and from then on activity is worked out
 * from enablement and visibility. Engine callbacks for enabling, disabling and canvas changes lead
 * to LifecycleActive, which acts only when the result differs from `flagActive`: it calls the
 * enable or disable hook and adds or removes the frame callbacks. The helpers at the end switch
 * groups, elements and rectangles and accept null.
 */
#include "Runtime/Engine/GUI/GUIBehaviour.h"

#include <exception>
#include <string>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {

// `serialized` travels with the references, so a copy of a prepared element does not look them up
// again at awake. Flags, event handles and ancestor lists keep their defaults, which lets the copy
// wake and start by itself.
GUIBehaviour::GUIBehaviour(const GUIBehaviour& other)
    : Vantor::UIBehaviour(other),
      rectTransform(other.rectTransform),
      rectCanvas(other.rectCanvas),
      rectGroup(other.rectGroup),
      serialized(other.serialized) {}

GUIBehaviour::~GUIBehaviour() {
    Unsubscribe();
    // Unsubscribe covers only the launcher's events, so the debug callback is removed separately.
    if (handleDebug.Valid()) Dev::OnDebugRemove(handleDebug);
}

void GUIBehaviour::OnEditorBeforeSerialize() {
    serialized = true;
    // The cast gives null when the object's transform is not a rectangle.
    rectTransform = dynamic_cast<Vantor::RectTransform*>(transform());
    rectCanvas = GetComponent<Vantor::Canvas>();
    rectGroup = GetComponent<Vantor::CanvasGroup>();
}

GUIBehaviour::Event GUIBehaviour::OnLifecycleAwake() {
    if (Vantor::SceneObject* object = sceneObject()) {
        for (Vantor::SceneObject* at : object->Ancestry()) {
            // The walk includes the element's own object, which is scanned even while inactive; an
            // inactive ancestor is passed over. An override that does not call this base leaves
            // both lists empty, and IsActive then tests only the element's own canvas and group.
            if (at != object && !at->activeInHierarchy()) continue;
            for (auto* canvas : at->GetComponents<Vantor::Canvas>()) parentCanvas.emplace_back(canvas);
            for (auto* group : at->GetComponents<Vantor::CanvasGroup>()) parentGroup.emplace_back(group);
        }
    }
    return Event::None;
}

void GUIBehaviour::Awake() {
    // References come first so that the awake hook can already use them.
    PrepareReferences();
    // The returned bits choose the subscriptions: Focus | Update is 1024 + 2048 = 3072, which sets
    // `eventPause` and `eventUpdate` and leaves the others off.
    const Event flags = OnLifecycleAwake();
    events = flags;
    lastFrame = 0;
    eventPause = Has(flags, Event::Focus);
    eventUpdate = Has(flags, Event::Update);
    eventPostUpdate = Has(flags, Event::PostUpdate);
    eventLateUpdate = Has(flags, Event::LateUpdate);
    eventUserUpdate = Has(flags, Event::UserUpdate);
    eventDebug = Has(flags, Event::Debug);
    // Must come after the flags are set: a start that completes at once goes straight on to
    // Subscribe, which reads them.
    LifecycleAwake();
}

Vantor::Task<bool> GUIBehaviour::LifecycleStart() { return Vantor::Tasks::FromResult(true); }

void GUIBehaviour::LifecycleAwake() {
    // Guards against launching the start routine a second time.
    if (flagAwake) return;
    flagAwake = true;
    AwakeRoutine(Vantor::Ref<GUIBehaviour>(this));
}

// Takes a reference instead of using `this`, because the element may be destroyed while its start
// is waiting.
Vantor::Task<void> GUIBehaviour::AwakeRoutine(Vantor::Ref<GUIBehaviour> self) {
    if (!self.get()->flagStart) {
        bool started = false;
        std::string fault;
        try {
            started = co_await self.get()->LifecycleStart();
        } catch (const std::exception& error) {
            fault = error.what();
            if (fault.empty()) fault = "unknown";
        } catch (...) {
            fault = "unknown";
        }
        // The reference is read again after the wait; a destroyed element gives null and the
        // routine ends without touching it.
        GUIBehaviour* element = self.get();
        if (element == nullptr) co_return;
        if (!fault.empty()) {
            if (auto* log = Dev::Log()) log->Error(element, "Check logic: start faulted, the element stays inert: " + fault);
            started = false;
        }
        // Stored before the hook so that the hook can ask IsStart; it is called after an
        // unsuccessful start as well.
        element->flagStart = started;
        element->OnLifecycleStart();
    }
    // Enabling or visibility changes during the wait were ignored, so activity is evaluated now.
    // The reference is read once more because the start hook may have destroyed the element.
    if (GUIBehaviour* element = self.get()) element->LifecycleActive();
}

void GUIBehaviour::LifecycleActive() {
    // Until the start has succeeded no activity change gets through, so the enable and disable
    // hooks can rely on a started element.
    if (flagStart) LifecycleActive(IsActive());
}

void GUIBehaviour::LifecycleActive(bool active) {
    if (active == flagActive) return;
    // Set before the hooks run, so a nested call that finds the same state returns at once.
    flagActive = active;
    const int32_t frame = Vantor::Time::frameCount();
    // True unless the previous switch fell in this same frame: off in frame 120 and on again in
    // 120 passes false, on in 121 passes true.
    const bool refresh = frame != lastFrame;
    if (active) {
        OnLifecycleEnable(refresh);
        // Frame events are added only after the enable hook has prepared the element; the other
        // branch mirrors this and removes them before the disable hook tears it down.
        Subscribe();
    } else {
        Unsubscribe();
        OnLifecycleDisable(refresh);
    }
    lastFrame = frame;
}

// A frame event reaches the element itself: its destructor unsubscribes before the memory goes,
// and a raise skips what was removed meanwhile, so the pointer never dangles. A destroy marks the
// element as going before its hooks run (the disable hook unsubscribes), so the mark read from the
// element stops it as its handle would, without a second load per raise.
void GUIBehaviour::Subscribe() {
    GUIBehaviour* const self = this;
    // A valid handle means the callback is already registered, so calling Subscribe twice does not
    // double the events.
    if (eventUpdate && !handleUpdate.Valid())
        handleUpdate = GUILauncher::OnUpdate().Add([self](float dt, float udt) {
            if (!self->destroying()) self->GUILauncher_OnUpdate(dt, udt);
        });
    if (eventPostUpdate && !handlePostUpdate.Valid())
        handlePostUpdate = GUILauncher::OnPostUpdate().Add([self](float dt, float udt) {
            if (!self->destroying()) self->GUILauncher_OnPostUpdate(dt, udt);
        });
    if (eventLateUpdate && !handleLateUpdate.Valid())
        handleLateUpdate = GUILauncher::OnLateUpdate().Add([self](float dt, float udt) {
            if (!self->destroying()) self->GUILauncher_OnLateUpdate(dt, udt);
        });
    if (eventUserUpdate && !handleUserUpdate.Valid())
        handleUserUpdate = GUILauncher::OnUserUpdate().Add([self](float dt, float udt) {
            if (!self->destroying()) self->GUILauncher_OnUserUpdate(dt, udt);
        });
    if (eventPause && !handleFocus.Valid())
        handleFocus = GUILauncher::OnFocus().Add([self](bool focus) {
            if (!self->destroying()) self->GUILauncher_OnFocus(focus);
        });
}

void GUIBehaviour::Unsubscribe() {
    auto drop = [](auto& event, Vantor::EventHandle& handle) {
        if (handle.Valid()) event.Remove(handle);
        // Clearing the handle lets the next Subscribe register again and makes a second
        // Unsubscribe, as in the destructor, harmless.
        handle = {};
    };
    drop(GUILauncher::OnUpdate(), handleUpdate);
    drop(GUILauncher::OnPostUpdate(), handlePostUpdate);
    drop(GUILauncher::OnLateUpdate(), handleLateUpdate);
    drop(GUILauncher::OnUserUpdate(), handleUserUpdate);
    drop(GUILauncher::OnFocus(), handleFocus);
}

// These forwarders are public, so each tests the started and active flags itself instead of
// relying on the subscription.
void GUIBehaviour::GUILauncher_OnUpdate(float deltaTime, float unscaledDeltaTime) {
    if (flagStart && flagActive) OnEventUpdate(deltaTime, unscaledDeltaTime);
}
void GUIBehaviour::GUILauncher_OnPostUpdate(float deltaTime, float unscaledDeltaTime) {
    if (flagStart && flagActive) OnEventPostUpdate(deltaTime, unscaledDeltaTime);
}
void GUIBehaviour::GUILauncher_OnLateUpdate(float deltaTime, float unscaledDeltaTime) {
    if (flagStart && flagActive) OnEventLateUpdate(deltaTime, unscaledDeltaTime);
}
void GUIBehaviour::GUILauncher_OnUserUpdate(float deltaTime, float unscaledDeltaTime) {
    if (flagStart && flagActive) OnEventUserUpdate(deltaTime, unscaledDeltaTime);
}
void GUIBehaviour::GUILauncher_OnFocus(bool focus) {
    if (flagStart && flagActive) OnEventFocus(focus);
}

void GUIBehaviour::OnEnable() {
    // Debug output follows enablement, not activity: an enabled element that is transparent or
    // still waiting for its start is already registered.
    if (eventDebug && !handleDebug.Valid()) {
        Vantor::Ref<GUIBehaviour> self(this);
        handleDebug = Dev::OnDebugAdd([self](IDevDebug& debug) {
            if (auto* element = self.get()) element->OnEventDebug(debug);
        });
    }
    LifecycleActive();
}

void GUIBehaviour::OnDisable() {
    if (handleDebug.Valid()) Dev::OnDebugRemove(handleDebug);
    handleDebug = {};
    LifecycleActive();
}

void GUIBehaviour::OnDestroy() {
    lastFrame = 0;
    OnLifecycleDestroy();
}

// This and the following engine callbacks are dropped before the start; afterwards they are
// forwarded even while inactive, with the state as argument so the override can decide.
void GUIBehaviour::OnRectTransformDimensionsChange() {
    if (flagStart) OnVantorRectTransformDimensionsChange(flagActive);
}
void GUIBehaviour::OnBeforeTransformParentChanged() {
    if (flagStart) OnVantorBeforeTransformParentChanged(flagActive);
}
void GUIBehaviour::OnTransformParentChanged() {
    if (flagStart) OnVantorTransformParentChanged(flagActive);
}
void GUIBehaviour::OnTransformChildrenChanged() {
    if (flagStart) OnVantorTransformChildrenChanged(flagActive);
}
void GUIBehaviour::OnDidApplyAnimationProperties() {
    if (flagStart) OnVantorDidApplyAnimationProperties(flagActive);
}
void GUIBehaviour::OnCanvasGroupChanged() {
    // Activity is updated first, so the hook below receives the state after the change, for
    // instance false once a group's alpha has reached 0.
    LifecycleActive();
    if (flagStart) OnVantorCanvasGroupChanged(flagActive);
}
void GUIBehaviour::OnCanvasHierarchyChanged() {
    LifecycleActive();
    if (flagStart) OnVantorCanvasHierarchyChanged(flagActive);
}

bool GUIBehaviour::IsActive() const {
    if (!Vantor::UIBehaviour::IsActive()) return false;
    if (auto* canvas = rectCanvas.get(); canvas != nullptr && !canvas->enabled()) return false;
    if (!GUIExtensions::GuiOpaque(rectGroup.get())) return false;
    // References that are empty or whose canvas is gone do not count against visibility.
    for (const auto& canvas : parentCanvas)
        if (auto* c = canvas.get(); c != nullptr && !c->enabled()) return false;
    for (const auto& group : parentGroup)
        if (!GUIExtensions::GuiOpaque(group.get())) return false;
    return true;
}

void GUIBehaviour::Visible(bool visible) {
    Vantor::CanvasGroup* group = rectGroup.get();
    if (group == nullptr || sceneObject() == nullptr) return;
    // A copied element may still refer to the original's group; without this comparison, hiding
    // the copy would hide the original.
    if (group->sceneObject() == sceneObject()) {
        GUIExtensions::GuiVisible(group, visible);
    } else if (auto* log = Dev::Log()) {
        log->Warning(this, "Try change visible element without component:" + Dev::TypeName(typeid(Vantor::CanvasGroup)));
    }
}

// A missing or destroyed group hides nothing. Any alpha above 0 counts as visible, so 0.01 passes
// and 0 does not.
bool GUIExtensions::GuiOpaque(const Vantor::CanvasGroup* group) {
    return group == nullptr || !Vantor::Object::IsAlive(group) || group->alpha() > 0.0f;
}

// Writes full or zero alpha; an earlier value such as 0.4 is not restored when the group is shown
// again.
void GUIExtensions::GuiOpaque(Vantor::CanvasGroup* group, bool opaque) {
    if (Vantor::Object::IsAlive(group)) group->SetAlpha(opaque ? 1.0f : 0.0f);
}

void GUIExtensions::GuiInteractable(Vantor::CanvasGroup* group, bool value) {
    if (Vantor::Object::IsAlive(group)) group->SetInteractable(value);
}

void GUIExtensions::GuiBlocker(Vantor::CanvasGroup* group, bool value) {
    if (Vantor::Object::IsAlive(group)) group->SetBlocksRaycasts(value);
}

void GUIExtensions::GuiVisible(Vantor::CanvasGroup* group, bool visible) {
    GuiOpaque(group, visible);
    GuiInteractable(group, visible);
    GuiBlocker(group, visible);
}

void GUIExtensions::GuiVisible(GUIBehaviour* element, bool visible) {
    // Goes through the element so that its check for a group on its own object applies.
    if (Vantor::Object::IsAlive(element)) element->Visible(visible);
}

void GUIExtensions::GuiSetActive(GUIBehaviour* element, bool active) {
    if (!Vantor::Object::IsAlive(element)) return;
    // An element built inactive and never woken has no rect reference yet: its own object is set.
    Vantor::SceneObject* object = element->sceneObject();
    // Compares the object's own switch, not its state in the hierarchy, so it can be set under an
    // inactive parent too.
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

void GUIExtensions::GuiSetActive(Vantor::RectTransform* rect, bool active) {
    if (!Vantor::Object::IsAlive(rect) || rect->sceneObject() == nullptr) return;
    if (rect->sceneObject()->activeSelf() != active) rect->sceneObject()->SetActive(active);
}

}  // namespace Quorvik::Engine
