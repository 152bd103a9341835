#pragma once

#include <tuple>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Plane.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Physics/Ray.h"

namespace Quorvik::Engine {

// The ground of a scene as the camera sees it: a box whose world bounds the view must stay
// on, and the horizontal plane through their centre on which every touch, corner and centre
// ray is resolved. For a point q: its plane point P(q) is its foot on the plane, its ground
// point R(q) the nearest point of the bounds to P(q), moved onto the plane, and q is outside
// when the two differ. Main thread.
class CameraGround : public GameBehaviour {
public:
    // Authored; may be absent (then every ray is parallel and every point but the origin is
    // outside).
    Vantor::Ref<Vantor::BoxCollider> groundCollider;

    // The scene's ground while it exists.
    static bool Ground(CameraGround*& ground);
    // Restores the box to its bounds at wake.
    static void GroundBounds();
    // Makes the box cover these world bounds.
    static void GroundBounds(const Vantor::Bounds& bounds);
    // The current ground area; zero bounds without a ground.
    static void GetGroundBounds(Vantor::Bounds& bounds);

    const Vantor::Bounds& AwakeBounds() const { return awakeBounds; }
    const Vantor::Plane& PlaneBounds() const { return planeBounds; }
    // (centre, extents, the collider's world rotation).
    std::tuple<Vantor::Vector3, Vantor::Vector3, Vantor::Quaternion> BoxGround() const;

    // Each answers whether the point (or the ray's plane point) lies outside the area, except
    // RayPlanePosition, which answers whether it lies inside.
    bool ReformPlanePosition(Vantor::Vector3 position, Vantor::Vector3& planePosition,
                             Vantor::Vector3& groundPosition) const;
    bool ReformPlaneVector(Vantor::Vector3 vector, Vantor::Vector3& planeVector, Vantor::Vector3& groundVector) const;
    // A ray that misses the plane logs a warning and resolves at its enter distance (0 when
    // parallel, negative when the plane is behind it).
    bool ReformRayPosition(const Vantor::Ray& ray, Vantor::Vector3& planePosition, Vantor::Vector3& groundPosition,
                           Vantor::Ray& reformRay) const;
    bool RayPlanePosition(const Vantor::Ray& ray, Vantor::Vector3& planePosition) const;
    bool RayGroundPosition(const Vantor::Ray& ray, Vantor::Vector3& groundPosition) const;
    bool RayReformPosition(const Vantor::Ray& ray, Vantor::Ray& reformRay) const;
    bool WorldPlanePosition(Vantor::Vector3 position, Vantor::Vector3& planePosition) const;
    bool WorldGroundPosition(Vantor::Vector3 position, Vantor::Vector3& groundPosition) const;
    bool WorldPlaneVector(Vantor::Vector3 vector, Vantor::Vector3& planeVector) const;
    bool WorldGroundVector(Vantor::Vector3 vector, Vantor::Vector3& groundVector) const;
    // The position moved by the correction that brings its plane point onto the area, keeping
    // its height above the plane.
    bool WorldReformPosition(Vantor::Vector3 position, Vantor::Vector3& newPosition) const;
    bool WorldReformVector(Vantor::Vector3 vector, Vantor::Vector3& newVector) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static inline Vantor::Ref<CameraGround> instanceGround;

    void UpdateBounds(const Vantor::Bounds& bounds);
    void UpdateCollider(const Vantor::Bounds& bounds);
    Vantor::Vector3 PlanePoint(Vantor::Vector3 q) const;
    Vantor::Vector3 GroundPoint(Vantor::Vector3 q) const;
    static bool Outside(Vantor::Vector3 plane, Vantor::Vector3 ground);

    Vantor::Bounds awakeBounds;
    Vantor::Bounds groundBounds;
    Vantor::Plane planeBounds;
};

}  // namespace Quorvik::Engine
