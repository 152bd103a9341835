#pragma once

#include <functional>

#include "Assets/Scripts/Board/VictoryBank.h"

// A victory popup as the victory sequence drives it. Each callback is called at most once.
class IPopupVictory {
public:
    using Callback = std::function<void(const VictoryBank& bank)>;

    virtual ~IPopupVictory() = default;

    // Keeps the bank of this victory.
    virtual void Prepare(const VictoryBank& bank) = 0;
    // Once the show has completed and the buttons are live; at once when already open.
    virtual void WaitPrepare(Callback callback) = 0;
    // When the claim sequence has ended.
    virtual void WaitSequence(Callback callback) = 0;
    // When the player claims, before the claim sequence plays; the multiplied bank after a doubling.
    virtual void OnReadyReward(Callback callback) = 0;
};
