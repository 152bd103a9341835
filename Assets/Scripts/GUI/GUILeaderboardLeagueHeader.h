#pragma once

#include <memory>

#include "Assets/Scripts/Features/LeagueType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Score/ScoreBoard.h"

// The header of a league's standings; it keeps what it was set up with until the league screens
// are built.
class GUILeaderboardLeagueHeader : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderboardLeagueHeader>(*this); }

    void Setup(LeagueType value, const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board) {
        league = value;
        scoreBoard = board;
    }

    LeagueType league = LeagueType::Bronze;
    std::shared_ptr<Quorvik::Engine::ScoreBoard> scoreBoard;
};
