#pragma once

#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Ray.h"

namespace Vantor {

class Camera;
class RectTransform;

// Projections between the screen and interface rectangles. Without a camera the screen is the
// canvas's world plane (an overlay canvas): x and y pass through.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screen);
    // The point on the rectangle's plane under the screen point; false when the view ray runs
    // along the plane or away from it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    // The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
};

}  // namespace Vantor
