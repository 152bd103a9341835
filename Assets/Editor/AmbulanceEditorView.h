/*
 * Copies the move limit between an ambulance record and the view's own field, while direction and
 * goal travel separately through PullBase and PushBase.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/AmbulanceData.h"
#include "Assets/Editor/CarEditorViewBase.h"

class AmbulanceEditorView : public Vantor::Cloneable<AmbulanceEditorView, CarEditorViewOf<AmbulanceData>> {
public:
    int32_t movesLimit = 0;

protected:
    void Pull(AmbulanceData& record) override { movesLimit = record.MoveLimit(); }
    void Push(AmbulanceData& record) override { record.SetMoveLimit(movesLimit); }
};
