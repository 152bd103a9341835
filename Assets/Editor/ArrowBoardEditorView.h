/*
 * Copies the direction between record and view, turns the view to it, and draws a cyan pointer for
 * it when the object is selected. Until a Pull the view faces Right.
 */
#pragma once

#include "Assets/Editor/ArrowBoardData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

class ArrowBoardEditorView : public Vantor::Cloneable<ArrowBoardEditorView, TileElementEditorView<ArrowBoardData>> {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Right;

    void OnDrawGizmosSelected() override { DrawPointer(direction, Vantor::Color::cyan); }

protected:
    void Pull(ArrowBoardData& record) override { direction = record.Direction(); }
    void Push(ArrowBoardData& record) override { record.SetDirection(direction); }
    void UpdateVisuals() override { Turn(direction); }
};
