/*
 * Controls the scene's camera: it applies named states, blends presets by zoom and hands lens
 * values to a main and an overlay camera. A state change stops what is running, loads the setup's
 * presets, then plays the curve animation or goes straight to the middle zoom. Zoom travels from
 * ZoomCamera or Lerp through UpdateFactor and BlendFactor to a preset. Changed closes such a step:
 * it first corrects the position against the ground limit and then raises OnChange, so listeners
 * read the corrected placement. The static lookups find a controller only after its Awake.
 */
#include "Runtime/Engine/Camera/CameraVantor.h"

#include <algorithm>

#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Camera/CameraExtension.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraPostprocess.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "Runtime/Engine/Utils/Scene/PhysicsUtils.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

using Vantor::Camera;
using Vantor::Quaternion;
using Vantor::Ray;
using Vantor::Vector2;
using Vantor::Vector3;
using Direction = AbstractCurve::Direction;

// Lookup and parts.

bool CameraVantor::TryCamera(CameraVantor*& controller) {
    controller = instanceCamera.get();
    return controller != nullptr;
}

bool CameraVantor::TryMainCamera(Camera*& camera) {
    CameraVantor* controller = nullptr;
    // The result is also false when a controller exists but has no main camera assigned.
    camera = TryCamera(controller) ? controller->cameraMain.get() : nullptr;
    return camera != nullptr;
}

bool CameraVantor::TryOverlayCamera(Camera*& camera) {
    CameraVantor* controller = nullptr;
    camera = TryCamera(controller) ? controller->cameraOverlay.get() : nullptr;
    return camera != nullptr;
}

bool CameraVantor::TrySetup(CameraAssetSetup*& setup) const {
    // An empty slot and an asset of another kind both end as false, and the state methods then
    // return without touching the camera.
    auto* asset = dynamic_cast<ICameraAsset*>(cameraSetup.get());
    setup = asset != nullptr ? &asset->Setup() : nullptr;
    return setup != nullptr;
}

bool CameraVantor::TryMainEffect(const std::string& key, CameraPostprocess*& effect) const {
    return CameraPostprocess::TryEffect(cameraMain.get(), key, effect);
}

bool CameraVantor::TryOverlayEffect(const std::string& key, CameraPostprocess*& effect) const {
    return CameraPostprocess::TryEffect(cameraOverlay.get(), key, effect);
}

Camera* CameraVantor::ViewCamera() const {
    // Getters read this one camera, while the lens setters write to both, so the main camera's
    // values win when the two differ.
    if (Camera* main = cameraMain.get()) return main;
    return cameraOverlay.get();
}

Vector2 CameraVantor::WindowCenter(const PaddingValue& padding) {
    if (const App::AppWindow* window = App::Window()) return window->Center(padding);
    const auto& device = Vantor::Device::Profile();
    return padding.Center(Vector2(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)));
}

CornersValue CameraVantor::WindowCorners(const PaddingValue& padding, float distance) {
    if (const App::AppWindow* window = App::Window()) return window->Corners(padding, distance);
    const auto& device = Vantor::Device::Profile();
    return CornersValue::New(Vector2(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)),
                             padding, distance);
}

// Lifecycle.

void CameraVantor::Awake() {
    // The controller that woke last is the one TryCamera returns.
    instanceCamera = this;
    if (Camera* main = cameraMain.get()) {
        cameraTransform = main->transform();
    } else if (Camera* overlay = cameraOverlay.get()) {
        cameraTransform = overlay->transform();
    } else {
        cameraTransform = transform();
    }
    CameraAssetSetup* setup = nullptr;
    if (TrySetup(setup)) {
        // The setup remembers the scene's start placement for later resets.
        setup->AwakePosition(transform()->localPosition());
        setup->AwakeRotation(transform()->localRotation());
    }
    // Has to follow the two writes above, because AwakeState reads the placement back from the
    // setup and sets it on the transform.
    AwakeState();
}

void CameraVantor::Update() {
    if (ignoreFrameUpdate) return;
    TouchUpdate(useUnscaledDeltaTime ? DateGlobal::UnscaledDeltaTime() : DateGlobal::DeltaTime());
}

void CameraVantor::OnDestroy() { StopState(); }

// States and zoom.

bool CameraVantor::HasCurve() const {
    // True only when there is a component to play, a curve from the current state and a curve
    // already handed to the component. SetupState does that handing over, so callers ask after it.
    const CurveAnimation* animation = cameraCurve.get();
    return animation != nullptr && factorCurve != nullptr && animation->Curve() != nullptr;
}

void CameraVantor::AwakeState() {
    CameraAssetSetup* setup = nullptr;
    if (!TrySetup(setup)) return;
    transform()->SetLocalPosition(setup->AwakePosition());
    transform()->SetLocalRotation(setup->AwakeRotation());
    StaticState(setup->AwakeState());
}

void CameraVantor::StaticState(const std::string& identity) {
    CameraAssetSetup* setup = nullptr;
    if (!TrySetup(setup)) return;
    // Stopping comes first so that an animation or coroutine of the previous state cannot go on
    // driving the camera with the new presets.
    StopState();
    SetupState(*setup, identity);
    factorZoom = CameraZoom::Middle;
    // With a curve, SetupState leaves the presets unapplied, and this shot at the middle factor
    // places the camera. Without one, SetupState has already applied the middle zoom.
    if (HasCurve()) CurveExtension::ExtShot(cameraCurve.get(), CameraZoom::Middle.Factor(), Direction::Forward);
}

void CameraVantor::AnimateState(const std::string& identity, Action callback) {
    CameraAssetSetup* setup = nullptr;
    if (!TrySetup(setup)) return;
    StopState();
    SetupState(*setup, identity);
    if (HasCurve()) {
        // The callback now belongs to the animation switch, hence the return before the direct
        // call below.
        CurveExtension::ExtSwitch(cameraCurve.get(), std::move(callback));
        return;
    }
    // Applied at once above; a waiting flow must not hang.
    if (callback) callback();
}

void CameraVantor::StopState() {
    CurveExtension::ExtPause(cameraCurve.get(), true);
    if (sceneObject() != nullptr) StopAllCoroutines();
    moveZoom = {};
    moveCenter = {};
    movePosition = {};
    moveRotation = {};
}

void CameraVantor::SetupState(CameraAssetSetup& setup, const std::string& identity) {
    touchInertia = InertiaVector3(setup.InertiaTouch(), 0.1f);
    touchGesture = setup.GestureTouch();
    touchActive = setup.ActivityTouch();
    const CameraAssetState* state = nullptr;
    // An unknown identity keeps the presets and curve of the previous state, although the touch
    // tuning above has already been replaced.
    if (setup.TryState(identity, state)) {
        factorFar = state->Far();
        factorMiddle = state->Middle();
        factorNear = state->Near();
        factorCurve = state->Curve();
    }
    if (cameraCurve.get() != nullptr && factorCurve != nullptr) {
        cameraCurve->SetCurve(factorCurve);  // it calls Lerp for every frame it plays
        return;
    }
    // With no animation to play the state, the middle zoom is applied here and listeners are told
    // at once.
    UpdateFactor(CameraZoom::Middle, Direction::Forward);
    Changed();
}

void CameraVantor::ZoomCamera(CameraZoom zoom) {
    // The direction compares the new zoom with the current one, which UpdateFactor then
    // overwrites. An equal zoom counts as Forward.
    UpdateFactor(zoom, zoom < factorZoom ? Direction::Backward : Direction::Forward);
    Changed();
}

void CameraVantor::Lerp(const AbstractCurve::Frame& frame) {
    // The frame's value, not its time, becomes the zoom factor.
    UpdateFactor(CameraZoom::NewFactor(frame.value), frame.direction);
    Changed();
}

void CameraVantor::UpdateFactor(CameraZoom zoom, Direction direction) {
    factorZoom = zoom;
    // The factor covers two blends when there is a middle preset, each stretched to its own range
    // from 0 to 1. In the far half 0.25 gives 2 × 0.25 = 0.5, halfway from far to middle; in the
    // near half 0.75 gives 2 × 0.75 - 1 = 0.5, halfway from middle to near. Without a middle
    // preset the factor blends far to near directly.
    const float f = zoom.Factor().value;
    if (factorMiddle != nullptr && zoom.Far2Middle()) {
        BlendFactor(factorFar, factorMiddle, 2.0f * f, direction);
    } else if (factorMiddle != nullptr && zoom.Middle2Near()) {
        BlendFactor(factorMiddle, factorNear, 2.0f * f - 1.0f, direction);
    } else {
        BlendFactor(factorFar, factorNear, f, direction);
    }
}

void CameraVantor::BlendFactor(const std::shared_ptr<ICameraPreset>& a, const std::shared_ptr<ICameraPreset>& b,
                               float t, Direction direction) {
    // With either preset missing the camera stays as it is, though factorZoom already holds the
    // new zoom.
    if (a == nullptr || b == nullptr) return;
    const PercentValue clamped(Vantor::Mathf::Clamp01(t));
    // A state without a curve blends with the plain frame.
    const AbstractCurve::Frame frame =
        factorCurve != nullptr ? factorCurve->Playback(direction, clamped) : AbstractCurve::Frame{direction, clamped, clamped};
    // The first preset carries out the blend for the pair and gets this controller as its target.
    a->Lerp(this, a.get(), b.get(), frame, factorCurve);
}

void CameraVantor::Changed() {
    // The limit runs before the event so that listeners do not follow a position that is about to
    // be corrected. Only the main camera is limited; with none assigned, the event is still
    // raised.
    UpdateCamera(cameraMain.get());
    OnChange.Raise(this);
}

// Position, rotation and projection.

Vector3 CameraVantor::PositionCamera() const { return transform()->localPosition(); }

void CameraVantor::PositionCamera(Vector3 position) {
    transform()->SetLocalPosition(position);
    Changed();
}

Quaternion CameraVantor::RotationCamera() const { return transform()->localRotation(); }

void CameraVantor::RotationCamera(Quaternion rotation) {
    transform()->SetLocalRotation(rotation);
    Changed();
}

// Unlike PositionCamera, this neither applies the limit nor raises OnChange; a caller that needs
// them has to end with Changed.
void CameraVantor::UpdatePosition(Vector3 position) { transform()->SetLocalPosition(position); }

void CameraVantor::UpdateRotation(Quaternion rotation) { transform()->SetLocalRotation(rotation); }

bool CameraVantor::Orthographic() const { return CameraExtension::ExtOrthographic(ViewCamera()); }

Vector2 CameraVantor::OrthographicSize() const { return CameraExtension::ExtOrthographicSize(ViewCamera()); }

void CameraVantor::OrthographicSize(float width, float height) {
    // Both cameras are set before the single Changed below, so listeners never see one camera
    // updated without the other.
    CameraExtension::ExtOrthographicSize(cameraMain.get(), Vector2(width, height));
    CameraExtension::ExtOrthographicSize(cameraOverlay.get(), Vector2(width, height));
    Changed();
}

float CameraVantor::OrthographicWidth() const { return CameraExtension::ExtOrthographicWidth(ViewCamera()); }

void CameraVantor::OrthographicWidth(float width) {
    CameraExtension::ExtOrthographicWidth(cameraMain.get(), width);
    CameraExtension::ExtOrthographicWidth(cameraOverlay.get(), width);
    Changed();
}

float CameraVantor::OrthographicHeight() const { return CameraExtension::ExtOrthographicHeight(ViewCamera()); }

void CameraVantor::OrthographicHeight(float height) {
    CameraExtension::ExtOrthographicHeight(cameraMain.get(), height);
    CameraExtension::ExtOrthographicHeight(cameraOverlay.get(), height);
    Changed();
}

float CameraVantor::OrthographicRefer(float width, float height) const {
    return CameraExtension::ExtOrthographicRefer(ViewCamera(), Vector2(width, height));
}

Vector2 CameraVantor::FieldOfViewSize() const { return CameraExtension::ExtFieldOfViewSize(ViewCamera()); }

void CameraVantor::FieldOfViewSize(float horizontal, float vertical) {
    CameraExtension::ExtFieldOfViewSize(cameraMain.get(), Vector2(horizontal, vertical));
    CameraExtension::ExtFieldOfViewSize(cameraOverlay.get(), Vector2(horizontal, vertical));
    Changed();
}

float CameraVantor::FieldOfViewRefer(float horizontal, float vertical) const {
    return CameraExtension::ExtFieldOfViewRefer(ViewCamera(), Vector2(horizontal, vertical));
}

float CameraVantor::FieldOfViewVertical() const { return CameraExtension::ExtFieldOfViewVertical(ViewCamera()); }

void CameraVantor::FieldOfViewVertical(float fieldOfView) {
    CameraExtension::ExtFieldOfViewVertical(cameraMain.get(), fieldOfView);
    CameraExtension::ExtFieldOfViewVertical(cameraOverlay.get(), fieldOfView);
    Changed();
}

float CameraVantor::FieldOfViewHorizontal() const { return CameraExtension::ExtFieldOfViewHorizontal(ViewCamera()); }

void CameraVantor::FieldOfViewHorizontal(float fieldOfView) {
    CameraExtension::ExtFieldOfViewHorizontal(cameraMain.get(), fieldOfView);
    CameraExtension::ExtFieldOfViewHorizontal(cameraOverlay.get(), fieldOfView);
    Changed();
}

float CameraVantor::FarClip() const { return CameraExtension::ExtFarClip(ViewCamera()); }

void CameraVantor::FarClip(float distance) {
    // Clip distances do not go through Changed, so OnChange listeners are not told of them.
    CameraExtension::ExtFarClip(cameraMain.get(), distance);
    CameraExtension::ExtFarClip(cameraOverlay.get(), distance);
}

float CameraVantor::NearClip() const { return CameraExtension::ExtNearClip(ViewCamera()); }

void CameraVantor::NearClip(float distance) {
    CameraExtension::ExtNearClip(cameraMain.get(), distance);
    CameraExtension::ExtNearClip(cameraOverlay.get(), distance);
}

float CameraVantor::Aspect() const {
    const Camera* camera = ViewCamera();
    return camera != nullptr ? camera->aspect() : 1.0f;
}

// Rays.

Ray CameraVantor::TouchRay(float x, float y) const {
    const Camera* camera = ViewCamera();
    // Without a camera the ray has a zero direction, which no real view ray has.
    return camera != nullptr ? camera->ScreenPointToRay(Vector3(x, y, 0.0f)) : Ray(Vector3::zero, Vector3::zero);
}

Ray CameraVantor::TouchRay() const { return TouchRay(PaddingValue()); }

Ray CameraVantor::TouchRay(const PaddingValue& padding) const {
    const Vector2 centre = WindowCenter(padding);
    return TouchRay(centre.x, centre.y);
}

CameraVantor::Corners CameraVantor::CornersRayCamera(float distance, const PaddingValue& padding) const {
    const Camera* camera = ViewCamera();
    if (camera == nullptr) {
        const Ray zero(Vector3::zero, Vector3::zero);
        return {zero, zero, zero, zero};
    }
    const CornersValue c = WindowCorners(padding, distance);
    // The order is left bottom, right bottom, left top, right top. UpdateCamera picks corners 0, 2
    // and 3 by index, so a new order here would break its ground sweep.
    return {camera->ScreenPointToRay(c.leftBottom), camera->ScreenPointToRay(c.rightBottom),
            camera->ScreenPointToRay(c.leftTop), camera->ScreenPointToRay(c.rightTop)};
}

// The position limit.

void CameraVantor::UpdateCamera(Camera* camera) {
    CameraAssetSetup* setup = nullptr;
    CameraGround* ground = nullptr;
    if (!TrySetup(setup) || setup->PositionLimit() == PositionLimit::Infinity || camera == nullptr ||
        !CameraGround::Ground(ground))
        return;
    const Corners corners = CornersRayCamera(0.0f, PaddingValue());
    std::array<bool, 4> outside{};
    std::array<Vector3, 4> correction{};
    int32_t count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Ray reform;
        // A true result counts the corner as outside, and the difference of the two origins is the
        // move that would bring its ray back.
        outside[i] = ground->RayReformPosition(corners[i], reform);
        correction[i] = reform.origin - corners[i].origin;
        if (outside[i]) ++count;
    }
    const Vector2 centre = WindowCenter(PaddingValue());
    const Ray centreRay = camera->ScreenPointToRay(Vector3(centre.x, centre.y, 0.0f));
    Ray centreReform;
    ground->RayReformPosition(centreRay, centreReform);
    const Vector3 centreCorrection = centreReform.origin - centreRay.origin;

    if (setup->PositionLimit() == PositionLimit::AroundGround) {
        // In this mode the view may hang over the edge: one corner still inside is enough to leave
        // the camera alone.
        if (count < 4) return;
        Vector3 lb, lt, rt;
        ground->RayPlanePosition(corners[0], lb);
        ground->RayPlanePosition(corners[2], lt);
        ground->RayPlanePosition(corners[3], rt);
        const Vector3 direction = centreCorrection.normalized();
        Vantor::RaycastHit hit;
        // Sweeps the box spanned by the view's ground points along the centre's correction. The
        // hit distance tells how far the camera must move to meet the ground again; no hit means
        // no move.
        if (!PhysicsUtils::CubecastClose(lb, rt, direction, lt - lb, hit)) return;
        Vector3 plane;
        ground->WorldPlaneVector(direction * hit.distance, plane);
        ApplyShift(plane, *setup);
        return;
    }
    if (count == 0) return;
    Vector3 shift;
    if (count == 4) {
        // With no corner left inside, the window centre's correction is used in place of the
        // corner pulls.
        shift = centreCorrection;
    } else {
        Vector3 high, low;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (!outside[i]) continue;
            // Kept per axis: corners pulling x by 3, 2 and -1 give high 3 and low -1, so the shift
            // is 2.
            high = Vector3::Max(high, correction[i]);
            low = Vector3::Min(low, correction[i]);
        }
        shift = high + low;  // opposite pulls cancel, the largest of each way wins
    }
    Vector3 plane;
    ground->WorldPlaneVector(shift, plane);
    ApplyShift(plane, *setup);
}

void CameraVantor::ApplyShift(Vector3 shift, const CameraAssetSetup& setup) {
    if (shift.y > 0.0f) {
        if (auto* log = Dev::Log()) log->Warning("CameraVantor", "Something wrong");
    }
    // A negative threshold counts as 0. A value of 0.1 stretches a shift of 5 to 5.5, which
    // carries the camera a little past the limit.
    const float threshold = std::max(setup.ThresholdLimit().value, 0.0f);
    // Uses UpdatePosition because the PositionCamera setter calls Changed, which would enter
    // UpdateCamera again from within itself.
    UpdatePosition(PositionCamera() + shift * (1.0f + threshold));
}

}  // namespace Quorvik::Engine
