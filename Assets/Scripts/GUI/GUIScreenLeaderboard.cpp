/*
 * Keeps the leaderboard tab in step with the player's ProfileLeaderboard section while the tab is
 * shown. ShowScreen subscribes to the two buttons and the static OnBoardOpen event, then fills the
 * view through Setup, which runs again whenever a board opens. The three handles tie the methods
 * together: Unsubscribe clears them before each show, on hide and in the destructor, so the
 * handlers of one show never stack on those of another.
 */
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"

#include <utility>

#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupInfoLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

using namespace Quorvik::Engine;

// The three handles stay empty in the copy, so its Unsubscribe cannot remove the original's
// subscriptions.
GUIScreenLeaderboard::GUIScreenLeaderboard(const GUIScreenLeaderboard& other)
    : GUIAbstractScreen(other),
      buttonInfo(other.buttonInfo),
      buttonPlay(other.buttonPlay),
      leaderBoardRoot(other.leaderBoardRoot),
      leaderBoard(other.leaderBoard),
      leaderboardHeader(other.leaderboardHeader) {}

GUIScreenLeaderboard::~GUIScreenLeaderboard() { Unsubscribe(); }

void GUIScreenLeaderboard::ShowScreen(Action callback) {
    Unsubscribe();
    // The handlers hold a Ref and look the screen up on each call, so one that fires after the
    // screen is gone does nothing.
    Vantor::Ref<GUIScreenLeaderboard> self(this);
    if (GUIButton* info = buttonInfo.get())
        handleInfo = info->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIScreenLeaderboard* screen = self.get()) screen->ButtonInfo_OnClick();
        });
    if (GUIButton* play = buttonPlay.get())
        handlePlay = play->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIScreenLeaderboard* screen = self.get()) screen->ButtonPlay_OnClick();
        });
    handleOpen = ProfileLeaderboard::OnBoardOpen.Add([self](ProfileLeaderboard* section, LeagueType, int32_t) {
        if (GUIScreenLeaderboard* screen = self.get()) screen->Setup(section);
    });
    Setup(::ProfileManager::Segment<ProfileLeaderboard>());
    GUIAbstractScreen::ShowScreen([callback = std::move(callback)] {
        // The caller's callback runs before the claim check, so whatever it changes in the section
        // is already seen by CanClaim.
        if (callback) callback();
        const auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
        if (section != nullptr && section->CanClaim()) GUIPopup::Show<GUIPopupLeaderboardReward>();
    });
}

void GUIScreenLeaderboard::HideScreen(Action callback) {
    Unsubscribe();
    GUIExtensions::GuiSetActive(leaderBoardRoot.get(), false);
    GUIAbstractScreen::HideScreen(std::move(callback));
}

void GUIScreenLeaderboard::Setup(ProfileLeaderboard* leaderboard) {
    // Without a section the root is hidden, and the list and header keep their last content.
    if (leaderboard == nullptr) {
        GUIExtensions::GuiSetActive(leaderBoardRoot.get(), false);
        return;
    }
    GUIExtensions::GuiSetActive(leaderBoardRoot.get(), leaderboard->IsActive());
    if (GUILeaderBoard* list = leaderBoard.get()) list->Prepare(leaderboard->leaderBoard, nullptr);
    if (GUILeaderboardLeagueHeader* header = leaderboardHeader.get()) header->Setup(leaderboard->currentLeague, leaderboard->leaderBoard);
}

void GUIScreenLeaderboard::ButtonInfo_OnClick() { GUIPopup::Show<GUIPopupInfoLeaderboard>(); }

void GUIScreenLeaderboard::ButtonPlay_OnClick() {
    // The hide is asked for first and does not depend on the layer. Without statistics the level
    // falls back to 1.
    OnHide(nullptr);
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    if (flow == nullptr) return;
    flow->InitiateLobbyToLevel(LevelType::Progress, statistics ? statistics->LevelsProgression() : 1, nullptr);
}

void GUIScreenLeaderboard::Unsubscribe() {
    if (GUIButton* info = buttonInfo.get(); info != nullptr && handleInfo.Valid()) info->OnClick.Remove(handleInfo);
    if (GUIButton* play = buttonPlay.get(); play != nullptr && handlePlay.Valid()) play->OnClick.Remove(handlePlay);
    if (handleOpen.Valid()) ProfileLeaderboard::OnBoardOpen.Remove(handleOpen);
    handleInfo = handlePlay = handleOpen = {};
}
