#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"

#include <utility>

void GUIVictoryLeaderboard::Prepare(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board, LeagueType value) {
    scoreBoard = board;
    league = value;
}

void GUIVictoryLeaderboard::SequenceUpdateVictory(const std::shared_ptr<Quorvik::Engine::ScoreBoard>& board,
                                                  LeagueType value, GUIRewardValue*, Action completion) {
    Prepare(board, value);
    if (completion) completion();
}
