/*
 * Draws the race standings once per enable. Setup takes the current user's race, hides the panel
 * unless that race is open, builds a separate board with the possibly raised score and fills the
 * rows from it.
 */
#include "Assets/Scripts/GUI/GUIElementRace.h"

#include <limits>

#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

void GUIElementRace::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Setup();
}

void GUIElementRace::OnLifecycleDisable(bool refresh) {
    ComponentExtension::ExtSetActive(root.get(), false);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIElementRace::Setup() {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    const auto& user = profiles ? profiles->CurrentUser() : nullptr;
    ProfileRace* race = nullptr;
    // Covers a missing manager, user or race segment as well as a race that is not open.
    if (!user || !user->TrySegment(race) || race == nullptr || !race->IsOpen()) {
        ComponentExtension::ExtSetActive(root.get(), false);
        return;
    }
    ComponentExtension::ExtSetActive(root.get(), true);
    const ScoreTournament& board = *race->raceBoard;
    ScoreBoard::Leader leader;
    int64_t score = 0;
    const bool present = board.User(user->UserId(), leader);
    if (present) {
        score = std::get<2>(leader)->Score();
        // The limit check keeps the increment from overflowing. Only the local score changes, not
        // the race's board.
        if (victoryProgress && !board.CanClaim() && score < std::numeric_limits<int64_t>::max()) ++score;
    }
    // The panel's own copy, with the previewed point counted in the order.
    ScoreBoard copy = present ? ScoreBoard::New(board, user->UserId(), score) : ScoreBoard::New(board, std::string(), 0);
    const auto& leaders = copy.Leaders();
    const std::size_t rows = guiPlayers.size();
    for (std::size_t r = 0; r < rows; ++r) {
        GUIRacePlayerItem* item = guiPlayers[r].get();
        if (item == nullptr) continue;
        // Rows are filled backwards: with 3 rows and 2 leaders, row 2 gets leader 0, row 1 gets
        // leader 1 and row 0 is hidden.
        const std::size_t at = rows - 1 - r;
        const bool shown = at < leaders.size();
        ComponentExtension::ExtSetActive(item, shown);
        if (shown) item->Prepare(copy, leaders[at]);
    }
}
