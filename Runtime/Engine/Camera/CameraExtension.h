#pragma once

#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Camera.h"

namespace Quorvik::Engine {

class CameraVantor;

// Null-safe operations on one camera, and two that set a controller's projection. A missing
// camera or controller does nothing and answers zero or false.
class CameraExtension {
public:
    static void ExtOrthographicHeight(CameraVantor* controller, float height);
    static void ExtFieldOfViewVertical(CameraVantor* controller, float fieldOfView);

    static Vantor::Vector3 ExtWorldToScreenPoint(const Vantor::Camera* camera, Vantor::Vector3 world);
    // x, y in pixels, z the depth.
    static Vantor::Vector3 ExtScreenToWorldPoint(const Vantor::Camera* camera, Vantor::Vector3 screen);

    static bool ExtOrthographic(const Vantor::Camera* camera);
    // (2 × size × aspect, 2 × size).
    static Vantor::Vector2 ExtOrthographicSize(const Vantor::Camera* camera);
    static float ExtOrthographicWidth(const Vantor::Camera* camera);
    static float ExtOrthographicHeight(const Vantor::Camera* camera);
    static void ExtOrthographicSize(Vantor::Camera* camera, Vantor::Vector2 size);
    // The larger of size.y / 2 and size.x / 2 / aspect.
    static float ExtOrthographicRefer(const Vantor::Camera* camera, Vantor::Vector2 size);
    static void ExtOrthographicWidth(Vantor::Camera* camera, float width);
    static void ExtOrthographicHeight(Vantor::Camera* camera, float height);

    // (horizontal, vertical) in degrees.
    static Vantor::Vector2 ExtFieldOfViewSize(const Vantor::Camera* camera);
    static float ExtFieldOfViewHorizontal(const Vantor::Camera* camera);
    static float ExtFieldOfViewVertical(const Vantor::Camera* camera);
    static void ExtFieldOfViewSize(Vantor::Camera* camera, Vantor::Vector2 size);
    // The larger of size.y and the vertical angle equivalent to the horizontal angle size.x.
    static float ExtFieldOfViewRefer(const Vantor::Camera* camera, Vantor::Vector2 size);
    static void ExtFieldOfViewHorizontal(Vantor::Camera* camera, float fieldOfView);
    static void ExtFieldOfViewVertical(Vantor::Camera* camera, float fieldOfView);

    static float ExtFarClip(const Vantor::Camera* camera);
    static void ExtFarClip(Vantor::Camera* camera, float distance);
    static float ExtNearClip(const Vantor::Camera* camera);
    static void ExtNearClip(Vantor::Camera* camera, float distance);
    static float ExtAspect(const Vantor::Camera* camera);

    // The perspective conversions between the angles, in degrees.
    static float VerticalToHorizontal(float vertical, float aspect);
    static float HorizontalToVertical(float horizontal, float aspect);
};

}  // namespace Quorvik::Engine
