#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"

#include <utility>

namespace GUI::Popups {

void GUIPopupVictoryMechanicPreview::WaitPrepare(Callback callback) {
    if (isOpen) {
        if (callback) callback(victoryBank);
        return;
    }
    callbackPrepare = std::move(callback);
}

void GUIPopupVictoryMechanicPreview::ShowPopup(Action callback) {
    GUIAbstractPopup::ShowPopup([this, alive = std::weak_ptr<bool>(alive), callback = std::move(callback)] {
        if (callback) callback();
        auto live = alive.lock();
        if (!live) return;
        const VictoryBank bank = victoryBank;
        // Each callback is taken before it runs, so it runs once.
        if (auto prepare = std::exchange(callbackPrepare, nullptr)) prepare(bank);
        if (auto reward = std::exchange(callbackReward, nullptr)) reward(bank);
        if (auto sequence = std::exchange(callbackSequence, nullptr)) sequence(bank);
    });
}

}  // namespace GUI::Popups
