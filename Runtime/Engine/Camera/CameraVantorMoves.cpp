/*
 * Frames the ground in the camera's view and eases zoom, position and rotation over time. Centring
 * rests on PlanePoint, which finds where a screen ray meets the ground; Center then shifts the
 * controller until the wanted point lies under that ray. The animated moves call the same
 * immediate setters once a frame, so a limit applied by a setter also holds during an animation.
 * Each routine lives in a handle slot that StartMove replaces and the routine empties when it
 * finishes. Without a scene ground, centring does nothing and ground points read as zero.
 */
#include "Runtime/Engine/Camera/CameraExtension.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Grid/Utils2D.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

using Vantor::Mathf;
using Vantor::Quaternion;
using Vantor::Ray;
using Vantor::Vector2;
using Vantor::Vector3;

// Centring and turning.

void CameraVantor::Center(const Ray& centre, Vector3 world) {
    // Shifting the camera without turning it carries the ray's ground point along, so moving by
    // the offset from the present point c to the target t puts t under the ray. The move goes
    // through PositionCamera, whose limit may leave the target off centre near the edge of the
    // ground.
    CameraGround* ground = nullptr;
    if (!CameraGround::Ground(ground)) return;
    Vector3 c, t, unused, v;
    Ray reform;
    ground->ReformRayPosition(centre, c, unused, reform);
    ground->ReformPlanePosition(world, t, unused);
    ground->ReformPlaneVector(t - c, v, unused);
    PositionCamera(PositionCamera() + v);
}

void CameraVantor::CenterCamera(Vector3 world) { Center(TouchRay(), world); }

void CameraVantor::CenterCamera(const PaddingValue& padding, Vector3 world) { Center(TouchRay(padding), world); }

Vector3 CameraVantor::CenterCamera() const { return PlanePoint(TouchRay()); }

Vector3 CameraVantor::PlanePoint(const Ray& ray) const {
    // Zero stands for a missing ground too, so a caller that must tell this from a real hit at the
    // origin has to check the ground itself.
    CameraGround* ground = nullptr;
    if (!CameraGround::Ground(ground)) return Vector3::zero;
    Vector3 plane, unused;
    Ray reform;
    ground->ReformRayPosition(ray, plane, unused, reform);
    return plane;
}

void CameraVantor::AroundCamera(Quaternion rotation) {
    // The ground point must be read before the turn, since afterwards the same ray hits elsewhere.
    // UpdateRotation applies no limit and raises no event, so both wait for the final position set
    // by CenterCamera. Without a ground only the rotation changes.
    const Vector3 c = CenterCamera();
    UpdateRotation(rotation);
    CenterCamera(c);
}

// What the window shows and fitting a size into it.

Vantor::Bounds CameraVantor::GroundBounds(const PaddingValue& padding) const { return GroundBounds(FarClip(), padding); }

Vantor::Bounds CameraVantor::GroundBounds(float distance, const PaddingValue& padding) const {
    CameraGround* ground = nullptr;
    if (!CameraGround::Ground(ground)) return Vantor::Bounds();
    // Grown from a zero box at the origin, so it always holds the origin too.
    Vantor::Bounds bounds;
    for (const Ray& ray : CornersRayCamera(distance, padding)) bounds.Encapsulate(PlanePoint(ray));
    return bounds;
}

void CameraVantor::FitSize(Vector3 size, Axis axis, bool, const PaddingValue& padding) {
    const Vantor::Bounds have = GroundBounds(FarClip(), padding);
    const Vector2 want2 = Utils2D::ProjectSize(axis, size);
    const Vector2 have2 = Utils2D::ProjectSize(axis, have.size());
    // Nothing shown along an axis gives no scale to fit by.
    if (have2.x == 0.0f || have2.y == 0.0f) return;
    // The scales are wanted size over shown size: 20 units wanted where 10 are shown gives 2,
    // which doubles an orthographic width.
    const float f = want2.x / have2.x;
    const float g = want2.y / have2.y;
    if (Orthographic()) {
        const Vector2 wh = OrthographicSize();
        OrthographicSize(f * wh.x, g * wh.y);
        return;
    }
    // A perspective camera keeps its field of view and changes its distance instead.
    const Vector2 hv = FieldOfViewSize();
    CameraGround* ground = nullptr;
    if (!CameraGround::Ground(ground)) return;
    const Ray ray = TouchRay(padding);
    const Vector3 p = PlanePoint(ray);
    const float d = Vector3::Distance(ray.origin, p);
    const float r = OrthographicRefer(hv.x, hv.y);
    // A zero angle would make the tangent below a zero divisor.
    if (r == 0.0f) return;
    const float r2 = OrthographicRefer(f * hv.x, g * hv.y);
    // The ratio says how much farther away the present angle must be to show what the scaled angle
    // shows at distance d. With d = 10 and a ratio of 1.5 the move is 5, taken off local z; a
    // ratio below 1 gives a negative move and raises local z.
    const float ratio = Mathf::Tan(r2 * 0.5f * Mathf::Deg2Rad) / Mathf::Tan(r * 0.5f * Mathf::Deg2Rad);
    const float move = d * ratio - d;
    for (Vantor::Camera* camera : {cameraMain.get(), cameraOverlay.get()}) {
        if (camera == nullptr) continue;
        Vector3 local = camera->transform()->localPosition();
        local.z -= move;
        camera->transform()->SetLocalPosition(local);
    }
}

CameraVantor::CornerPoints CameraVantor::CornersPointCamera(float distance, const PaddingValue& padding) const {
    const Vantor::Camera* camera = ViewCamera();
    if (camera == nullptr) return CornerPoints{};
    const CornersValue c = WindowCorners(padding, distance);
    return {camera->ScreenToWorldPoint(c.leftBottom), camera->ScreenToWorldPoint(c.rightBottom),
            camera->ScreenToWorldPoint(c.leftTop), camera->ScreenToWorldPoint(c.rightTop)};
}

ICameraProcess::Touch CameraVantor::TouchPoint(float x, float y) const {
    const Ray ray = TouchRay(x, y);
    return {Vector2(x, y), ray, PlanePoint(ray)};
}

Vector3 CameraVantor::WorldToScreen(Vector3 world) const {
    return CameraExtension::ExtWorldToScreenPoint(ViewCamera(), world);
}

Vector3 CameraVantor::ScreenToWorld(Vector3 screen) const {
    return CameraExtension::ExtScreenToWorldPoint(ViewCamera(), screen);
}

// Animated moves: one slot per kind; a new request replaces the running one, whose callback
// is then never run.

void CameraVantor::StartMove(Vantor::RoutineHandle& slot, Vantor::Routine routine) {
    if (slot) StopCoroutine(slot);
    slot = {};
    slot = StartCoroutine(std::move(routine));
}

void CameraVantor::AnimateZoomCamera(CameraZoom zoom, float time, Action callback) {
    // The callback of a timed move runs when its routine ends; with a time of zero or less the
    // zoom is set and the callback runs inside this call.
    if (time > 0.0f) return StartMove(moveZoom, ZoomRoutine(zoom, time, std::move(callback)));
    ZoomCamera(zoom);
    if (callback) callback();
}

void CameraVantor::AnimateCenterCamera(Vector3 world, float time, Action callback) {
    if (time > 0.0f) return StartMove(moveCenter, PointRoutine(world, time, true, std::move(callback)));
    CenterCamera(world);
    if (callback) callback();
}

void CameraVantor::AnimatePositionCamera(Vector3 position, float time, Action callback) {
    if (time > 0.0f) return StartMove(movePosition, PointRoutine(position, time, false, std::move(callback)));
    PositionCamera(position);
    if (callback) callback();
}

void CameraVantor::AnimateRotationCamera(Quaternion rotation, float time, bool endless, Action callback) {
    if (time > 0.0f) return StartMove(moveRotation, RotationRoutine(rotation, time, endless, false, std::move(callback)));
    RotationCamera(rotation);
    if (callback) callback();
}

void CameraVantor::AnimateAroundCamera(Quaternion rotation, float time, bool endless, Action callback) {
    if (time > 0.0f) return StartMove(moveRotation, RotationRoutine(rotation, time, endless, true, std::move(callback)));
    AroundCamera(rotation);
    if (callback) callback();
}

Vantor::Routine CameraVantor::ZoomRoutine(CameraZoom target, float time, Action callback) {
    float timer = 0.0f;
    float velocity = 0.0f;
    while (timer < time) {
        const float dt = Vantor::Time::deltaTime();
        timer += dt;
        // The smoothing time is the time left, so the easing tightens towards the deadline: with
        // 0.5 s in all and 0.1 s frames the first step uses 0.4. The current zoom is read afresh
        // each frame, so a zoom set from elsewhere is carried on from rather than overwritten with
        // a stale value.
        const float zoom = Mathf::SmoothDamp(factorZoom.Zoom(), target.Zoom(), velocity, std::max(time - timer, 0.0f),
                                             Mathf::Infinity, dt);
        ZoomCamera(CameraZoom::NewZoom(zoom));
        co_await Vantor::NextFrame{};
    }
    // Easing only approaches the target, so it is set exactly at the end. The slot is emptied
    // before the callback, which may then start another zoom without stopping this routine or
    // having its new handle wiped.
    ZoomCamera(target);
    moveZoom = {};
    if (callback) callback();
}

Vantor::Routine CameraVantor::PointRoutine(Vector3 target, float time, bool centre, Action callback) {
    // The centre move eases the ground point under the window centre, the position move the
    // controller's own position.
    const auto read = [this, centre] { return centre ? CenterCamera() : PositionCamera(); };
    const auto write = [this, centre](Vector3 point) { centre ? CenterCamera(point) : PositionCamera(point); };
    float timer = 0.0f;
    Vector3 velocity;
    while (timer < time) {
        const float dt = Vantor::Time::deltaTime();
        timer += dt;
        // Reading back the real point each frame lets the easing go on from wherever the position
        // limit left the camera.
        write(Vector3::SmoothDamp(read(), target, velocity, std::max(time - timer, 0.0f), Mathf::Infinity, dt));
        co_await Vantor::NextFrame{};
    }
    // The last write removes what the easing left over; as in ZoomRoutine, the slot is cleared
    // ahead of the callback.
    write(target);
    (centre ? moveCenter : movePosition) = {};
    if (callback) callback();
}

Vantor::Routine CameraVantor::RotationRoutine(Quaternion target, float time, bool endless, bool around, Action callback) {
    const Quaternion start = RotationCamera();
    // The turn-around keeps the point under the window centre where it was.
    const Vector3 centre = around ? CenterCamera() : Vector3::zero;
    float timer = 0.0f;
    // An endless turn never leaves this loop, so its callback does not run; it goes on until the
    // routine is stopped, for instance by a new move in the same slot.
    while (endless || timer < time) {
        timer += Vantor::Time::deltaTime();
        // The turn runs at a steady rate from the fixed start, not eased. Unclamped, it carries on
        // past the target: with a time of 2 s, 3 s gives 1.5, half as far again. Callers start
        // this routine only with a time above zero, which keeps the division valid.
        RotationCamera(endless ? Quaternion::SlerpUnclamped(start, target, timer / time)
                               : Quaternion::Slerp(start, target, timer / time));
        // Each frame centres on the point saved at the start, so small errors do not add up over a
        // long turn.
        if (around) CenterCamera(centre);
        co_await Vantor::NextFrame{};
    }
    RotationCamera(target);
    if (around) CenterCamera(centre);
    moveRotation = {};
    if (callback) callback();
}

}  // namespace Quorvik::Engine
