#pragma once

#include <functional>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"

// The lobby's map screen. So far it keeps the bank it was prepared with and its steps call back.
class GUIScreenMap : public GUIAbstractScreen<GUIScreenMap> {
public:
    virtual void Prepare(const VictoryBank& victoryBank) { bank = victoryBank; }
    virtual void Victory(const VictoryBank&, Action callback) {
        if (callback) callback();
    }
    virtual void Progress(Action callback) {
        if (callback) callback();
    }
    virtual void Welcome(bool, Action callback) {
        if (callback) callback();
    }
    const VictoryBank& Bank() const { return bank; }

private:
    VictoryBank bank;
};
