/*
 * Adds a turning arrow to the timer bubble. The arrow reference needs its own swap from template
 * to copy, because the base class swaps only its own parts.
 */
#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"

#include "Vantor/Core/Retarget.h"
#include "Vantor/Math/Quaternion.h"

GUIStageExitPointBubble::GUIStageExitPointBubble(const GUIStageExitPointBubble& other)
    : GUITimerBubble(other), directionTransform(other.directionTransform), source(other.sceneObject()) {}

void GUIStageExitPointBubble::Awake() {
    if (Vantor::SceneObject* from = source.get()) {
        source.reset();
        directionTransform = Vantor::Retarget::Of(directionTransform, from, sceneObject());
    }
    GUITimerBubble::Awake();
}

void GUIStageExitPointBubble::SetDirection(Quorvik::Engine::Direction2D direction) {
    // The direction may be set before Awake has run, and without the swap the template's arrow
    // would turn instead.
    if (Vantor::SceneObject* from = source.get()) {
        source.reset();
        directionTransform = Vantor::Retarget::Of(directionTransform, from, sceneObject());
    }
    Vantor::Transform* arrow = directionTransform.get();
    if (arrow == nullptr) return;
    float angle = 0.0f;
    switch (direction) {
        case Quorvik::Engine::Direction2D::Up: angle = 0.0f; break;
        case Quorvik::Engine::Direction2D::Right: angle = -90.0f; break;
        case Quorvik::Engine::Direction2D::Down: angle = 180.0f; break;
        case Quorvik::Engine::Direction2D::Left: angle = 90.0f; break;
        // An unknown direction points up.
        default: angle = 0.0f; break;
    }
    // Only the z angle is replaced, so a tilt on the other two axes survives.
    const Vantor::Vector3 euler = arrow->localRotation().eulerAngles();
    arrow->SetLocalRotation(Vantor::Quaternion::Euler(euler.x, euler.y, angle));
}
