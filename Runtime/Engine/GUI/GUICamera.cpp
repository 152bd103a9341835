/*
 * Converts points between four spaces with the screen as the hub: canvas world and game world are
 * not mapped to each other directly, because each is seen by its own camera. Awake registers the
 * instance in a static reference, and the static conversions read it afresh on each call. The
 * short conversions go to the engine's helpers or the game controller, and the longer ones chain
 * them with &&, so the first failed step stops the rest. The Set methods end the path by writing a
 * child's anchored position.
 */
#include "Runtime/Engine/GUI/GUICamera.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Extensions/RectTransformExtension.h"
#include "Vantor/UI/RectTransformUtility.h"

namespace Quorvik::Engine {


using Vantor::RectTransformUtility;
using Vantor::Vector2;
using Vantor::Vector3;

namespace {

// Null means either no registered instance or an instance without a camera component. Callers
// check HasUI first to rule out the former, and in the latter case pass the null camera on to
// RectTransformUtility.
Vantor::Camera* UICamera() {
    GUICamera* camera = nullptr;
    return GUICamera::TryCamera(camera) ? camera->Main() : nullptr;
}

// Present when the registered instance still lives, camera component or not.
bool HasUI() {
    GUICamera* camera = nullptr;
    return GUICamera::TryCamera(camera);
}

CameraVantor* Game() {
    CameraVantor* controller = nullptr;
    return CameraVantor::TryCamera(controller) ? controller : nullptr;
}

Vector3 ScreenToGame(const CameraVantor* game, Vector2 screen) { return game->ScreenToWorld({screen.x, screen.y, 0.0f}); }

// The depth is dropped here and ScreenToGame puts 0 in its place, so a trip to the screen and back
// does not carry the point's own depth.
Vector2 GameToScreen(const CameraVantor* game, Vector3 point) {
    const Vector3 screen = game->WorldToScreen(point);
    return {screen.x, screen.y};
}

// Null for a missing child, for a child without a parent and for a parent whose transform is not a
// rectangle.
Vantor::RectTransform* ParentRect(const Vantor::RectTransform* child) {
    return child != nullptr ? dynamic_cast<Vantor::RectTransform*>(child->parent()) : nullptr;
}

}  // namespace

// The last instance to awake replaces any earlier one. It registers before the base class runs, so
// code called from the base awake can already find it.
GUIBehaviour::Event GUICamera::OnLifecycleAwake() {
    instanceCamera = Vantor::Ref<GUICamera>(this);
    thisMain = GetComponent<Vantor::Camera>();
    thisRaycaster = GetComponent<Vantor::GraphicRaycaster>();
    return GUIBehaviour::OnLifecycleAwake();
}

bool GUICamera::TryCamera(GUICamera*& camera) {
    camera = instanceCamera.get();
    return camera != nullptr;
}

bool GUICamera::TryWorldToScreen(Vector3 world, Vector2& screen) {
    // The result is zeroed before the first check, so an early false never leaves the caller's old
    // value in place.
    screen = Vector2();
    if (!HasUI()) return false;
    screen = RectTransformUtility::WorldToScreenPoint(UICamera(), world);
    return true;
}

bool GUICamera::TryScreenToLocal(const Vantor::RectTransform* rect, Vector2 screen, Vector2& local) {
    local = Vector2();
    if (!HasUI()) return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, UICamera(), local);
}

bool GUICamera::TryScreenToWorld(const Vantor::RectTransform* rect, Vector2 screen, Vector3& world) {
    world = Vector3();
    if (!HasUI()) return false;
    return RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, UICamera(), world);
}

// The intermediate screen point stays local to the call; a caller sees just the final result and
// the flag.
bool GUICamera::TryWorldToLocal(const Vantor::RectTransform* rect, Vector3 world, Vector2& local) {
    local = Vector2();
    Vector2 screen;
    return TryWorldToScreen(world, screen) && TryScreenToLocal(rect, screen, local);
}

bool GUICamera::TryWorldToGame(Vector3 world, Vector3& game) {
    game = Vector3();
    // Both cameras are needed: the UI camera to reach the screen and the controller to leave it
    // again.
    CameraVantor* controller = Game();
    Vector2 screen;
    if (controller == nullptr || !TryWorldToScreen(world, screen)) return false;
    game = ScreenToGame(controller, screen);
    return true;
}

bool GUICamera::TryScreenToGame(Vector2 screen, Vector3& game) {
    game = Vector3();
    CameraVantor* controller = Game();
    if (controller == nullptr) return false;
    game = ScreenToGame(controller, screen);
    return true;
}

bool GUICamera::TryLocalToWorld(const Vantor::RectTransform* rect, Vector2 local, Vector3& world) {
    world = Vector3();
    // The transform alone could do this, yet a registered instance is still required, to keep the
    // same rule as the other canvas conversions.
    if (!HasUI() || rect == nullptr) return false;
    world = rect->TransformPoint({local.x, local.y, 0.0f});
    return true;
}

bool GUICamera::TryLocalToScreen(const Vantor::RectTransform* rect, Vector2 local, Vector2& screen) {
    screen = Vector2();
    Vector3 world;
    return TryLocalToWorld(rect, local, world) && TryWorldToScreen(world, screen);
}

bool GUICamera::TryLocalToGame(const Vantor::RectTransform* rect, Vector2 local, Vector3& game) {
    game = Vector3();
    Vector3 world;
    return Game() != nullptr && TryLocalToWorld(rect, local, world) && TryWorldToGame(world, game);
}

bool GUICamera::TryGameToScreen(Vector3 game, Vector2& screen) {
    screen = Vector2();
    CameraVantor* controller = Game();
    // The controller does the projection; the UI instance is checked so that a screen point is not
    // handed out while there is no interface to use it.
    if (controller == nullptr || !HasUI()) return false;
    screen = GameToScreen(controller, game);
    return true;
}

bool GUICamera::TryGameToLocal(const Vantor::RectTransform* rect, Vector3 game, Vector2& local) {
    local = Vector2();
    Vector2 screen;
    return TryGameToScreen(game, screen) && TryScreenToLocal(rect, screen, local);
}

bool GUICamera::TryGameToWorld(const Vantor::RectTransform* rect, Vector3 game, Vector3& world) {
    world = Vector3();
    Vector2 screen;
    return TryGameToScreen(game, screen) && TryScreenToWorld(rect, screen, world);
}

bool GUICamera::TryScreenCorners(const Vantor::RectTransform* rect, CornersValue& corners) {
    corners = CornersValue();
    if (!HasUI()) return false;
    const CornersValue world = RectTransformExtension::ExtGetWorldCorners(rect);
    auto screen = [](Vector3 point) {
        const Vector2 at = RectTransformUtility::WorldToScreenPoint(UICamera(), point);
        return Vector3(at.x, at.y, 0.0f);
    };
    // The order is left bottom, right bottom, right top, left top, and the overload for bounds
    // must keep it too.
    corners = CornersValue::New(screen(world.leftBottom), screen(world.rightBottom), screen(world.rightTop),
                                screen(world.leftTop));
    return true;
}

bool GUICamera::TryScreenCorners(const Vantor::Bounds& bounds, CornersValue& corners) {
    corners = CornersValue();
    if (!HasUI()) return false;
    const Vector3 c = bounds.center;
    const Vector3 e = bounds.extents;
    auto screen = [](float x, float y) {
        const Vector2 at = RectTransformUtility::WorldToScreenPoint(UICamera(), {x, y, 0.0f});
        return Vector3(at.x, at.y, 0.0f);
    };
    // A centre of (10, 5) with extents (2, 1) projects (8, 4), (12, 4), (12, 6) and (8, 6), all at
    // world depth 0.
    corners = CornersValue::New(screen(c.x - e.x, c.y - e.y), screen(c.x + e.x, c.y - e.y),
                                screen(c.x + e.x, c.y + e.y), screen(c.x - e.x, c.y + e.y));
    return true;
}

void GUICamera::SetScreen(Vantor::RectTransform* child, Vector2 screen) {
    Vector2 local;
    // The point is converted into the parent's space, not the child's own, because the result
    // becomes the child's position inside that parent.
    if (child != nullptr && TryScreenToLocal(ParentRect(child), screen, local)) child->SetAnchoredPosition(local);
}

void GUICamera::SetWorld(Vantor::RectTransform* child, Vector3 world) {
    Vector2 local;
    if (child != nullptr && TryWorldToLocal(ParentRect(child), world, local)) child->SetAnchoredPosition(local);
}

// The point is already in the parent's terms, so this one needs no camera and works before any
// GUICamera has awakened.
void GUICamera::SetLocal(Vantor::RectTransform* child, Vector2 local) {
    if (child != nullptr) child->SetAnchoredPosition(local);
}

void GUICamera::SetGame(Vantor::RectTransform* child, Vector3 game) {
    Vector2 local;
    if (child != nullptr && TryGameToLocal(ParentRect(child), game, local)) child->SetAnchoredPosition(local);
}

}  // namespace Quorvik::Engine
