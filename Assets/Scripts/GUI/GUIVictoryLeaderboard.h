#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/Features/LeagueType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Score/ScoreBoard.h"

class GUIRewardValue;

// The league standings on the victory popup. Until the league screens are built it shows nothing
// and its victory update ends at once.
class GUIVictoryLeaderboard : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVictoryLeaderboard>(*this); }

    virtual void Prepare(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board, LeagueType league);
    virtual void SequenceUpdateVictory(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board, LeagueType league,
                                       GUIRewardValue* reward, Action completion);

    std::shared_ptr<Quorvik::Engine::ScoreBoard> scoreBoard;
    LeagueType league = LeagueType::Bronze;
};
