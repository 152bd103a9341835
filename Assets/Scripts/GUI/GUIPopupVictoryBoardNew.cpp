/*
 * Adds the league standings, or a character in their place, to the shared victory popup. The base
 * popup calls ShowContent while it is being shown, which picks one of the two and remembers the
 * leaderboard section. Much later, after the reward fly-ins of the claim, the base calls
 * SequenceLeaderboard, which relies on that remembered section and has to pass the callback on, or
 * the popup never reaches its closing step.
 */
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"

#include <memory>
#include <utility>

#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueVehicle.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"

using namespace Quorvik::Engine;

GUIPopupVictoryBoardNew::GUIPopupVictoryBoardNew(const GUIPopupVictoryBoardNew& other)
    : GUIPopupVictoryReward(other),
      contentLeaderboard(other.contentLeaderboard),
      contentCharacter(other.contentCharacter),
      featureProfileButton(other.featureProfileButton),
      leaderboardHeader(other.leaderboardHeader),
      leaderboard(other.leaderboard),
      leaderboardVehicle(other.leaderboardVehicle) {}

void GUIPopupVictoryBoardNew::SetupProfile() {
    if (Vantor::RectTransform* button = featureProfileButton.get())
        GUIExtensions::GuiSetActive(button, GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::PlayerProfile));
}

void GUIPopupVictoryBoardNew::ShowContent() {
    // Cleared first, so that a return without a section makes SequenceLeaderboard go straight to
    // its callback.
    profileLeaderboard = nullptr;
    SetupProfile();
    auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    if (section == nullptr) return;
    profileLeaderboard = section;
    std::shared_ptr<ScoreBoard> board;
    if (section->AvailableBoard(board) && board != nullptr) {
        TimeTable table;
        const bool active = board->IsActive(table);
        // Set before the content comes up: the element shows its league's vehicle when activated.
        if (auto* vehicle = leaderboardVehicle.get()) {
            vehicle->league = section->currentLeague;
            // An element that is already active gets no new activation, so its model is refreshed
            // by hand.
            if (vehicle->IsActive()) vehicle->UpdateVehicleModel();
        }
        // One flag drives both areas with opposite values, so they are never shown together.
        GUIExtensions::GuiSetActive(contentLeaderboard.get(), active);
        GUIExtensions::GuiSetActive(contentCharacter.get(), !active);
        if (active) {
            if (GUIVictoryLeaderboard* standings = leaderboard.get()) standings->Prepare(board, section->currentLeague);
            if (GUILeaderboardLeagueHeader* header = leaderboardHeader.get()) header->Setup(section->currentLeague, board);
        }
    } else {
        GUIExtensions::GuiSetActive(contentLeaderboard.get(), false);
        GUIExtensions::GuiSetActive(contentCharacter.get(), true);
    }
}

void GUIPopupVictoryBoardNew::SequenceLeaderboard(GUIRewardValue* reward, Action callback) {
    ProfileLeaderboard* section = profileLeaderboard;
    std::shared_ptr<ScoreBoard> board;
    GUIVictoryLeaderboard* standings = leaderboard.get();
    // Open and active are asked again here, because time has passed since ShowContent. The
    // callback is either moved into the standings or called below, not both.
    if (section != nullptr && section->IsOpen() && section->IsActive() && standings != nullptr) {
        section->AvailableBoard(board);
        standings->SequenceUpdateVictory(board, section->currentLeague, reward, std::move(callback));
        return;
    }
    if (callback) callback();
}
