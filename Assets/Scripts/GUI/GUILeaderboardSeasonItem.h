/*
 * Declares a scroll row that Prepare fills from one leader entry, which stays readable in score
 * afterwards.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIScrollItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

// One row of a season event's board: place, season points, name, avatar and place reward.
class GUILeaderboardSeasonItem : public Quorvik::Engine::GUIScrollItem {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderboardSeasonItem>(*this); }

    // A text left unassigned is skipped when the row is filled.
    Vantor::Ref<Quorvik::Engine::GUIText> textRank, textScore, textName, textReward;
    Vantor::Ref<Quorvik::Engine::GUIImage> avatarImage;
    Vantor::Ref<Vantor::RectTransform> contentPlayer, backgroundPlayer, backgroundOthers;
    // Until Prepare runs this is rank 0 with no reward and no user, so readers have to check both
    // pointers.
    Quorvik::Engine::ScoreBoard::Leader score{0, nullptr, nullptr};

    void Prepare(const Quorvik::Engine::ScoreBoard::Leader& leader, bool isPlayer);
};
