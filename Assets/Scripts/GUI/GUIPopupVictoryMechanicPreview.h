#pragma once

#include <memory>
#include <utility>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/IPopupVictory.h"

namespace GUI::Popups {

// The victory popup of a progress level while a mechanic waits to be unlocked. Until its preview
// is built it claims the unmultiplied reward as soon as it has shown, so a victory never waits
// on it. The shipped configuration keeps the preview off.
class GUIPopupVictoryMechanicPreview : public GUIAbstractPopup<GUIPopupVictoryMechanicPreview>, public IPopupVictory {
public:
    GUIPopupVictoryMechanicPreview() = default;
    // A copy is a new popup: the victory and its callbacks start over.
    GUIPopupVictoryMechanicPreview(const GUIPopupVictoryMechanicPreview& other)
        : GUIAbstractPopup(other), IPopupVictory(other) {}
    GUIPopupVictoryMechanicPreview& operator=(const GUIPopupVictoryMechanicPreview&) = delete;

    void ShowPopup(Action callback) override;

    void Prepare(const VictoryBank& bank) override { victoryBank = bank; }
    void WaitPrepare(Callback callback) override;
    void WaitSequence(Callback callback) override { callbackSequence = std::move(callback); }
    void OnReadyReward(Callback callback) override { callbackReward = std::move(callback); }

private:
    VictoryBank victoryBank;
    Callback callbackPrepare, callbackSequence, callbackReward;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace GUI::Popups

using GUI::Popups::GUIPopupVictoryMechanicPreview;
