#pragma once

#include <functional>

#include "Assets/Scripts/Board/LevelType.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"

// The hard-mode screen. So far its welcome keeps the track and the bank and calls back.
class GUIScreenHardmode : public GUIAbstractScreen<GUIScreenHardmode> {
public:
    virtual void Welcome(LevelType type, const VictoryBank& victoryBank, Action completion) {
        track = type;
        bank = victoryBank;
        if (completion) completion();
    }
    LevelType Track() const { return track; }
    const VictoryBank& Bank() const { return bank; }

private:
    LevelType track = LevelType::HardmodeBasic;
    VictoryBank bank;
};
