/*
 * Turns one or two pointers into camera pans, zooms and glides, or hands the touch to the
 * installed processor. TouchBegin records a zoom, pinch and ground point, TouchHold measures
 * against them, and TouchEnd renews them for a finger that stays down. A hold applies zoom first,
 * then a running pan; only without a pan is the processor asked, and a touch it declines may start
 * one. TouchUpdate supplies the frame time used to sample a pan's speed and moves the camera while
 * it glides.
 */
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

using Vantor::Ray;
using Vantor::Vector2;
using Vantor::Vector3;

namespace {

bool Pressed(CameraVantor::Pointer pointer) { return pointer != nullptr && pointer->pointerPress != nullptr; }

}  // namespace

ICameraProcess* CameraVantor::TouchProcess() const {
    // A level manager destroyed without removing itself is no processor any more.
    if (touchProcessIsObject && touchProcessObject.get() == nullptr) return nullptr;
    return touchProcess;
}

void CameraVantor::TouchProcess(ICameraProcess* process) {
    touchProcess = process;
    // The extra reference lets TouchProcess notice when an engine object is destroyed, and the
    // flag tells that case from a processor that never was one. Any other processor is held by
    // bare pointer and must be replaced or cleared before it dies.
    touchProcessObject = dynamic_cast<Vantor::Object*>(process);
    touchProcessIsObject = touchProcessObject.get() != nullptr;
    touchSequence = false;
}

CameraVantor::TouchActivity CameraVantor::TouchSetup() const {
    CameraAssetSetup* setup = nullptr;
    return TrySetup(setup) ? setup->ActivityTouch() : TouchActivity::All;
}

bool CameraVantor::TouchPosition(Pointer pointer1, Pointer pointer2, Vector2& position) {
    position = Vector2::zero;
    if (pointer1 != nullptr && pointer2 != nullptr) {
        // Two pressed pointers give their midpoint, so (100, 200) and (300, 400) read as (200,
        // 300). Otherwise the pressed one counts, and the first when neither is pressed.
        if (Pressed(pointer1) && Pressed(pointer2)) {
            position = (pointer1->position + pointer2->position) * 0.5f;
        } else {
            position = !Pressed(pointer1) && Pressed(pointer2) ? pointer2->position : pointer1->position;
        }
        return true;
    }
    if (pointer1 != nullptr) {
        position = pointer1->position;
        return true;
    }
    if (pointer2 != nullptr) {
        position = pointer2->position;
        return true;
    }
    return false;
}

bool CameraVantor::TouchPinch(Pointer pointer1, Pointer pointer2, float& distance) {
    distance = 0.0f;
    if (pointer1 == nullptr || pointer2 == nullptr) return false;
    // True means that two pointers were given, not that both are down; in that case the distance
    // stays 0.
    if (Pressed(pointer1) && Pressed(pointer2)) distance = Vector2::Distance(pointer1->position, pointer2->position);
    return true;
}

bool CameraVantor::TouchMove(Pointer pointer1, Pointer pointer2) { return Pressed(pointer1) || Pressed(pointer2); }

float CameraVantor::ScrollZoom(float value) const {
    CameraAssetSetup* setup = nullptr;
    // Without a setup the change is 0, so scrolling leaves the zoom as it is.
    return TrySetup(setup) ? setup->ScrollScale() * value : 0.0f;
}

float CameraVantor::FovZoom(float value) const {
    CameraAssetSetup* setup = nullptr;
    return TrySetup(setup) ? setup->PinchFov() * value : 0.0f;
}

bool CameraVantor::TouchStart(Pointer pointer1, Pointer pointer2, Vector2& position, Ray& ray, Vector3& ground) const {
    CameraGround* scene = nullptr;
    // The common gate of begin, hold and end: with touches off, no ground or no pointer they
    // return before changing any touch state.
    if (touchActive == TouchActivity::None || !CameraGround::Ground(scene)) return false;
    if (!TouchPosition(pointer1, pointer2, position)) return false;
    ray = TouchRay(position.x, position.y);
    ground = PlanePoint(ray);
    return true;
}

void CameraVantor::TouchBaseline(Pointer pointer1, Pointer pointer2) {
    // Zoom and pinch distance are taken together, because a hold computes its zoom from this pair
    // rather than from the previous frame.
    touchZoom = factorZoom;
    TouchPinch(pointer1, pointer2, touchPinch);
}

bool CameraVantor::ProcessBegin(const ICameraProcess::Touch& touch) {
    ICameraProcess* process = TouchProcess();
    if (process == nullptr) return false;
    const bool consistent = process->ProcessConsistent();
    const bool taken = process->ProcessTouchBegin(touch);
    // Only a consistent processor keeps a sequence; its answer decides whether later holds and the
    // end reach it as such.
    if (consistent) touchSequence = taken;
    return taken;
}

bool CameraVantor::ProcessHold(const ICameraProcess::Touch& touch) {
    ICameraProcess* process = TouchProcess();
    if (process == nullptr) return false;
    if (!process->ProcessConsistent()) return process->ProcessTouchHold(touch);
    // A consistent processor that has not taken the touch is offered it as a begin again.
    if (!touchSequence) return ProcessBegin(touch);
    return process->ProcessTouchHold(touch);
}

bool CameraVantor::ProcessEnd(const ICameraProcess::Touch& touch) {
    ICameraProcess* process = TouchProcess();
    if (process == nullptr) return false;
    if (!process->ProcessConsistent()) return process->ProcessTouchEnd(touch);
    // A consistent processor that took no begin is not told of the end. The flag drops before the
    // call, so the sequence is over whatever the processor answers.
    if (!touchSequence) return false;
    touchSequence = false;
    return process->ProcessTouchEnd(touch);
}

void CameraVantor::TouchBegin(Pointer pointer1, Pointer pointer2) {
    Vector2 position;
    Ray ray;
    Vector3 g;
    if (!TouchStart(pointer1, pointer2, position, ray, g)) return;
    TouchBaseline(pointer1, pointer2);
    touchRaycast = g;
    // A gliding camera stops at once.
    touchInertia.IsDrag(true);
    touchInertia.Velocity(Vector3::zero);
    // When the processor does not take the touch, touchMove keeps its value, so a begin during a
    // pan lets the pan go on.
    if (TouchCheck(TouchActivity::ActiveProcess) && ProcessBegin({position, ray, g})) touchMove = false;
}

void CameraVantor::TouchHold(Pointer pointer1, Pointer pointer2) {
    Vector2 position;
    Ray ray;
    Vector3 g;
    if (!TouchStart(pointer1, pointer2, position, ray, g)) return;
    float distance = 0.0f;
    if (TouchCheck(TouchActivity::ActiveZoom) && TouchPinch(pointer1, pointer2, distance)) {
        const float z0 = touchZoom.Zoom();
        if (!Orthographic()) {
            // Perspective zoom adds the change in pinch distance, scaled by the setup, to the
            // baseline zoom. The ray is then cast again, since zooming can change what lies under
            // the fingers and the pan must not count that as dragging.
            ZoomCamera(CameraZoom::NewZoom(z0 + FovZoom(distance - touchPinch)));
            ray = TouchRay(position.x, position.y);
            g = PlanePoint(ray);
        } else if (touchPinch != 0.0f) {
            // Without a baseline (the pointers met, or one joined unseen) the zoom stays.
            ZoomCamera(CameraZoom::NewZoom(z0 * distance / touchPinch));
            ray = TouchRay(position.x, position.y);
            g = PlanePoint(ray);
        }
    }
    const Vector3 diff = g - touchRaycast;
    if (TouchCheck(TouchActivity::ActiveMove) && touchMove) {
        const Vector3 p0 = PositionCamera();
        // The camera moves against the drag so that the ground follows the finger: a ground point
        // dragged by 2 along x moves the camera by -2.
        PositionCamera(p0 - diff);
        // The ground point is read again after the move, because the limit may have held the
        // camera back. The inertia likewise gets the distance really moved, not the one asked for.
        touchRaycast = PlanePoint(TouchRay(position.x, position.y));
        touchInertia.IsDrag(true);
        touchInertia.Move(touchUpdate, PositionCamera() - p0);
        return;
    }
    if (TouchCheck(TouchActivity::ActiveProcess) && ProcessHold({position, ray, g})) {
        touchMove = false;
        return;
    }
    // The threshold compares this hold with the last one, not with the start of the touch. At 0.1,
    // a step of 0.15 starts a pan, which moves the camera from the next hold on, while 0.05 does
    // not.
    touchRaycast = g;
    if (diff.magnitude() > touchGesture) touchMove = true;
}

void CameraVantor::TouchEnd(Pointer pointer1, Pointer pointer2) {
    Vector2 position;
    Ray ray;
    Vector3 g;
    if (!TouchStart(pointer1, pointer2, position, ray, g)) return;
    TouchBaseline(pointer1, pointer2);  // a remaining finger starts a fresh baseline
    if (TouchCheck(TouchActivity::ActiveMove) && touchMove) {
        touchRaycast = g;
        // The pan lasts while either pointer is still pressed, and the processor is not told of an
        // end that belongs to a pan.
        touchMove = TouchMove(pointer1, pointer2);
        // With the last finger up the camera glides on.
        touchInertia.IsDrag(touchMove);
        return;
    }
    if (TouchCheck(TouchActivity::ActiveProcess) && ProcessEnd({position, ray, g})) {
        touchMove = false;
        return;
    }
    const Vector3 previous = touchRaycast;
    touchRaycast = g;
    if (Vector3::Distance(g, previous) > touchGesture) touchMove = true;
}

void CameraVantor::TouchScroll(Vector2 delta) {
    if (!TouchCheck(TouchActivity::ActiveZoom)) return;
    ZoomCamera(CameraZoom::NewZoom(factorZoom.Zoom() + ScrollZoom(delta.y)));
}

void CameraVantor::TouchUpdate(float deltaTime) {
    // Kept for TouchHold, which passes it to the inertia along with the distance panned.
    touchUpdate = deltaTime;
    Vector3 displacement;
    // The inertia is asked first, so it is stepped even while moving is switched off.
    if (touchInertia.Inertia(deltaTime, displacement) && TouchCheck(TouchActivity::ActiveMove))
        PositionCamera(PositionCamera() + displacement);
}

}  // namespace Quorvik::Engine
