/*
 * Copies the coin balance between a cash van record and the view's own field, beside the shared
 * direction and goal.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarEditorViewBase.h"
#include "Assets/Editor/CashVanData.h"

class CashVanEditorView : public Vantor::Cloneable<CashVanEditorView, CarEditorViewOf<CashVanData>> {
public:
    /* The view starts at 100 while a fresh record holds 0; a Pull replaces the 100 with the
       record's value. */
    int32_t coinsBalance = 100;

protected:
    void Pull(CashVanData& record) override { coinsBalance = record.CoinsBalance(); }
    void Push(CashVanData& record) override { record.SetCoinsBalance(coinsBalance); }
};
