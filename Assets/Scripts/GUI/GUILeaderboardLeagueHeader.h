#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/GUI/GUILeagueItem.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Core/Ref.h"

// A league's background, icon and title with the time left of a running board, refreshed every
// frame while a board is held.
class GUILeaderboardLeagueHeader : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderboardLeagueHeader>(*this); }

    Vantor::Ref<Vantor::RectTransform> backgrounds;
    Vantor::Ref<Vantor::RectTransform> icons;
    Vantor::Ref<Vantor::RectTransform> texts;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    std::vector<Vantor::Ref<GUILeagueItem>> itemsBackgrounds, itemsIcons, itemsTexts;
    std::shared_ptr<Quorvik::Engine::ScoreBoard> leaderboard;

    // Shows the league and the time left of the board (none: no time).
    void Setup(LeagueType type, const std::shared_ptr<Quorvik::Engine::ScoreBoard>& scoreBoard);
    void DisableAll();
    // The league shown last.
    LeagueType League() const { return league; }

    // The three lists from the league items under each root, inactive ones included.
    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void UpdateTimer();
    LeagueType league = LeagueType::Bronze;
};
