/*
 * Guards camera reads and writes with a liveness test and converts between the sizes a caller
 * thinks in and the one value a camera stores. An orthographic camera stores half its visible
 * height and a perspective one its vertical angle, so widths and horizontal angles are derived
 * through the aspect. Getters and setters share names and are told apart by their arguments. The
 * two controller overloads hand the value to the controller instead of writing to a camera.
 */
#include "Runtime/Engine/Camera/CameraExtension.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

using Vantor::Mathf;
using Vantor::Vector2;
using Vantor::Vector3;

namespace {

bool Alive(const Vantor::Camera* camera) { return Vantor::Object::IsAlive(camera); }

}  // namespace

// The type of the first argument picks this overload over the camera one, so a bare nullptr with a
// height would be ambiguous.
void CameraExtension::ExtOrthographicHeight(CameraVantor* controller, float height) {
    if (Vantor::Object::IsAlive(controller)) controller->OrthographicHeight(height);
}

void CameraExtension::ExtFieldOfViewVertical(CameraVantor* controller, float fieldOfView) {
    if (Vantor::Object::IsAlive(controller)) controller->FieldOfViewVertical(fieldOfView);
}

// The zero returned for a dead camera looks like a real point at zero, so a caller that must tell
// them apart checks the camera first.
Vector3 CameraExtension::ExtWorldToScreenPoint(const Vantor::Camera* camera, Vector3 world) {
    return Alive(camera) ? camera->WorldToScreenPoint(world) : Vector3::zero;
}

Vector3 CameraExtension::ExtScreenToWorldPoint(const Vantor::Camera* camera, Vector3 screen) {
    return Alive(camera) ? camera->ScreenToWorldPoint(screen) : Vector3::zero;
}

bool CameraExtension::ExtOrthographic(const Vantor::Camera* camera) { return Alive(camera) && camera->orthographic(); }

Vector2 CameraExtension::ExtOrthographicSize(const Vantor::Camera* camera) {
    return {ExtOrthographicWidth(camera), ExtOrthographicHeight(camera)};
}

// The stored size is half the height: size 5 at aspect 1.6 gives a height of 10 and a width of 16.
float CameraExtension::ExtOrthographicWidth(const Vantor::Camera* camera) {
    return Alive(camera) ? 2.0f * camera->orthographicSize() * camera->aspect() : 0.0f;
}

float CameraExtension::ExtOrthographicHeight(const Vantor::Camera* camera) {
    return Alive(camera) ? 2.0f * camera->orthographicSize() : 0.0f;
}

void CameraExtension::ExtOrthographicSize(Vantor::Camera* camera, Vector2 size) {
    if (Alive(camera)) camera->SetOrthographicSize(ExtOrthographicRefer(camera, size));
}

float CameraExtension::ExtOrthographicRefer(const Vantor::Camera* camera, Vector2 size) {
    if (!Alive(camera)) return 0.0f;
    // Taking the larger half height makes both sides fit. For size (20, 10) at aspect 1.6 the
    // candidates are 5 and 6.25; 6.25 shows 20 by 12.5, while 5 would cut the width to 16.
    return Mathf::Max(size.y * 0.5f, size.x * 0.5f / camera->aspect());
}

void CameraExtension::ExtOrthographicWidth(Vantor::Camera* camera, float width) {
    if (Alive(camera)) camera->SetOrthographicSize(width * 0.5f / camera->aspect());
}

void CameraExtension::ExtOrthographicHeight(Vantor::Camera* camera, float height) {
    if (Alive(camera)) camera->SetOrthographicSize(height * 0.5f);
}

float CameraExtension::VerticalToHorizontal(float vertical, float aspect) {
    // The aspect scales the tangent of the half angle, not the angle: 90 degrees at aspect 2
    // becomes about 126.9, not 180.
    return 2.0f * Mathf::Atan(Mathf::Tan(vertical * 0.5f * Mathf::Deg2Rad) * aspect) * Mathf::Rad2Deg;
}

float CameraExtension::HorizontalToVertical(float horizontal, float aspect) {
    // A zero aspect answers 0 instead of dividing by it.
    if (aspect == 0.0f) return 0.0f;
    return 2.0f * Mathf::Atan(Mathf::Tan(horizontal * 0.5f * Mathf::Deg2Rad) / aspect) * Mathf::Rad2Deg;
}

Vector2 CameraExtension::ExtFieldOfViewSize(const Vantor::Camera* camera) {
    return {ExtFieldOfViewHorizontal(camera), ExtFieldOfViewVertical(camera)};
}

float CameraExtension::ExtFieldOfViewHorizontal(const Vantor::Camera* camera) {
    return Alive(camera) ? VerticalToHorizontal(camera->fieldOfView(), camera->aspect()) : 0.0f;
}

float CameraExtension::ExtFieldOfViewVertical(const Vantor::Camera* camera) {
    return Alive(camera) ? camera->fieldOfView() : 0.0f;
}

void CameraExtension::ExtFieldOfViewSize(Vantor::Camera* camera, Vector2 size) {
    if (Alive(camera)) camera->SetFieldOfView(ExtFieldOfViewRefer(camera, size));
}

float CameraExtension::ExtFieldOfViewRefer(const Vantor::Camera* camera, Vector2 size) {
    if (!Alive(camera)) return 0.0f;
    // Size (90, 50) at aspect 2 compares 50 with about 53.1, the vertical angle that spans 90
    // across, and the wider one wins.
    return Mathf::Max(size.y, HorizontalToVertical(size.x, camera->aspect()));
}

void CameraExtension::ExtFieldOfViewHorizontal(Vantor::Camera* camera, float fieldOfView) {
    if (Alive(camera)) camera->SetFieldOfView(HorizontalToVertical(fieldOfView, camera->aspect()));
}

void CameraExtension::ExtFieldOfViewVertical(Vantor::Camera* camera, float fieldOfView) {
    if (Alive(camera)) camera->SetFieldOfView(fieldOfView);
}

float CameraExtension::ExtFarClip(const Vantor::Camera* camera) { return Alive(camera) ? camera->farClipPlane() : 0.0f; }

void CameraExtension::ExtFarClip(Vantor::Camera* camera, float distance) {
    if (Alive(camera)) camera->SetFarClipPlane(distance);
}

float CameraExtension::ExtNearClip(const Vantor::Camera* camera) { return Alive(camera) ? camera->nearClipPlane() : 0.0f; }

void CameraExtension::ExtNearClip(Vantor::Camera* camera, float distance) {
    if (Alive(camera)) camera->SetNearClipPlane(distance);
}

float CameraExtension::ExtAspect(const Vantor::Camera* camera) { return Alive(camera) ? camera->aspect() : 0.0f; }

}  // namespace Quorvik::Engine
