/*
 * Resolves points, vectors and rays against one ground box and the plane through its centre. Awake
 * and LateUpdate read the collider's world bounds into groundBounds and planeBounds, and the
 * static GroundBounds calls reshape the collider and then read it back. The queries reduce to
 * PlanePoint and GroundPoint: the gap between the two says whether the input is outside, and is
 * also the correction that the reform methods apply. The static entry points act on the instance
 * that woke last.
 */
#include "Runtime/Engine/Camera/CameraGround.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

using Vantor::Bounds;
using Vantor::Ray;
using Vantor::Vector3;

namespace {

// The engine's vector equality, (0.00001)² on the squared distance.
constexpr float OutsideSqr = 0.00001f * 0.00001f;

}  // namespace

// Writes null to the output when there is no ground, so an earlier value in it does not survive.
bool CameraGround::Ground(CameraGround*& ground) {
    ground = instanceGround.get();
    return ground != nullptr;
}

void CameraGround::GroundBounds() {
    if (CameraGround* ground = instanceGround.get()) ground->UpdateCollider(ground->awakeBounds);
}

void CameraGround::GroundBounds(const Bounds& bounds) {
    if (CameraGround* ground = instanceGround.get()) ground->UpdateCollider(bounds);
}

void CameraGround::GetGroundBounds(Bounds& bounds) {
    const CameraGround* ground = instanceGround.get();
    bounds = ground != nullptr ? ground->groundBounds : Bounds();
}

std::tuple<Vector3, Vector3, Vantor::Quaternion> CameraGround::BoxGround() const {
    const Vantor::BoxCollider* collider = groundCollider.get();
    const Vantor::Quaternion rotation =
        collider != nullptr ? collider->transform()->rotation() : Vantor::Quaternion::identity;
    return {groundBounds.center, groundBounds.extents, rotation};
}

void CameraGround::Awake() {
    // Registered before the collider check, so a ground without a box can still be found through
    // Ground.
    instanceGround = this;
    awakeBounds = Bounds();
    Vantor::BoxCollider* collider = groundCollider.get();
    if (collider == nullptr) return;
    // Kept apart from groundBounds because later reshaping changes that one, while GroundBounds()
    // needs the original area to go back to.
    awakeBounds = collider->bounds();
    UpdateBounds(awakeBounds);
    // The position limit's box sweep looks at this layer only.
    SceneObjectExtension::ExtSetLayerRecursively(collider->sceneObject(), LayerType::Ground().Index());
}

void CameraGround::LateUpdate() {
    Vantor::BoxCollider* collider = groundCollider.get();
    if (collider == nullptr) return;
    Vantor::Transform* transform = collider->transform();
    // Resizing the box in the editor can change its bounds without moving its transform, so the
    // changed flag is raised by hand to get past the next check.
    if (App::Platform().IsEditor() && collider->bounds() != groundBounds) transform->SetHasChanged(true);
    if (!transform->hasChanged()) return;
    UpdateBounds(collider->bounds());
    // The flag stays set until cleared; left set, the bounds would be read again each frame.
    transform->SetHasChanged(false);
}

void CameraGround::UpdateBounds(const Bounds& bounds) {
    if (bounds == groundBounds) return;
    groundBounds = bounds;
    // The plane must be rebuilt with the bounds, because GroundPoint relies on it passing through
    // their centre.
    planeBounds = Vantor::Plane(Vector3::up, bounds.center);
}

void CameraGround::UpdateCollider(const Bounds& bounds) {
    Vantor::BoxCollider* collider = groundCollider.get();
    if (collider == nullptr) return;
    // The collider's centre and size are in its own space, so the world bounds are converted
    // first. Size is the full length: extents of 5 give a size of 10.
    const Bounds local = TransformExtension::ExtInverseTransformBounds(collider->transform(), bounds);
    collider->SetCenter(local.center);
    collider->SetSize(local.extents * 2.0f);
    // Reads the bounds back from the collider instead of storing the request, so the queries
    // follow what the box now covers.
    UpdateBounds(collider->bounds());
}

Vector3 CameraGround::PlanePoint(Vector3 q) const { return planeBounds.ClosestPointOnPlane(q); }

// The plane point already has the centre's height, so the clamp moves it sideways only. With
// extents (10, 1, 10) around the origin, (15, 4, 3) has the plane point (15, 0, 3) and the ground
// point (10, 0, 3).
Vector3 CameraGround::GroundPoint(Vector3 q) const {
    return planeBounds.ClosestPointOnPlane(groundBounds.ClosestPoint(PlanePoint(q)));
}

bool CameraGround::Outside(Vector3 plane, Vector3 ground) { return (plane - ground).sqrMagnitude() >= OutsideSqr; }

bool CameraGround::ReformPlanePosition(Vector3 position, Vector3& planePosition, Vector3& groundPosition) const {
    planePosition = PlanePoint(position);
    groundPosition = GroundPoint(position);
    return Outside(planePosition, groundPosition);
}

bool CameraGround::ReformPlaneVector(Vector3 vector, Vector3& planeVector, Vector3& groundVector) const {
    // Subtracting the image of zero turns points into offsets and cancels the plane's height: on a
    // plane at height 3, (2, 5, 0) gives (2, 3, 0) - (0, 3, 0) = (2, 0, 0).
    planeVector = PlanePoint(vector) - PlanePoint(Vector3::zero);
    groundVector = GroundPoint(vector) - GroundPoint(Vector3::zero);
    // The answer compares the projected points, not the two offsets computed above.
    return Outside(PlanePoint(vector), GroundPoint(vector));
}

bool CameraGround::ReformRayPosition(const Ray& ray, Vector3& planePosition, Vector3& groundPosition,
                                     Ray& reformRay) const {
    float enter = 0.0f;
    if (!planeBounds.Raycast(ray, enter)) {
        // A parallel ray resolves at the foot of its origin, one facing away behind it.
        if (auto* log = Dev::Log())
            log->Warning("CameraGround",
                         "Raycast on plane must be exist <" + planeBounds.ToString() + "><" + ray.ToString() + ">");
    }
    const Vector3 point = ray.origin + ray.direction * enter;
    planePosition = PlanePoint(point);
    groundPosition = GroundPoint(point);
    // Shifting the origin and keeping the direction makes the ray meet the plane at the ground
    // point. With extents of 10, a ray straight down from (15, 10, 3) is moved to start at (10,
    // 10, 3).
    reformRay = Ray(ray.origin + (groundPosition - planePosition), ray.direction);
    return Outside(planePosition, groundPosition);
}

bool CameraGround::RayPlanePosition(const Ray& ray, Vector3& planePosition) const {
    Vector3 ground;
    Ray reform;
    return !ReformRayPosition(ray, planePosition, ground, reform);
}

bool CameraGround::RayGroundPosition(const Ray& ray, Vector3& groundPosition) const {
    Vector3 plane;
    Ray reform;
    return ReformRayPosition(ray, plane, groundPosition, reform);
}

bool CameraGround::RayReformPosition(const Ray& ray, Ray& reformRay) const {
    Vector3 plane;
    Vector3 ground;
    return ReformRayPosition(ray, plane, ground, reformRay);
}

bool CameraGround::WorldPlanePosition(Vector3 position, Vector3& planePosition) const {
    Vector3 ground;
    return ReformPlanePosition(position, planePosition, ground);
}

bool CameraGround::WorldGroundPosition(Vector3 position, Vector3& groundPosition) const {
    Vector3 plane;
    return ReformPlanePosition(position, plane, groundPosition);
}

bool CameraGround::WorldPlaneVector(Vector3 vector, Vector3& planeVector) const {
    Vector3 ground;
    return ReformPlaneVector(vector, planeVector, ground);
}

bool CameraGround::WorldGroundVector(Vector3 vector, Vector3& groundVector) const {
    Vector3 plane;
    return ReformPlaneVector(vector, plane, groundVector);
}

bool CameraGround::WorldReformPosition(Vector3 position, Vector3& newPosition) const {
    Vector3 plane;
    Vector3 ground;
    const bool outside = ReformPlanePosition(position, plane, ground);
    // Only the sideways correction is added: with extents of 10, (15, 4, 3) becomes (10, 4, 3). A
    // point inside is returned practically unchanged.
    newPosition = position + (ground - plane);
    return outside;
}

bool CameraGround::WorldReformVector(Vector3 vector, Vector3& newVector) const {
    Vector3 plane;
    Vector3 ground;
    const bool outside = ReformPlaneVector(vector, plane, ground);
    newVector = vector + (ground - plane);
    return outside;
}

}  // namespace Quorvik::Engine
