#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// One racer's row: the name, the score against the goal, the place icon and the car that tells
// the player, an opponent, or an opponent that finished without a reward. It keeps nothing
// between calls: every Prepare sets all of its parts.
class GUIRacePlayerItem : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIRacePlayerItem";

    Vantor::Ref<Quorvik::Engine::GUIText> textNamePlayer;
    Vantor::Ref<Quorvik::Engine::GUIText> textNameBot;
    Vantor::Ref<Quorvik::Engine::GUIText> textProgress;
    std::vector<Vantor::Ref<Vantor::RectTransform>> iconsPlace;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectPlayer;
    Vantor::Ref<Vantor::RectTransform> carPlayer;
    Vantor::Ref<Vantor::RectTransform> carOpponent;
    Vantor::Ref<Vantor::RectTransform> carLose;
    Vantor::Ref<Quorvik::Engine::GUIBar> barProgress;
    Vantor::Ref<Vantor::RectTransform> barPlayer;
    Vantor::Ref<Vantor::RectTransform> barOpponent;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIRacePlayerItem>(*this); }

    void Prepare(const Quorvik::Engine::ScoreBoard& board, const Quorvik::Engine::ScoreBoard::Leader& leader);
};
