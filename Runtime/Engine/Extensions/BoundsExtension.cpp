/*
 * Grows bounds and keeps them thick enough for physics queries. The bounds come in by value, so
 * the caller's copy stays as it was.
 */
#include "Runtime/Engine/Extensions/BoundsExtension.h"

namespace Quorvik::Engine {

Vantor::Bounds BoundsExtension::ExtExpand(Vantor::Bounds bounds, Vantor::Vector3 amount) {
    bounds.Expand(amount);
    return bounds;
}

Vantor::Bounds BoundsExtension::ExtExpand(Vantor::Bounds bounds, float amount) {
    bounds.Expand(amount);
    return bounds;
}

Vantor::Bounds BoundsExtension::ExtExtentsPhysics(Vantor::Bounds bounds) {
    // Extents are half sizes, so half of 0.001 on each axis gives a full thickness of 0.001.
    return ExtExtentsPhysics(bounds, PhysicsEpsilon * 0.5f);
}

Vantor::Bounds BoundsExtension::ExtExtentsPhysics(Vantor::Bounds bounds, float min) {
    return ExtExtentsPhysics(bounds, Vantor::Vector3(min, min, min));
}

Vantor::Bounds BoundsExtension::ExtExtentsPhysics(Vantor::Bounds bounds, Vantor::Vector3 min) {
    bounds.extents = Vantor::Vector3::Max(bounds.extents, min);
    return bounds;
}

Vantor::Bounds BoundsExtension::ExtExpandPhysics(Vantor::Bounds bounds, Vantor::Vector3 amount) {
    // Clamping comes last so that a negative amount cannot leave inverted bounds: size 1 expanded
    // by -2 has extent -0.5, which becomes 0.0005.
    return ExtExtentsPhysics(ExtExpand(bounds, amount));
}

Vantor::Bounds BoundsExtension::ExtExpandPhysics(Vantor::Bounds bounds, float amount) {
    return ExtExtentsPhysics(ExtExpand(bounds, amount));
}

}  // namespace Quorvik::Engine
