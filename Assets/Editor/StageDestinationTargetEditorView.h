/*
 * Copies the direction between record and view, turns the object to it and draws a red pointer
 * while selected.
 */
#pragma once

#include "Assets/Editor/StageDestinationTargetData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

class StageDestinationTargetEditorView
    : public Vantor::Cloneable<StageDestinationTargetEditorView, TileElementEditorView<StageDestinationTargetData>> {
public:
    /* Differs from the record's default, Up; Pull overwrites it once a record is attached. */
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Down;

    void OnDrawGizmosSelected() override { DrawPointer(direction, Vantor::Color::red); }

protected:
    void Pull(StageDestinationTargetData& record) override { direction = record.Direction(); }
    void Push(StageDestinationTargetData& record) override { record.SetDirection(direction); }
    void UpdateVisuals() override { Turn(direction); }
};
