/*
 * Shows one league's background, icon and title, plus the time left of a score board. Setup stores
 * the board and switches the three item lists by type, then writes the timer once; each update
 * event rewrites it while a board is held. The lists are collected from their roots during editor
 * serialization, so at run time they are used as stored.
 */
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUILeagueItemExtenstion.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

void GUILeaderboardLeagueHeader::Setup(LeagueType type, const std::shared_ptr<ScoreBoard>& scoreBoard) {
    leaderboard = scoreBoard;
    league = type;
    GUILeagueItemExtenstion::EnableTypeItems(itemsBackgrounds, type);
    GUILeagueItemExtenstion::EnableTypeItems(itemsIcons, type);
    GUILeagueItemExtenstion::EnableTypeItems(itemsTexts, type);
    UpdateTimer();
}

void GUILeaderboardLeagueHeader::DisableAll() {
    GUILeagueItemExtenstion::DisableAll(itemsBackgrounds);
    GUILeagueItemExtenstion::DisableAll(itemsIcons);
    GUILeagueItemExtenstion::DisableAll(itemsTexts);
}

void GUILeaderboardLeagueHeader::UpdateTimer() {
    GUIText* timer = textTimer.get();
    if (timer == nullptr) return;
    TimeTable table;
    // A board that is no longer active gets the same empty text as no board. The time left is
    // captured by value, so the formatter does not depend on the local table.
    if (leaderboard && leaderboard->IsActive(table))
        GUIFormattedText::Write(timer, [left = table.Left()] { return FormatUtils::Format4DigitTimer(left, true, false); });
    else timer->Text("");
}

void GUILeaderboardLeagueHeader::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    const auto fill = [](Vantor::RectTransform* root, std::vector<Vantor::Ref<GUILeagueItem>>& items) {
        // Emptied first, so that repeated serialization does not add the same items twice; a
        // missing root leaves the list empty.
        items.clear();
        if (root == nullptr) return;
        for (GUILeagueItem* item : root->sceneObject()->GetComponentsInChildren<GUILeagueItem>(true)) items.emplace_back(item);
    };
    fill(backgrounds.get(), itemsBackgrounds);
    fill(icons.get(), itemsIcons);
    fill(texts.get(), itemsTexts);
}

GUIBehaviour::Event GUILeaderboardLeagueHeader::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUILeaderboardLeagueHeader::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // A refreshing enable drops the held board and falls back to Bronze, so Setup for a real
    // league has to come after it.
    if (refresh) Setup(LeagueType::Bronze, nullptr);
}

void GUILeaderboardLeagueHeader::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    if (refresh) DisableAll();
}

void GUILeaderboardLeagueHeader::OnEventUpdate(float, float) {
    // Without a board Setup has already blanked the timer, so there is nothing to refresh.
    if (leaderboard) UpdateTimer();
}
