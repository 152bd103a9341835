/*
 * Turns screen points into points on a rectangle by way of a view ray, and world points back into
 * screen points. The local lookup builds on the world one, which builds on the ray. Both clear
 * their output first, so a failed lookup leaves zero in it.
 */
#include "Vantor/UI/RectTransformUtility.h"

#include "Vantor/Math/Plane.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screen) {
    if (camera != nullptr) return camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // An overlay canvas: a ray from in front of the screen straight into it.
    return Ray({screen.x, screen.y, -100.0f}, Vector3::forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    world = Vector3();
    if (rect == nullptr) return false;
    const Ray ray = ScreenPointToRay(camera, screen);
    // The plane goes through the rectangle's position and faces along its back axis. It has no
    // edges, so a point outside the rectangle's bounds still succeeds.
    const Plane plane(rect->rotation() * Vector3::back, rect->position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    world = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    local = Vector2();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    // Local space has the pivot as its origin, so the result compares directly with rect().
    const Vector3 point = rect->InverseTransformPoint(world);
    local = {point.x, point.y};
    return true;
}

}  // namespace Vantor
