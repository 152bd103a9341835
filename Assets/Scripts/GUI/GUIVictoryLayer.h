#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Values/CostValue.h"

class GUIProfileLayer;
class Level;
class ProfileLevel;

// Runs the victory of a level: its bank, the victory popup with its interstitials, the claim
// and the flow controller's victory transition. It draws nothing; it is open while the victory
// runs and keeps no state between victories.
class GUIVictoryLayer : public Quorvik::Engine::GUILayer {
public:
    using CostValue = Quorvik::Engine::CostValue;
    static constexpr const char* Sender = "GUIVictoryLayer";

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVictoryLayer>(*this); }

    void ShowLayer(Action callback) override;
    void HideLayer(Action callback) override;

    // The game screen's entry: the sequence for the level's runtime profile.
    virtual void InitiateSequenceVictory(Level& level);
    // False, showing nothing, without the victory layer, the flow controller or the preview section.
    static bool InitiateSequenceVictory(ProfileLevel& level);

    // The popup class the progress settings' victory setup names.
    static std::string TypeVictory();
    static VictoryBank ConstructBank(const ProfileLevel* level);
    static CostValue BankValue(const GUIProfileLayer* flow);
    static CostValue LevelRewards(const ProfileLevel* level);
    static void InterstitialBeforeVictory(GUIProfileLayer* flow, Action callback);
    static void InterstitialAfterVictory(GUIProfileLayer* flow, Action callback);
    static void UpdateOndrelGameProgress();

private:
    static void Interstitial(GUIProfileLayer* flow, bool enabled, const std::string& placement, Action callback);
    // Hands a victory popup its bank and the sequence's three steps; other popups get nothing.
    static void PreparePopup(Quorvik::Engine::GUIPopup* popup, const VictoryBank& bank);
    static void AfterVictory(std::function<void()> next);
    static void ClaimWithoutPopup(const VictoryBank& bank);
    // The win's pay, kept from the store until the victory step's save books its level with it.
    static void Pay(GUIProfileLayer& flow, const VictoryBank& bank);
};
