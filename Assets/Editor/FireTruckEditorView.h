/*
 * Copies the time limit between a fire truck record and the view's own field, beside the shared
 * direction and goal.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarEditorViewBase.h"
#include "Assets/Editor/FireTruckData.h"

class FireTruckEditorView : public Vantor::Cloneable<FireTruckEditorView, CarEditorViewOf<FireTruckData>> {
public:
    /* The view starts at 120 while a fresh record holds 0; a Pull replaces the 120 with the
       record's value. */
    int32_t timeLimitSeconds = 120;

protected:
    void Pull(FireTruckData& record) override { timeLimitSeconds = record.TimeLimitSeconds(); }
    void Push(FireTruckData& record) override { record.SetTimeLimitSeconds(timeLimitSeconds); }
};
