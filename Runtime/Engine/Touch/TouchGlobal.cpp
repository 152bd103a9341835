/*
 * Polls touches, mouse, wheel and keys and turns them into static begin, hold and end events.
 * Process runs from Update, or on demand through ProcessInput, and hands the raw input to the
 * press, update and release methods. Those keep the shared state: lastMainTouch, the zoom pair and
 * keyboardIsDown say what is in progress, and a release does nothing without it. Dismiss ends
 * whatever is in progress, raising the end events, when focus changes or the dev callback runs.
 * Without an instance the static entry points do nothing or return a default.
 */
#include "Runtime/Engine/Touch/TouchGlobal.h"

#include <optional>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Input/Input.h"

namespace Quorvik::Engine {

using Vantor::Input;
using Vantor::KeyCode;
using Vantor::TouchPhase;
using Vantor::Vector2;

void TouchGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<TouchGlobal>("TouchGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<TouchGlobal>("TouchGlobal");
}

TouchGlobal* TouchGlobal::Find() {
    TouchGlobal* global = nullptr;
    return TryInstance(global) ? global : nullptr;
}

bool TouchGlobal::IgnoreUpdate() {
    const TouchGlobal* global = Find();
    return global != nullptr && global->ignoreUpdate;
}

void TouchGlobal::IgnoreUpdate(bool value) {
    if (TouchGlobal* global = Find()) global->ignoreUpdate = value;
}

void TouchGlobal::ProcessInput() {
    if (TouchGlobal* global = Find()) global->Process();
}

void TouchGlobal::DismissInput() {
    if (TouchGlobal* global = Find()) global->Dismiss();
}

Vantor::Quaternion TouchGlobal::RotationGyro() {
    if (Find() == nullptr) return Vantor::Quaternion::identity;
    const Vantor::Quaternion q = Input::gyro().attitude();
    return {q.x, q.y, -q.z, -q.w};
}

void TouchGlobal::EnableGyro(bool enable) {
    if (Find() != nullptr && Input::gyroSupported()) Input::gyro().SetEnabled(enable);
}

TouchGlobal::~TouchGlobal() { Dev::OnDebugRemove(debugHandle); }

void TouchGlobal::OnEnable() {
    AppGlobal::OnEnable();
    // Removing first keeps one callback however often this runs. The callback captures this, so
    // OnDisable and the destructor remove it too.
    Dev::OnDebugRemove(debugHandle);
    // The menu taking the screen ends whatever the fingers were doing.
    debugHandle = Dev::OnDebugAdd([this](IDevDebug&) { Dismiss(); });
}

void TouchGlobal::OnDisable() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AppGlobal::OnDisable();
}

void TouchGlobal::Update() {
    if (ignoreUpdate || Dev::Gizmo) return;
    Process();
}

void TouchGlobal::OnApplicationFocus(bool) { Dismiss(); }

void TouchGlobal::Process() {
    if (Input::touchSupported()) {
        ProcessTouches();
        ProcessTouchesZoom();
    }
    if (Input::mousePresent()) {
        ProcessMouse();
        ProcessScroll();
    }
    ProcessKeyboard();
}

void TouchGlobal::Dismiss() {
    if (Input::touchSupported()) {
        TouchRelease();
        ZoomRelease();
    }
    if (Input::mousePresent()) TouchRelease();
    KeyboardRelease();
}

// The finger already followed wins over one that just landed, so a second finger cannot take over
// the main touch. With none followed, the last listed touch in its Began phase is taken.
void TouchGlobal::ProcessTouches() {
    std::optional<Vantor::Touch> began;
    std::optional<Vantor::Touch> tracked;
    for (const Vantor::Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            began = touch;
        } else if (lastMainTouch.IsValid() && touch.fingerId == lastMainTouch.ID) {
            tracked = touch;
        }
    }
    const std::optional<Vantor::Touch>& taken = tracked ? tracked : began;
    if (!taken) {
        TouchRelease();
    } else if (taken->phase == TouchPhase::Began) {
        // Ends a followed finger that left the list without an Ended phase; otherwise TouchPress
        // would ignore the new one. With finger 0 gone and finger 1 landing, listeners get up for
        // 0, then down for 1.
        TouchRelease();
        TouchPress(TouchInfo(*taken));
    } else if (taken->phase == TouchPhase::Ended) {
        TouchRelease();
    } else {
        TouchUpdate(taken->position);
    }
}

void TouchGlobal::ProcessTouchesZoom() {
    const auto& touches = Input::touches();
    std::optional<TouchInfo> found1;
    std::optional<TouchInfo> found2;
    if (touches.size() >= 2) {
        for (const Vantor::Touch& touch : touches) {
            if (lastZoomTouch1.IsValid() && touch.fingerId == lastZoomTouch1.ID) found1 = TouchInfo(touch);
            if (lastZoomTouch2.IsValid() && touch.fingerId == lastZoomTouch2.ID) found2 = TouchInfo(touch);
        }
    }
    // A pair holds only while both of its finger ids are listed. If 3 and 5 are zooming beside 7
    // and 5 leaves the list, OnZoomEnd is raised for 3 and 5 and OnZoomBegin for 3 and 7 in the
    // same frame.
    if (found1 && found2) {
        ZoomPress(*found1, *found2);
        return;
    }
    ZoomRelease();
    if (touches.size() >= 2) ZoomPress(TouchInfo(touches[0]), TouchInfo(touches[1]));
}

void TouchGlobal::ProcessMouse() {
    const Vantor::Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    if (Input::GetMouseButtonDown(0)) {
        TouchPress(TouchInfo(position, 0));
    } else if (Input::GetMouseButtonUp(0)) {
        TouchRelease();
    } else {
        TouchUpdate(position);
    }
}

void TouchGlobal::ProcessScroll() {
    const Vector2 delta = Input::mouseScrollDelta();
    // Both sides are squared: a delta of length 0.05 gives 0.0025 and is dropped, one of length 1
    // passes.
    if (delta.x * delta.x + delta.y * delta.y > TouchInfo::SCROLL_THRESHOLD) OnScroll.Raise(delta);
}

// Held directions add up, while KeyboardPress gets the event of the last held pair in the list. Up
// with Right gives the sum (1, 1) and OnMoveRight; Left with Right gives (0, 0) but still counts
// as pressed.
void TouchGlobal::ProcessKeyboard() {
    Vector2 sum;
    const Vantor::Event<>* direction = nullptr;
    struct Pair {
        KeyCode arrow;
        KeyCode letter;
        Vector2 unit;
        const Vantor::Event<>* event;
    };
    for (const Pair& pair : {Pair{KeyCode::UpArrow, KeyCode::W, Vector2(0, 1), &OnMoveUp},
                             Pair{KeyCode::DownArrow, KeyCode::S, Vector2(0, -1), &OnMoveDown},
                             Pair{KeyCode::LeftArrow, KeyCode::A, Vector2(-1, 0), &OnMoveLeft},
                             Pair{KeyCode::RightArrow, KeyCode::D, Vector2(1, 0), &OnMoveRight}}) {
        if (!Input::GetKey(pair.arrow) && !Input::GetKey(pair.letter)) continue;
        sum = sum + pair.unit;
        direction = pair.event;
    }
    if (direction == nullptr) {
        KeyboardRelease();
        return;
    }
    KeyboardPress(*direction);
    KeyboardUpdate(sum);
}

void TouchGlobal::TouchPress(const TouchInfo& touch) {
    if (lastMainTouch.IsValid()) return;
    lastMainTouch = touch;
    OnTouchDown.Raise(lastMainTouch);
}

void TouchGlobal::TouchUpdate(Vector2 position) {
    if (!lastMainTouch.IsValid()) return;
    lastMainTouch.UpdatePosition(position);
    // Hold events carry Stationary even when the finger moved; Delta tells the movement.
    lastMainTouch.UpdatePhase(TouchPhase::Stationary);
    OnTouchHold.Raise(lastMainTouch);
}

void TouchGlobal::TouchRelease() {
    if (!lastMainTouch.IsValid()) return;
    lastMainTouch.UpdatePhase(TouchPhase::Ended);
    const TouchInfo ended = lastMainTouch;
    // Cleared before the event, so a listener that calls DismissInput finds no touch and raises no
    // second up.
    lastMainTouch = TouchInfo::Zero;
    OnTouchUp.Raise(ended);
}

void TouchGlobal::ZoomPress(const TouchInfo& touch1, const TouchInfo& touch2) {
    if (lastZoomTouch1.IsValid() && lastZoomTouch2.IsValid()) {
        lastZoomTouch1.UpdateInfo(touch1);
        lastZoomTouch2.UpdateInfo(touch2);
        OnZoomHold.Raise(lastZoomTouch1, lastZoomTouch2);
        return;
    }
    lastZoomTouch1 = touch1;
    lastZoomTouch2 = touch2;
    OnZoomBegin.Raise(lastZoomTouch1, lastZoomTouch2);
}

void TouchGlobal::ZoomRelease() {
    if (!lastZoomTouch1.IsValid() && !lastZoomTouch2.IsValid()) return;
    const TouchInfo touch1 = lastZoomTouch1;
    const TouchInfo touch2 = lastZoomTouch2;
    lastZoomTouch1 = TouchInfo::Zero;
    lastZoomTouch2 = TouchInfo::Zero;
    OnZoomEnd.Raise(touch1, touch2);
}

void TouchGlobal::KeyboardPress(const Vantor::Event<>& direction) {
    // Turning while keys stay down raises no new press or direction event; KeyboardUpdate carries
    // the change.
    if (keyboardIsDown) return;
    OnMovePress.Raise();
    direction.Raise();
    keyboardIsDown = true;
}

void TouchGlobal::KeyboardUpdate(Vector2 sum) {
    if (!keyboardIsDown) return;
    const float length = sum.magnitude();
    // Diagonals come out at length 1, as (1, 1) becomes about (0.71, 0.71). Opposite keys sum to
    // zero, which must not be divided by its length.
    OnMoveHold.Raise(length > 0.00001f ? sum / length : Vector2::zero);
}

void TouchGlobal::KeyboardRelease() {
    if (!keyboardIsDown) return;
    keyboardIsDown = false;
    OnMoveRelease.Raise();
}

}  // namespace Quorvik::Engine
