/*
 * Keeps an exit's direction in step with its record, shown as a rotation and a cyan pointer.
 */
#pragma once

#include "Assets/Editor/StageExitPointData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

class StageExitPointEditorView
    : public Vantor::Cloneable<StageExitPointEditorView, TileElementEditorView<StageExitPointData>> {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;

    void OnDrawGizmosSelected() override { DrawPointer(direction, Vantor::Color::cyan); }

protected:
    void Pull(StageExitPointData& record) override { direction = record.Direction(); }
    /* SetDirection raises a notice even for an unchanged direction, so each validation with a
       record does. */
    void Push(StageExitPointData& record) override { record.SetDirection(direction); }
    void UpdateVisuals() override { Turn(direction); }
};
