/*
 * Draws a view's direction marker in world space, setting the shared gizmo colour first because
 * both draw calls use it.
 */
#include "Assets/Editor/TileElementEditorViewBase.h"

#include "Vantor/Render/Gizmos.h"

void TileElementEditorViewBase::DrawPointer(Quorvik::Engine::Direction2D direction, Vantor::Color color) const {
    const Vantor::Vector3 from = transform()->position();
    const Vantor::Vector3 to = from + Plane().LookWorldFromDirection(direction);
    Vantor::Gizmos::color = color;
    Vantor::Gizmos::DrawLine(from, to);
    Vantor::Gizmos::DrawSphere(to, 0.1f);
}
