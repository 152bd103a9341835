#pragma once

#include <cstdint>

#include "Assets/Editor/LuckyBoxData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

// A box with its own timer only while customTimer is set; otherwise the record keeps 0.
class LuckyBoxEditorView : public Vantor::Cloneable<LuckyBoxEditorView, TileElementEditorView<LuckyBoxData>> {
public:
    bool customTimer = false;
    int32_t timer = 0;

protected:
    void Pull(LuckyBoxData& record) override {
        timer = record.Timer();
        customTimer = timer > 0;
    }
    void Push(LuckyBoxData& record) override { record.SetTimer(customTimer ? timer : 0); }
};
