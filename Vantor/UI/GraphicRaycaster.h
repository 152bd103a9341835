#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

class Camera;
class SceneObject;
class Transform;

// The event system's raycaster: finds the topmost interface element under a screen point.
// Elements are the raycast-target graphics of active objects below `root` (all scene roots when
// unset); a canvas that overrides sorting draws its subtree at its sorting order over lower
// orders; within an order a later sibling draws over an earlier one and a child over its parent.
// A canvas group that does not block raycasts hides its whole subtree from the ray.
class GraphicRaycaster : public Cloneable<GraphicRaycaster, Behaviour> {
public:
    Ref<Transform> root;
    // Projects with this camera; none projects as an overlay canvas.
    Ref<Camera> eventCamera;

    // The object hit; none when nothing is under the point or the raycaster is off.
    SceneObject* Raycast(Vector2 screen) const;
};

}  // namespace Vantor
